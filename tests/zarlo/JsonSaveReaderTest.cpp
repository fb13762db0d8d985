#include "zarlo/JsonSaveReader.h"

#include <gtest/gtest.h>

#include "scene/JsonRecord.h"
#include "support/SaveRecords.h"
#include "zarlo/JsonDataSerializer.h"
#include "zarlo/ZrlPersisterData.h"

using Brisolen::Serialization::JsonDataSerializer;
using Brisolen::Serialization::JsonSaveReader;
using Brisolen::Serialization::RecordRef;
using Testing::FullRead;
using Testing::SaveSample;

namespace {

// What the quick reader makes of it; "" when it declines.
template <class T>
std::string QuickRead(const std::string& text) {
    T record;
    JsonSaveReader reader;
    if (!reader.Parse(text)) return "";
    record.Fields(reader);
    return reader.Ok() ? JsonDataSerializer::ToText(RecordRef(record)) : "";
}

struct Case {
    std::string text;
    bool quick;             // the quick reader takes it
    bool tooDeep = false;   // the serializer turns it down for its nesting alone
};

}  // namespace

// Whatever the quick reader takes, it reads exactly as the full reader; what it declines is
// left to the full reader (which reads it or gives the reason).
TEST(JsonSaveReaderTest, TakesOnlyWhatItReadsAsTheFullReader) {
    const Case cases[] = {
        {R"({})", true},
        {" \t\r\n{ \"flag\" : true , \"number\" : -12 }\n ", true},
        {R"({"number":2147483647,"ratio":3,"precise":-0,"text":"a\"b\\c\/d\b\f\n\r\t\u00e9\u4f60\ud83d\ude00"})", true},
        {R"({"ratio":1.5e-3,"precise":1E+2,"numbers":[],"ratios":[0,0.1,-2],"texts":["x",""]})", true},
        {R"({"leaf":{"name":"n","count":4,"extra":[1,{"deep":null}]},"leaves":[{"name":"a"},{}]})", true},
        {R"({"shared":{"count":2},"sharedLeaves":[{"name":"s"},{"count":-1}],"unknown":{"a":[true,false,null]}})", true},
        {"{\"text\":\"\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80\"}", true},
        // Equal keys: the last one counts.
        {R"({"number":1,"number":2,"leaf":{"count":1},"leaf":{"name":"second"}})", true},
        // Of the right form for the full reader only, or not at all.
        {R"({"position":[3,4]})", false},
        {R"({"tint":"#FF0000"})", false},
        {R"({"number":2147483648})", false},
        {R"({"number":-2147483649})", false},
        {R"({"number":1.0})", false},
        {R"({"number":1e2})", false},
        {R"({"number":99999999999999999999})", false},
        {R"({"ratio":99999999999999999999})", false},
        {R"({"ratio":1e39})", false},
        {R"({"precise":1e400})", false},
        // Out of range in a member no field reads: the full reader turns the whole text down.
        {R"({"unknown":1.00E441})", false},
        {"{\"unknown\":[" + std::string(400, '9') + "]}", false},
        {R"({"ratio":1e-400})", false},
        {R"({"text":null})", false},
        {R"({"flag":1})", false},
        {R"({"leaf":[]})", false},
        {R"({"numbers":{}})", false},
        {R"({"numbers":[1,"2"]})", false},
        {R"({"leaves":[{"count":"1"}]})", false},
        {"\xEF\xBB\xBF{}", false},
        {R"([])", false},
        {R"("text")", false},
        {R"({"text":"a"} x)", false},
        {R"({"text":"a",})", false},
        {R"({"numbers":[1,]})", false},
        {R"({"number":01})", false},
        {R"({"number":-})", false},
        {R"({"ratio":1.})", false},
        {R"({"ratio":.5})", false},
        {R"({"ratio":1e})", false},
        {R"({"number":+1})", false},
        {R"({"text":"\ud83d"})", false},
        {R"({"text":"\ude00"})", false},
        {R"({"text":"\ud83d\u0041"})", false},
        {R"({"text":"\x"})", false},
        {R"({"text":"\u12"})", false},
        {"{\"text\":\"tab\tinside\"}", false},
        {"{\"text\":\"bad \xff\"}", false},
        {"{\"text\":\"overlong \xC0\xAF\"}", false},
        {"{\"text\":\"surrogate \xED\xA0\x80\"}", false},
        {"{\"text\":\"cut \xE4\xBD\"}", false},
        {R"({"text":"open)", false},
        {R"({"flag":tru})", false},
        {R"({"flag":nul})", false},
        {"{\"unknown\":" + std::string(63, '[') + std::string(63, ']') + "}", true},
        {"{\"unknown\":" + std::string(64, '[') + std::string(64, ']') + "}", false, true},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string quick = QuickRead<SaveSample>(c.text);
        EXPECT_EQ(!quick.empty(), c.quick);
        if (!quick.empty()) EXPECT_EQ(quick, FullRead<SaveSample>(c.text));
        // Through the serializer the outcome is the full reader's, whichever reader served.
        SaveSample viaSerializer;
        const bool read = JsonDataSerializer::FromText(c.text, RecordRef(viaSerializer)).empty();
        EXPECT_EQ(read ? JsonDataSerializer::ToText(RecordRef(viaSerializer)) : "", c.tooDeep ? "" : FullRead<SaveSample>(c.text));
    }
}

// The game's own files take the quick path.
TEST(JsonSaveReaderTest, ReadsWrittenPlayStates) {
    Brisolen::Zarlo::ZrlPersisterData d;
    d.m_language = "ar";
    d.m_soundVolume = 0.3f;
    auto& room = d.m_sceneData.emplace_back("kitchen");
    auto cup = std::make_shared<Brisolen::Zarlo::SaveObjectData>("cup");
    cup->AddPair({"x", 120});
    cup->AddPair({"note", "\"quoted\"\n\xD9\x85"});
    room.m_saveables.push_back(cup);
    d.m_records.AddPair({"seen", "1"});
    const std::string text = JsonDataSerializer::ToText(RecordRef(d));
    EXPECT_EQ(QuickRead<Brisolen::Zarlo::ZrlPersisterData>(text), text);
}
