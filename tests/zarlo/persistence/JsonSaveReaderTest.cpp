/*
 * Compares the save reader with a slower reference reading of the same text, and with the
 * serializer's own output. ReadBack turns any text into a single string, either the record written
 * out again or the reported problem, so one table can hold accepted and refused texts alike.
 * Accepted rows must equal what FullRead gives for the same text, and refused rows must contain
 * the expected part of the message. The later tests send a nested play state out and back byte for
 * byte, then look at the record itself after a refusal.
 */
#include "zarlo/persistence/JsonSaveReader.h"

#include <gtest/gtest.h>

#include "scene/JsonRecord.h"
#include "support/SaveRecords.h"
#include "zarlo/persistence/JsonDataSerializer.h"
#include "zarlo/persistence/ZrlPersisterData.h"

using Brisolen::Serialization::JsonDataSerializer;
using Brisolen::Serialization::JsonSaveReader;
using Brisolen::Serialization::RecordRef;
using Brisolen::Zarlo::ZrlPersisterData;
using Testing::FullRead;
using Testing::SaveSample;

namespace {

// What the reader makes of a text: the record written back, or the problem it reports.
template <class T>
std::string ReadBack(const std::string& text) {
    // A new record for each text, so members the text leaves out show up in the result with their
    // defaults.
    T record;
    // An empty string from FromText means the text was read.
    const std::string problem = JsonDataSerializer::FromText(text, RecordRef(record));
    // The prefix keeps a refusal from passing as a record: written records start with '{', so
    // "problem: ..." can never equal one.
    return problem.empty() ? JsonDataSerializer::ToText(RecordRef(record)) : "problem: " + problem;
}

// One row of the table. The text is an owned string because some rows are built by joining pieces,
// such as 400 nines or 64 brackets.
struct Case {
    std::string text;
    // Null: it reads, as the JSON-value path reads it. Else a part of the problem reported.
    const char* problem = nullptr;
};

// A play state with everything a string can hold, in rooms of many objects.
ZrlPersisterData Sample() {
    ZrlPersisterData d;
    // Language and volume both differ from their defaults ("en" and 1), so a reader that skipped
    // them would change the bytes. 0.3 also has no exact binary form, so its written digits must
    // survive a read and a second write.
    d.m_language = "ar";
    d.m_soundVolume = 0.3f;
    for (int r = 0; r < 3; ++r) {
        // The reference is used only until the next room is added.
        auto& room = d.m_sceneData.emplace_back("room" + std::to_string(r));
        for (int o = 0; o < 20; ++o) {
            auto cup = std::make_shared<Brisolen::Zarlo::SaveObjectData>("cup" + std::to_string(o));
            // Runs from -40 to 207, so both negative and positive numbers occur.
            cup->AddPair({"x", o * 13 - 40});
            // Needs escapes: quotes, a backslash and a newline, then a two-byte UTF-8 character
            // and brackets that must not be taken for structure. The run of 0 to 133 letters in
            // front moves these to a different offset in each cup.
            cup->AddPair({"note", std::string(static_cast<std::size_t>(o * 7), 'a') + "\"q\\\"\n\xD9\x85,[{"});
            // Structural characters with nothing to escape, followed by 0 to 95 letters.
            cup->AddPair({"plain", "a,[b]{c}:" + std::string(static_cast<std::size_t>(o * 5), 'z')});
            room.m_saveables.push_back(cup);
        }
    }
    // A room without objects, so an empty list is covered too.
    d.m_sceneData.emplace_back("empty room");
    d.m_records.AddPair({"seen", "1"});
    return d;
}

}  // namespace

