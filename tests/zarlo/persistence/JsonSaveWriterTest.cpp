/*
 * Compares two ways of turning a record into JSON text and expects the same bytes from both:
 * JsonDataSerializer::ToText, and a dump of the value that Scene::ToJson builds. A sample record
 * is filled with each pairing of awkward strings and floats, then a record with odd field names
 * and a default ZrlPersisterData go through the same check. Neither text is held against a fixed
 * one, so a change that alters both alike still passes.
 */
#include "zarlo/persistence/JsonSaveWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scene/JsonRecord.h"
#include "support/SaveRecords.h"
#include "zarlo/persistence/JsonDataSerializer.h"
#include "zarlo/persistence/ZrlPersisterData.h"

using Brisolen::Serialization::JsonDataSerializer;
using Brisolen::Serialization::RecordRef;
using Testing::SaveSample;

namespace {

// What the JSON-value path writes for a record.
template <class T>
std::string ValueText(T& record) {
    // An indent of -1 keeps the text on one line, and false leaves UTF-8 unescaped. The replace
    // handler turns broken UTF-8 into U+FFFD; the library's default handler would throw on strings
    // such as the one with the 0xFF byte.
    return Brisolen::Scene::ToJson(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Field names beyond the short, plain ones of the game's records.
struct OddNames {
    int count = 1;
    std::string text = "x";
    std::vector<int> numbers{1, 2};
    template <class V>
    void Fields(V& v) {
        v("a field name longer than the short names that are copied as they stand", count);
        v("quote \" backslash \\ \xC3\xA9", text);
        v("exactly forty-eight characters long, no more!!!!", numbers);
    }
};

}  // namespace

// The direct writer gives the same bytes as building the JSON value and dumping it.
TEST(JsonSaveWriterTest, WritesTheBytesOfTheJsonValuePath) {
    const std::string strings[] = {
        "",
        "plain",
        "quote \" backslash \\ slash /",
        std::string("controls \b\f\n\r\t \x01\x1f\x7f and a nul \0 inside", 38),
        "\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80 \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7",
        "bad \xff byte",
        "cut \xE4\xBD",
        "surrogate \xED\xA0\x80 encoded",
        "overlong \xC0\xAF",
    };
    // 16777217 is 2^24 + 1, which a float cannot hold, so it becomes 16777216. JSON has no NaN or
    // infinity; nlohmann's dump writes null for such numbers.
    const float floats[] = {0.f,           -0.f,
                            0.1f,          1.f,
                            -2.5f,         1e-10f,
                            3.4028235e38f, 1.17549435e-38f,
                            16777217.f,    std::numeric_limits<float>::denorm_min(),
                            NAN,           INFINITY};
    for (const std::string& s : strings) {
        for (float f : floats) {
            SaveSample r;
            r.text = s;
            r.ratio = f;
            // For the largest float this is about 1.02e39, which is finite as a double but beyond
            // the range of a float.
            r.precise = static_cast<double>(f) * 3.0;
            r.flag = true;
            r.number = std::numeric_limits<int>::min();
            r.numbers = {0, -1, std::numeric_limits<int>::max()};
            r.ratios = {f, 0.3f};
            r.texts = {s, "", s};
            r.leaf = {s, 3};
            r.leaves = {{"a", 1}, {s, 2}};
            r.shared = std::make_shared<Testing::SaveLeaf>(Testing::SaveLeaf{"shared", 9});
            r.sharedLeaves = {std::make_shared<Testing::SaveLeaf>(),
                              std::make_shared<Testing::SaveLeaf>(Testing::SaveLeaf{s, 4})};
            r.position = {f, -f};
            r.tint = {0.1f, 0.2f, 0.3f, f};
            EXPECT_EQ(JsonDataSerializer::ToText(RecordRef(r)), ValueText(r)) << s << " / " << f;
        }
    }
    OddNames odd;
    EXPECT_EQ(JsonDataSerializer::ToText(RecordRef(odd)), ValueText(odd));
    Brisolen::Zarlo::ZrlPersisterData empty;
    EXPECT_EQ(JsonDataSerializer::ToText(RecordRef(empty)), ValueText(empty));
}
