/*
 * Feeds JSON text through ReadFields into a SceneProbe and compares both the reported errors and
 * the resulting field values. The reader walks the fields that VisitFields announces, so the
 * probe's own declarations decide which members are known. Problems come back as a list of field
 * paths and messages, and the fields that could be read are still filled, which is why most tests
 * look at values and errors together. The later tests do the same for single records and lists
 * through ToJson and FromJson, and for the shortened values that DescribeJson puts in messages.
 */
#include "scene/JsonReadVisitor.h"

#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "SceneProbe.h"
#include "scene/JsonRecord.h"

using namespace Brisolen::Scene;
using Json = nlohmann::json;
using Platform::Color;
using Platform::Vector2;
using SceneTests::Flavour;
using SceneTests::Note;
using SceneTests::SceneProbe;
using SceneTests::Slot;

namespace {

// Reads into the caller's probe rather than a new one, so a second call on the same probe builds
// on what the first left. Text that is not valid JSON makes Json::parse throw, so it does not come
// back as a FieldError.
std::vector<FieldError> Read(SceneProbe& p, const std::string& json, const JsonReadOptions& options = {}) {
    return ReadFields(
        Json::parse(json), [&p](Platform::FieldVisitor& v) { p.VisitFields(v); }, options);
}

// Gives "" when there are no errors, so comparing with "" is the test for a clean read. Several
// errors are joined in order as "a: x | b: y". An error on the root value has an empty field name,
// which is why its text starts with ": ".
std::string Describe(const std::vector<FieldError>& errors) {
    std::string s;
    for (auto& e : errors) s += (s.empty() ? "" : " | ") + e.field + ": " + e.problem;
    return s;
}

}  // namespace

