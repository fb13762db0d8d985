#include "zarlo/persistence/CJson.h"

#include <gtest/gtest.h>

#include "platform/Log.h"

using Brisolen::Serialization::CJson;
using Table = std::map<std::string, std::string>;

TEST(CJsonTest, ReadsPairsExactlyAsWrittenBetweenTheQuotes) {
    CJson reader;
    EXPECT_EQ(reader.Deserialize("{\"title\" : \"Kitchen\",\n \"hello\":\"good morning \"}"),
              (Table{{"title", "Kitchen"}, {"hello", "good morning "}}));
}

TEST(CJsonTest, FollowsItsCharacterRules) {
    struct Case {
        const char* text;
        Table expected;
    };
    const Case cases[] = {
        {"", {}},
        {"{}", {}},
        // A backslash is an ordinary character; a quote always ends a value.
        {R"({"a":"x\"y"})", {{"a", "x\\"}}},
        {R"({"path":"c:\dir"})", {{"path", "c:\\dir"}}},
        // A text that begins with a quote loses that quote.
        {R"("a":"1","b":"2")", {{"b", "2"}}},
        // A key not followed by a colon is dropped.
        {R"({"a" "1", "b":"2"})", {}},
        // Numbers are not values: the character after the colon is taken as the opening quote.
        {R"({"n": 12, "m":"3"})", {{"n", "2, "}}},
        // Text cut short keeps what was read.
        {R"({"a":"1","b":"tru)", {{"a", "1"}, {"b", "tru"}}},
        {R"({"a)", {}},
        {"{\"\xD0\xB8\xD0\xBC\xD1\x8F\":\"\xE4\xBD\xA0\xE5\xA5\xBD\"}",
         {{"\xD0\xB8\xD0\xBC\xD1\x8F", "\xE4\xBD\xA0\xE5\xA5\xBD"}}},
    };
    CJson reader;
    for (const Case& c : cases) EXPECT_EQ(reader.Deserialize(c.text), c.expected) << c.text;
}

TEST(CJsonTest, ADuplicateKeyFailsTheWholeRead) {
    Platform::LogCapture log;
    CJson reader;
    EXPECT_TRUE(reader.Deserialize(R"({"a":"1","b":"2","a":"3"})").empty());
    EXPECT_TRUE(log.Contains("\"a\" occurs twice"));
    // The reader is reusable after a failed read.
    EXPECT_EQ(reader.Deserialize(R"({"a":"1"})"), (Table{{"a", "1"}}));
}
