#include "zarlo/JsonSaveStreamReader.h"

#include <gtest/gtest.h>

#include "scene/JsonRecord.h"
#include "support/SaveRecords.h"
#include "zarlo/JsonDataSerializer.h"
#include "zarlo/ZrlPersisterData.h"

using Brisolen::Serialization::JsonDataSerializer;
using Brisolen::Serialization::JsonSaveStreamReader;
using Brisolen::Serialization::RecordRef;
using Testing::FullRead;

namespace {

// Every kind of field the stream reader takes.
struct StreamSample {
    bool flag = false;
    int number = 7;
    float ratio = 0.5f;
    double precise = 0.25;
    std::string text = "default";
    std::vector<int> numbers;
    std::vector<std::string> texts;
    Testing::SaveLeaf leaf;
    std::vector<std::shared_ptr<Testing::SaveLeaf>> leaves;

    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("number", number);
        v("ratio", ratio);
        v("precise", precise);
        v("text", text);
        v("numbers", numbers);
        v("texts", texts);
        v("leaf", leaf);
        v("leaves", leaves);
    }
};

// What the stream reader makes of it; "" when it declines.
template <class T>
std::string StreamRead(const std::string& text) {
    T record;
    return JsonSaveStreamReader().Read(text, RecordRef(record)) ? JsonDataSerializer::ToText(RecordRef(record)) : "";
}

// The members of a StreamSample in field order, with the given text in between.
std::string Sample(const std::string& flag, const std::string& number, const std::string& rest = "") {
    return "{\"flag\":" + flag + ",\"number\":" + number + R"(,"ratio":0.5,"precise":0.25,"text":"t","numbers":[1,2],)" +
           R"("texts":["a"],"leaf":{"name":"n","count":1},"leaves":[{"name":"l","count":2}])" + rest + "}";
}

}  // namespace

// What the stream reader takes it reads exactly as the full reader; anything else (members out
// of field order, missing, extra or repeated included) is left to the other readers, and the
// serializer's result stays the full reader's.
TEST(JsonSaveStreamReaderTest, TakesOnlyTextsInFieldOrderAndReadsThemAsTheFullReader) {
    const std::string spaced =
        " \n{ \"flag\" : true , \"number\" : -12 , \"ratio\" : 1.5e-3 , \"precise\" : -0 , \"text\" : \"\" ,"
        " \"numbers\" : [ ] , \"texts\" : [ \"x\" , \"\" ] , \"leaf\" : { \"name\" : \"n\" , \"count\" : 4 } ,"
        " \"leaves\" : [ ] }\r\n\t";
    const struct {
        std::string text;
        bool stream;
    } cases[] = {
        {JsonDataSerializer::ToText(RecordRef(*std::make_unique<StreamSample>())), true},
        {Sample("true", "2147483647"), true},
        {Sample("false", "-2147483648"), true},
        {spaced, true},
        {R"({"flag":true,"number":1,"ratio":3,"precise":1E+2,"text":"a\"b\\c\/d\b\f\n\r\t\u00e9\u4f60\ud83d\ude00","numbers":[0],"texts":["\u0041"],"leaf":{"name":"","count":0},"leaves":[{"name":"\\","count":-1},{"name":"x","count":0}]})", true},
        {"{\"flag\":true,\"number\":1,\"ratio\":3,\"precise\":1,\"text\":\"\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80\",\"numbers\":[],\"texts\":[],\"leaf\":{\"name\":\"\",\"count\":0},\"leaves\":[]}", true},
        // Members out of order, missing, extra or repeated; keys that need decoding.
        {R"({"number":1,"flag":true})", false},
        {R"({})", false},
        {Sample("true", "1", R"(,"unknown":1)"), false},
        {Sample("true", "1", R"(,"leaves":[])"), false},
        {"{\"\\u0066lag\":true" + Sample("true", "1").substr(12), false},
        // Values of a form the full reader reads differently or not at all.
        {Sample("1", "1"), false},
        {Sample("true", "1.0"), false},
        {Sample("true", "2147483648"), false},
        {Sample("true", "99999999999999999999"), false},
        {Sample("true", "01"), false},
        {Sample("true", "+1"), false},
        {Sample("true", "1", R"(,)"), false},
        {Sample("tru", "1"), false},
        {Sample("null", "1"), false},
        {Sample("true", "\"1\""), false},
        {R"({"flag":true,"number":1,"ratio":1e39,"precise":0,"text":"","numbers":[],"texts":[],"leaf":{"name":"","count":0},"leaves":[]})", false},
        {R"({"flag":true,"number":1,"ratio":0,"precise":1e-400,"text":"","numbers":[],"texts":[],"leaf":{"name":"","count":0},"leaves":[]})", false},
        {R"({"flag":true,"number":1,"ratio":0,"precise":0,"text":"\ud83d","numbers":[],"texts":[],"leaf":{"name":"","count":0},"leaves":[]})", false},
        {"{\"flag\":true,\"number\":1,\"ratio\":0,\"precise\":0,\"text\":\"bad \xff\",\"numbers\":[],\"texts\":[],\"leaf\":{\"name\":\"\",\"count\":0},\"leaves\":[]}", false},
        {"{\"flag\":true,\"number\":1,\"ratio\":0,\"precise\":0,\"text\":\"tab\tinside\",\"numbers\":[],\"texts\":[],\"leaf\":{\"name\":\"\",\"count\":0},\"leaves\":[]}", false},
        // Lists whose elements the first pass would miscount.
        {R"({"flag":true,"number":1,"ratio":0,"precise":0,"text":"","numbers":[,,,,],"texts":[],"leaf":{"name":"","count":0},"leaves":[]})", false},
        {R"({"flag":true,"number":1,"ratio":0,"precise":0,"text":"","numbers":[1 2],"texts":[],"leaf":{"name":"","count":0},"leaves":[]})", false},
        {R"({"flag":true,"number":1,"ratio":0,"precise":0,"text":"","numbers":[1,2,],"texts":[],"leaf":{"name":"","count":0},"leaves":[]})", false},
        {R"({"flag":true,"number":1,"ratio":0,"precise":0,"text":"","numbers":[1],"texts":["a,b","c]"],"leaf":{"name":"[","count":0},"leaves":[]})", true},
        {R"({"flag":true,"number":1,"ratio":0,"precise":0,"text":"","numbers":[1}],"texts":[],"leaf":{"name":"","count":0},"leaves":[]})", false},
        {Sample("true", "1").substr(1), false},
        {Sample("true", "1") + "x", false},
        {Sample("true", "1").substr(0, 60), false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string stream = StreamRead<StreamSample>(c.text);
        EXPECT_EQ(!stream.empty(), c.stream);
        if (!stream.empty()) {
            EXPECT_EQ(stream, FullRead<StreamSample>(c.text));
        }
        StreamSample viaSerializer;
        const bool read = JsonDataSerializer::FromText(c.text, RecordRef(viaSerializer)).empty();
        EXPECT_EQ(read ? JsonDataSerializer::ToText(RecordRef(viaSerializer)) : "", FullRead<StreamSample>(c.text));
    }
}