TEST(JsonReadVisitor, ValueForms) {
    struct Case {
        const char* json;
        // Also run for the cases that expect an error, where it shows what the probe holds after
        // the failed read.
        std::function<bool(const SceneProbe&)> check;  // on success
        const char* error;                             // empty: none expected
    };
    // Compares with a newly built probe instead of fixed values, so changing a default in
    // SceneProbe does not break the cases. Only the fields listed here are compared.
    const auto untouched = [](const SceneProbe& p) {
        SceneProbe fresh;
        return p.m_on == fresh.m_on && p.m_count == fresh.m_count && p.m_speed == fresh.m_speed &&
               p.m_offset == fresh.m_offset && p.m_tint == fresh.m_tint && p.m_flavour == fresh.m_flavour &&
               p.m_label == fresh.m_label && p.m_numbers.empty();
    };
    // The numeric cases sit on the edges of their types. 2147483647 is the largest 32-bit int and
    // 2147483648 is one too many; the smallest is written -2147483647 - 1 because the literal
    // 2147483648 does not fit an int before the minus applies. 1e39 is beyond a float's range of
    // about 3.4e38 and is refused for m_speed, while m_weight takes 1e300.
    const Case cases[] = {
        {R"({"m_on": true})", [](auto& p) { return p.m_on; }, ""},
        {R"({"m_on": 1})", untouched, "m_on: expected true or false, found 1"},
        {R"({"m_count": 2147483647})", [](auto& p) { return p.m_count == 2147483647; }, ""},
        {R"({"m_count": -2147483648})", [](auto& p) { return p.m_count == -2147483647 - 1; }, ""},
        {R"({"m_count": 2147483648})", untouched,
         "m_count: expected a whole number that fits in 32 bits, found 2147483648"},
        {R"({"m_count": 2.5})", untouched, "m_count: expected a whole number that fits in 32 bits, found 2.5"},
        {R"({"m_speed": 0.25})", [](auto& p) { return p.m_speed == 0.25f; }, ""},
        {R"({"m_speed": 3})", [](auto& p) { return p.m_speed == 3.f; }, ""},
        {R"({"m_speed": 1e39})", untouched, "m_speed: expected a number, found 1e+39"},
        {R"({"m_speed": "fast"})", untouched, "m_speed: expected a number, found \"fast\""},
        {R"({"m_weight": 1e300})", [](auto& p) { return p.m_weight == 1e300; }, ""},
        {R"({"m_label": 5})", untouched, "m_label: expected a string, found 5"},
        {R"({"m_offset": [1, -2.5]})",
         [](auto& p) {
             return p.m_offset == Vector2{1, -2.5f};
         },
         ""},
        {R"({"m_offset": [1]})", untouched, "m_offset: expected [x, y], found [1]"},
        {R"({"m_offset": [1, "2"]})", untouched, "m_offset: expected [x, y], found [1,\"2\"]"},
        {R"({"m_spin": [0, 0, 90]})",
         [](auto& p) {
             return p.m_spin == Platform::Vector3{0, 0, 90};
         },
         ""},
        {R"({"m_tint": [0.5, 0.25, 0]})",
         [](auto& p) {
             // Three numbers leave alpha at 1.
             return p.m_tint == Color{0.5f, 0.25f, 0, 1};
         },
         ""},
        {R"({"m_tint": [0, 0, 0, 0.5]})",
         [](auto& p) {
             return p.m_tint == Color{0, 0, 0, 0.5f};
         },
         ""},
        {R"({"m_tint": "#FF8000"})",
         [](auto& p) {
             // Hex pairs are divided by 255: FF gives 1, 80 is 128 and gives 128 / 255. Six digits
             // leave alpha at 1.
             return p.m_tint == Color{1, 128 / 255.f, 0, 1};
         },
         ""},
        {R"({"m_tint": "#ff800040"})",
         [](auto& p) {
             // Lower-case digits work as well, and the fourth pair is alpha: 40 is 64, giving 64 /
             // 255.
             return p.m_tint == Color{1, 128 / 255.f, 0, 64 / 255.f};
         },
         ""},
        {R"({"m_tint": "#GG8000"})", untouched,
         "m_tint: expected a colour [r, g, b, a] or \"#RRGGBB\" or \"#RRGGBBAA\", found \"#GG8000\""},
        {R"({"m_tint": [1, 0]})", untouched,
         "m_tint: expected a colour [r, g, b, a] or \"#RRGGBB\" or \"#RRGGBBAA\", found [1,0]"},
        // Enumerations: by number or by name; numbers must be listed ones.
        {R"({"m_flavour": 5})", [](auto& p) { return p.m_flavour == Flavour::Sour; }, ""},
        {R"({"m_flavour": "Sweet"})", [](auto& p) { return p.m_flavour == Flavour::Sweet; }, ""},
        {R"({"m_flavour": "Bitter"})", untouched,
         "m_flavour: expected one of Plain (0), Sweet (1), Sour (5), found \"Bitter\""},
        {R"({"m_flavour": "sweet"})", untouched,
         "m_flavour: expected one of Plain (0), Sweet (1), Sour (5), found \"sweet\"; did you mean \"Sweet\"?"},
        {R"({"m_flavour": 3})", untouched, "m_flavour: expected one of Plain (0), Sweet (1), Sour (5), found 3"},
        {R"({"m_flavour": 1.0})", untouched, "m_flavour: expected one of Plain (0), Sweet (1), Sour (5), found 1.0"},
        {R"({"m_slot": 42})", [](auto& p) { return p.m_slot == static_cast<Slot>(42); }, ""},
        {R"({"m_slot": "First"})", untouched, "m_slot: expected one of the whole numbers, found \"First\""},
        // Lists take the JSON's length; a bad element is named by its index.
        {R"({"m_numbers": [3, 1, 2]})",
         [](auto& p) {
             return p.m_numbers == std::vector<int>{3, 1, 2};
         },
         ""},
        {R"({"m_numbers": [3, "x"]})",
         [](auto& p) {
             // The list still gets the JSON's length of 2. The good element is stored and the bad
             // one stays at 0, so one error does not discard its neighbours.
             return p.m_numbers == std::vector<int>{3, 0};
         },
         "m_numbers[1]: expected a whole number that fits in 32 bits, found \"x\""},
        {R"({"m_numbers": 3})", untouched, "m_numbers: expected a list [...], found 3"},
        {R"({"m_flags": [true, false, true]})",
         [](auto& p) {
             // std::vector<bool> packs its elements and has no bool& to hand out, so its elements
             // cannot be filled through a reference as those of m_numbers can.
             return p.m_flags == std::vector<bool>{true, false, true};
         },
         ""},
        {R"({"m_shelf": {"m_notes": [{"m_id": "a"}, {"m_id": "b", "m_count": 2}], "m_top": {"m_id": "t"}}})",
         [](auto& p) {
             // The size is tested first, so a short list fails the check instead of being indexed
             // past its end.
             return p.m_shelf.m_notes.size() == 2 && p.m_shelf.m_notes[1].m_id == "b" &&
                    p.m_shelf.m_notes[1].m_count == 2 && p.m_shelf.m_top.m_id == "t";
         },
         ""},
        {R"({"m_shelf": "full"})", untouched, "m_shelf: expected an object, found \"full\""},
        {R"({"m_shelf": {"m_notes": [{}, {"m_idd": "b"}]}})", [](auto& p) { return p.m_shelf.m_notes.size() == 2; },
         "m_shelf.m_notes[1].m_idd: unknown field"},
        {R"({"m_shelf": {"m_notes": [{}, 4]}})", [](auto& p) { return p.m_shelf.m_notes.size() == 2; },
         "m_shelf.m_notes[1]: expected an object, found 4"},
        {R"({"m_colour": [1, 1, 1]})", untouched, "m_colour: unknown field"},
        {R"({"m_shared": {"m_id": "s"}})", [](auto& p) { return p.m_shared && p.m_shared->m_id == "s"; }, ""},
        {R"({"m_target": "@/A"})", untouched, "m_target: references cannot be read here"},
        {R"({"m_target": null, "m_image": null})", untouched, ""},
        {R"([1, 2])", untouched, ": expected an object, found [1,2]"},
    };
    // Each case gets its own probe, so no value carries over. EXPECT keeps the loop going after a
    // failure, and the JSON text names the case that failed.
    for (const Case& c : cases) {
        SceneProbe p;
        const std::string errors = Describe(Read(p, c.json));
        EXPECT_EQ(errors, c.error) << c.json;
        EXPECT_TRUE(c.check(p)) << c.json;
    }
}