// Every text that reads, reads as the JSON-value path (the scene reader's) reads it; every other
// text is refused with its place and reason.
TEST(JsonSaveReaderTest, ReadsAsTheJsonValuePathOrSaysWhereAndWhy) {
    // 63 arrays inside the outer object make 64 levels, the deepest nesting accepted. The refused
    // row further down has 64 arrays, which makes 65.
    const std::string deep63 = "{\"unknown\":" + std::string(63, '[') + std::string(63, ']') + "}";
    const Case cases[] = {
        {R"({})"},
        {" \t\r\n{ \"flag\" : true , \"number\" : -12 }\n "},
        {R"({"number":2147483647,"ratio":3,"precise":-0,"text":"a\"b\\c\/d\b\f\n\r\t\u00e9\u4f60\ud83d\ude00"})"},
        {R"({"ratio":1.5e-3,"precise":1E+2,"numbers":[],"ratios":[0,0.1,-2],"texts":["x",""]})"},
        {R"({"leaf":{"name":"n","count":4,"extra":[1,{"deep":null}]},"leaves":[{"name":"a"},{}]})"},
        {R"({"shared":{"count":2},"sharedLeaves":[{"name":"s"},{"count":-1}],"unknown":{"a":[true,false,null]}})"},
        {"{\"text\":\"\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80\"}"},
        {"\xEF\xBB\xBF{\"number\":3}"},
        // Any member order, members missing, extra or repeated (the last one counts), escaped keys.
        {R"({"texts":["a,b","c]"],"number":1,"flag":true,"leaf":{"name":"[","count":0}})"},
        {R"({"number":1,"number":2,"leaf":{"count":1},"leaf":{"name":"second"}})"},
        {R"({"\u0066lag":true,"numbers":[1,2]})"},
        // Whole numbers beyond 64 bits are numbers still.
        {R"({"ratio":99999999999999999999,"precise":-99999999999999999999})"},
        {deep63},
        // Wrong forms, named by field.
        {R"({"number":2147483648})", "number: expected a whole number"},
        {R"({"number":-2147483649})", "number: expected a whole number"},
        {R"({"number":1.0})", "number: expected a whole number"},
        {R"({"number":1e2})", "number: expected a whole number"},
        {R"({"number":99999999999999999999})", "number: expected a whole number"},
        {R"({"ratio":1e39})", "ratio: a number out of range"},
        {R"({"text":null})", "text: expected a string"},
        {R"({"flag":1})", "flag: expected true or false"},
        {R"({"leaf":[]})", "leaf: expected an object"},
        {R"({"numbers":{}})", "numbers: expected a list"},
        {R"({"numbers":[1,"2"]})", "numbers[1]: expected a whole number"},
        {R"({"leaves":[{"count":1},{"count":"1"}]})", "leaves[1].count: expected a whole number"},
        {R"({"position":[3,4]})", "position: a field of a kind save files do not hold"},
        // Not JSON, or not an object: the place in the text.
        {R"({"precise":1e400})", "line 1, column 12: a number out of range"},
        {R"({"unknown":1.00E441})", "a number out of range"},
        {"{\"unknown\":[" + std::string(400, '9') + "]}", "a number out of range"},
        {"{\"unknown\":" + std::string(64, '[') + std::string(64, ']') + "}", "nested deeper than 64 levels"},
        {R"([])", "line 1, column 1: a JSON object must start with '{'"},
        {R"("text")", "must start with '{'"},
        {"", "the text is empty"},
        {"{\n  \"text\":\"a\"} x", "line 2, column 15: more text after the JSON object"},
        {R"({"text":"a",})", "expected a member's name"},
        {R"({"numbers":[1,]})", "not a JSON value"},
        {R"({"numbers":[1 2]})", "expected ',' or ']'"},
        {R"({"text" "a"})", "expected ':'"},
        {R"({"number":01})", "expected ',' or '}'"},
        {R"({"number":-})", "not a JSON value"},
        {R"({"ratio":1.})", "not a JSON value"},
        {R"({"ratio":.5})", "not a JSON value"},
        {R"({"ratio":1e})", "not a JSON value"},
        {R"({"number":+1})", "not a JSON value"},
        {R"({"text":"\ud83d"})", "an invalid escape"},
        {R"({"text":"\ude00"})", "an invalid escape"},
        {R"({"text":"\ud83d\u0041"})", "an invalid escape"},
        {R"({"text":"\x"})", "an invalid escape"},
        {R"({"text":"\u12"})", "an invalid escape"},
        {"{\"text\":\"tab\tinside\"}", "a control character"},
        {"{\"text\":\"bad \xff\"}", "not valid UTF-8"},
        {"{\"text\":\"overlong \xC0\xAF\"}", "not valid UTF-8"},
        {"{\"text\":\"surrogate \xED\xA0\x80\"}", "not valid UTF-8"},
        {"{\"text\":\"cut \xE4\xBD\"}", "not valid UTF-8"},
        {R"({"text":"open)", "line 1, column 9: a string without its closing quote"},
        {R"({"flag":tru})", "not a JSON value"},
        {R"({"flag":nul})", "not a JSON value"},
        {R"({"leaf":{"name":"n")", "the text ends inside an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string read = ReadBack<SaveSample>(c.text);
        if (!c.problem) {
            // A wrongly refused text fails here as well, since its "problem: ..." string differs
            // from the record.
            EXPECT_EQ(read, FullRead<SaveSample>(c.text));
        } else {
            // Only a part has to match, so a row gives line and column just where the place is
            // being checked.
            EXPECT_NE(read.find(c.problem), std::string::npos) << read;
        }
    }
}

// The game's own files read back to the same bytes, also spaced out.
TEST(JsonSaveReaderTest, ReadsWrittenPlayStatesBackToTheSameBytes) {
    ZrlPersisterData d = Sample();
    const std::string compact = JsonDataSerializer::ToText(RecordRef(d));
    EXPECT_EQ(ReadBack<ZrlPersisterData>(compact), compact);
    std::string spaced;
    // Copies the text, adding whitespace between tokens only. That relies on no string in Sample
    // containing "},{" or ":[", since whitespace added inside a string would change its value.
    for (std::size_t i = 0; i < compact.size(); ++i) {
        spaced += compact[i];
        // Here compact[i] is the comma, so the blanks land between two objects of a list. The i >
        // 0 check keeps i - 1 from wrapping round to a huge position, for which compare would
        // throw.
        if (i > 0 && compact.compare(i - 1, 3, "},{") == 0) spaced += " \n\t ";
        // Here compact[i] is the '[', so the line break lands just inside the list.
        if (i > 0 && compact.compare(i - 1, 2, ":[") == 0) spaced += "\r\n";
    }
    EXPECT_EQ(ReadBack<ZrlPersisterData>(spaced), compact);
}

// A text that does not read leaves the record at its defaults.
TEST(JsonSaveReaderTest, ARefusedTextLeavesTheDefaults) {
    ZrlPersisterData d;
    // The valid language comes before the bad volume on purpose: a reader that filled the record
    // as it went would already have stored "fr" when it met "loud".
    EXPECT_NE(JsonDataSerializer::FromText(R"({"m_language":"fr","m_soundVolume":"loud"})", RecordRef(d)), "");
    EXPECT_EQ(d.m_language, "en");
    EXPECT_EQ(d.m_soundVolume, 1.f);
}