// Fields of kinds it does not take (positions, colours...) make it decline the whole text.
TEST(JsonSaveStreamReaderTest, DeclinesRecordsWithFieldsOfOtherKinds) {
    Testing::SaveSample sample;
    EXPECT_EQ(StreamRead<Testing::SaveSample>(JsonDataSerializer::ToText(RecordRef(sample))), "");
}

// The game's own files, long strings and strings that cross the first pass's blocks included,
// take the stream path and read back to the same bytes.
TEST(JsonSaveStreamReaderTest, ReadsWrittenPlayStates) {
    Brisolen::Zarlo::ZrlPersisterData d;
    d.m_language = "ar";
    d.m_soundVolume = 0.3f;
    for (int r = 0; r < 3; ++r) {
        auto& room = d.m_sceneData.emplace_back("room" + std::to_string(r));
        for (int o = 0; o < 20; ++o) {
            auto cup = std::make_shared<Brisolen::Zarlo::SaveObjectData>("cup" + std::to_string(o));
            cup->AddPair({"x", o * 13 - 40});
            cup->AddPair({"note", std::string(static_cast<std::size_t>(o * 7), 'a') + "\"q\\\"\n\xD9\x85,[{"});
            cup->AddPair({"plain", "a,[b]{c}:" + std::string(static_cast<std::size_t>(o * 5), 'z')});
            room.m_saveables.push_back(cup);
        }
    }
    d.m_sceneData.emplace_back("empty room");
    d.m_records.AddPair({"seen", "1"});
    const std::string text = JsonDataSerializer::ToText(RecordRef(d));
    EXPECT_EQ(StreamRead<Brisolen::Zarlo::ZrlPersisterData>(text), text);
}

// White space between list elements and around brackets does not change what is read.
TEST(JsonSaveStreamReaderTest, ReadsSpacedOutPlayStates) {
    Brisolen::Zarlo::ZrlPersisterData d;
    for (int r = 0; r < 2; ++r) {
        auto& room = d.m_sceneData.emplace_back("room" + std::to_string(r));
        for (int o = 0; o < 12; ++o) {
            auto record = std::make_shared<Brisolen::Zarlo::SaveObjectData>("object" + std::to_string(o));
            for (int k = 0; k < 4; ++k) record->AddPair({"key" + std::to_string(k), "{value},[" + std::to_string(o * k) + "]"});
            room.m_saveables.push_back(record);
        }
    }
    const std::string compact = JsonDataSerializer::ToText(RecordRef(d));
    std::string spaced;
    for (std::size_t i = 0; i < compact.size(); ++i) {
        spaced += compact[i];
        // After the comma or bracket before an element.
        if (i > 0 && compact.compare(i - 1, 3, "},{") == 0) spaced += " \n\t ";
        if (i > 0 && compact.compare(i - 1, 2, ":[") == 0) spaced += "\r\n";
    }
    EXPECT_EQ(StreamRead<Brisolen::Zarlo::ZrlPersisterData>(spaced), compact);
    EXPECT_EQ(FullRead<Brisolen::Zarlo::ZrlPersisterData>(spaced), compact);
}