// Absent members are left alone, while a list that is present takes the JSON's length: m_notes
// goes from 3 elements to 1, and the survivor is the old first element with its m_id intact.
TEST(JsonReadVisitor, MissingMembersKeepValuesAndListsShrink) {
    SceneProbe p;
    p.m_label = "kept";
    p.m_count = 4;
    p.m_numbers = {1, 2, 3};
    p.m_shelf.m_notes.resize(3);
    p.m_shelf.m_notes[0].m_id = "first";
    EXPECT_EQ(Describe(Read(p, R"({"m_numbers": [9], "m_shelf": {"m_notes": [{"m_count": 1}]}})")), "");
    EXPECT_EQ(p.m_label, "kept");
    EXPECT_EQ(p.m_count, 4);
    EXPECT_EQ(p.m_numbers, std::vector<int>{9});
    ASSERT_EQ(p.m_shelf.m_notes.size(), 1u);
    EXPECT_EQ(p.m_shelf.m_notes[0].m_id, "first");  // an element's missing members keep their values too
    EXPECT_EQ(p.m_shelf.m_notes[0].m_count, 1);
}

TEST(JsonReadVisitor, SharedRecordIsFilledInPlace) {
    // A record held by two owners stays one record: reading writes through to both.
    auto shared = std::make_shared<Note>();
    SceneProbe p;
    p.m_shared = shared;
    EXPECT_EQ(Describe(Read(p, R"({"m_shared": {"m_id": "kitchen", "m_count": 3}})")), "");
    // Compares the pointers, not the contents, so replacing the record with an equal new one would
    // fail here.
    EXPECT_EQ(p.m_shared, shared);
    EXPECT_EQ(shared->m_id, "kitchen");
    EXPECT_EQ(shared->m_count, 3);
}

TEST(JsonReadVisitor, IgnoredAndTolerantMembers) {
    SceneProbe p;
    JsonReadOptions options;
    options.ignoredMembers = {"type"};
    EXPECT_EQ(Describe(Read(p, R"({"type": "SceneProbe", "m_count": 1})", options)), "");
    // "type" is ignored at the top only.
    EXPECT_EQ(Describe(Read(p, R"({"m_shelf": {"type": 1}})", options)), "m_shelf.type: unknown field");
    // The setting reaches nested records too: m_extra inside m_shelf is accepted as well as
    // m_later at the top. Known members beside them are still read, as m_count shows.
    options.unknownMembersAreErrors = false;
    EXPECT_EQ(Describe(Read(p, R"({"m_later": 1, "m_shelf": {"m_extra": 2}, "m_count": 2})", options)), "");
    EXPECT_EQ(p.m_count, 2);
}

TEST(JsonRecord, RecordsAndListsRoundTrip) {
    Note n{"cup", 3, nullptr};
    // ordered_json keeps members in the order they were added, so the dumped text can be compared
    // as a whole. Plain json sorts its keys and would put m_about first.
    const nlohmann::ordered_json j = ToJson(n);
    EXPECT_EQ(j.dump(), R"({"m_id":"cup","m_count":3,"m_about":null})");
    Note back;
    std::vector<std::string> errors;
    EXPECT_TRUE(FromJson(Json::parse(j.dump()), back, &errors));
    EXPECT_EQ(back.m_id, "cup");
    EXPECT_EQ(back.m_count, 3);

    std::vector<Note> list{{"a", 1, nullptr}, {"b", 2, nullptr}};
    std::vector<Note> listBack;
    EXPECT_TRUE(FromJson(Json::parse(ToJson(list).dump()), listBack));
    ASSERT_EQ(listBack.size(), 2u);
    EXPECT_EQ(listBack[1].m_id, "b");

    // Strict about types, tolerant of members it does not know.
    EXPECT_FALSE(FromJson(Json::parse(R"({"m_id": 4, "m_new": true, "m_count": 7})"), back, &errors));
    // Comparing the whole list also shows that the unknown m_new added no entry.
    EXPECT_EQ(errors, std::vector<std::string>{"m_id: expected a string, found 4"});
    // The value from the first read survives the failed one, while m_count after it is still
    // updated. A false result therefore does not mean that the record is unchanged.
    EXPECT_EQ(back.m_id, "cup");
    EXPECT_EQ(back.m_count, 7);
}

TEST(JsonReadVisitor, LongValuesAreCutOnACharacterBoundary) {
    // Two-byte characters after 0 to 3 bytes of lead-in: the cut falls in every position.
    for (std::size_t lead = 0; lead < 4; ++lead) {
        std::string text(lead, 'x');
        for (int i = 0; i < 30; ++i) text += "\xC3\xBC";  // ü
        // The text is 60 to 63 bytes long, well past the limit. With 37 bytes kept, one is the
        // opening quote and 36 are text: a lead of 0 ends after 18 whole characters, but a lead of
        // 1 would end halfway through one, so the cut has to move.
        const std::string shown = DescribeJson(Json(text));
        ASSERT_TRUE(shown.ends_with("...")) << shown;
        const std::string kept = shown.substr(0, shown.size() - 3);
        EXPECT_LE(kept.size(), 37u);
        EXPECT_TRUE(text.starts_with(kept.substr(1))) << shown;  // after the opening quote
        // 0xC3 is the first byte of the two-byte character, so ending on it means the second was
        // lost. The cast matters where char is signed: the byte would be negative and could not
        // equal 0xC3.
        EXPECT_NE(static_cast<unsigned char>(kept.back()), 0xC3u) << "cut inside a character: " << shown;
    }
}
