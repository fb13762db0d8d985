/*
 * Checks how the "rect" part of a scene entry turns into placement values and back into JSON. Text
 * takes two routes: whole scenes go through ReadScene and are judged by the built object's
 * ElementRect, while bare rect objects go straight into RectKeys::Read, which fills the struct and
 * returns pairs of key and problem. Write is judged by its exact text and by reading that text
 * into a fresh struct. The prefab case puts the prefab file in place first, then reads a scene
 * entry over it.
 */
#include "scene/RectKeys.h"

#include <gtest/gtest.h>

#include "platform/ElementRect.h"
#include "platform/SceneObject.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"

using namespace Brisolen::Scene;
using Json = nlohmann::json;
using Platform::ObjectList;
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;

TEST(RectKeys, MissingKeysTakeTheDefaults) {
    Testing::TestWorld t;
    ObjectList scene(ObjectList::Kind::Templates);
    // "Plain" has no "rect" at all and still gets an ElementRect. "Given" sets its keys to values
    // other than the defaults, so a key the reader passed over would show up below.
    ASSERT_TRUE(ReadScene("scenes/r.scene.json", R"({"objects": [
        {"name": "Plain"},
        {"name": "Given", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "pivot": [0, 1], "pos": [5, -6],
                                   "size": [-20, 40], "scale": 2, "rotation": 30}}]})",
                          scene));
    EXPECT_TRUE(t.Log().Errors().empty());
    const Platform::ElementRect* plain = scene.FindRoot("Plain")->GetRect();
    EXPECT_EQ(plain->AnchorMin(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(plain->AnchorMax(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(plain->Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(plain->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(plain->Size(), (Vector2{100, 100}));
    EXPECT_EQ(plain->Scale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(plain->Rotation(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(scene.FindRoot("Plain")->Active());

    const Platform::ElementRect* given = scene.FindRoot("Given")->GetRect();
    EXPECT_EQ(given->AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(given->AnchorMax(), (Vector2{1, 0.5f}));
    EXPECT_EQ(given->Pivot(), (Vector2{0, 1}));
    EXPECT_EQ(given->AnchoredPosition(), (Vector2{5, -6}));
    EXPECT_EQ(given->Size(), (Vector2{-20, 40}));
    EXPECT_EQ(given->Scale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(given->Rotation(), (Vector3{0, 0, 30}));
}

// A refused value leaves its field at the default: "big" gives a scale of (1, 1, 1) and [0, 0, 45]
// a rotation of 0, where a half-read list would have left 45 in z.
TEST(RectKeys, ReadForms) {
    struct Case {
        const char* json;
        Vector3 scale;
        float rotation;
        const char* problem;  // "key: problem", empty for none
    };
    const Case cases[] = {
        {R"({"scale": 0.5})", {0.5f, 0.5f, 1}, 0, ""},
        {R"({"scale": [2, 3]})", {2, 3, 1}, 0, ""},
        {R"({"scale": [2, 3, 4]})", {2, 3, 4}, 0, ""},
        {R"({"scale": "big"})", {1, 1, 1}, 0, "scale: expected a number, [x, y] or [x, y, z], found \"big\""},
        {R"({"rotation": -45})", {1, 1, 1}, -45, ""},
        {R"({"rotation": [0, 0, 45]})", {1, 1, 1}, 0, "rotation: expected a number (degrees), found [0,0,45]"},
        {R"({"pos": [1, 2, 3]})", {1, 1, 1}, 0, "pos: expected [x, y], found [1,2,3]"},
        {R"({"position": [1, 2]})", {1, 1, 1}, 0, "position: unknown field"},
        {R"([0, 0])", {1, 1, 1}, 0, ": expected an object, found [0,0]"},
    };
    for (const Case& c : cases) {
        RectKeys k;
        std::string problems;
        // The pairs are joined with nothing between them, as no case here expects more than one. A
        // value that is no object belongs to no key, so its text starts with the bare ": ".
        for (auto& [key, problem] : k.Read(Json::parse(c.json))) problems += key + ": " + problem;
        EXPECT_EQ(problems, c.problem) << c.json;
        EXPECT_EQ(k.scale, c.scale) << c.json;
        EXPECT_EQ(k.rotation.z, c.rotation) << c.json;
    }
}

// Values beyond any room's need are errors and are taken at the nearest end of their range,
// so no drawing or touch code meets them; the ends themselves are fine.
TEST(RectKeys, ValuesOutsideTheirRangesAreProblemsAndClamped) {
    struct Case {
        const char* json;
        const char* problem;
        RectKeys expected;
    };
    RectKeys wideAnchor;
    wideAnchor.anchorMax = {-10, 1};
    // Clamping works on one number at a time: 100001 becomes 100000 while the 5 beside it is kept.
    // Both parts of pos are out of range, yet the key is reported once.
    RectKeys far;
    far.pos = {100000, -100000};
    far.size = {100000, 5};
    RectKeys ends;
    ends.anchorMin = {-10, 10};
    ends.pivot = {10, -10};
    ends.scale = {1000, -1000, 1};
    ends.rotation = {0, 0, -36000};
    RectKeys vast;
    vast.scale = {1000, 1000, 1};
    vast.rotation = {0, 0, 36000};
    const Case cases[] = {
        {R"({"anchorMax": [-1e9, 1]})",
         "anchorMax: outside -10..10 (fractions of the parent's size); the nearest value inside is used", wideAnchor},
        {R"({"pos": [1e30, -1e30], "size": [100001, 5]})",
         "pos: outside -100000..100000 (canvas units); the nearest value inside is used;"
         "size: outside -100000..100000 (canvas units); the nearest value inside is used",
         far},
        {R"({"scale": 1e30, "rotation": 1e12})",
         "scale: outside -1000..1000 (times); the nearest value inside is used;"
         "rotation: outside -36000..36000 (degrees); the nearest value inside is used",
         vast},
        {R"({"anchorMin": [-10, 10], "pivot": [10, -10], "scale": [1000, -1000], "rotation": -36000})", "", ends},
    };
    for (const Case& c : cases) {
        RectKeys k;
        std::string problems;
        // nlohmann::json hands keys over in sorted order, which would put rotation before scale.
        // The expected text has scale first, so Read has to go through the keys in an order of its
        // own.
        for (auto& [key, problem] : k.Read(Json::parse(c.json)))
            problems += (problems.empty() ? "" : ";") + key + ": " + problem;
        EXPECT_EQ(problems, c.problem) << c.json;
        EXPECT_EQ(k.anchorMin, c.expected.anchorMin) << c.json;
        EXPECT_EQ(k.anchorMax, c.expected.anchorMax) << c.json;
        EXPECT_EQ(k.pivot, c.expected.pivot) << c.json;
        EXPECT_EQ(k.pos, c.expected.pos) << c.json;
        EXPECT_EQ(k.size, c.expected.size) << c.json;
        EXPECT_EQ(k.scale, c.expected.scale) << c.json;
        EXPECT_EQ(k.rotation, c.expected.rotation) << c.json;
    }
}

TEST(RectKeys, WriteGivesOnlyWhatDiffersAndReadsBack) {
    EXPECT_EQ(RectKeys{}.Write().dump(), "{}");
    struct Case {
        RectKeys keys;
        const char* json;
    };
    // 0.1f widened to double would print as 0.10000000149011612. Write has to give the short form
    // 0.1, and that must read back as the same float.
    RectKeys moved;
    moved.pos = {0.1f, -3};
    // Write picks the shortest form of scale that loses nothing: x equal to y with z at 1 gives
    // one number, unequal x and y with z at 1 give two, and another z gives three, as in (1, 1,
    // 3).
    RectKeys uniform;
    uniform.scale = {1.5f, 1.5f, 1};
    uniform.rotation = {0, 0, 90};
    RectKeys uneven;
    uneven.scale = {1, 2, 1};
    uneven.anchorMax = {1, 1};
    RectKeys deep;
    deep.scale = {1, 1, 3};
    const Case cases[] = {
        {moved, R"({"pos":[0.1,-3.0]})"},
        {uniform, R"({"scale":1.5,"rotation":90.0})"},
        {uneven, R"({"anchorMax":[1.0,1.0],"scale":[1.0,2.0]})"},
        {deep, R"({"scale":[1.0,1.0,3.0]})"},
    };
    for (const Case& c : cases) {
        const nlohmann::ordered_json written = c.keys.Write();
        EXPECT_EQ(written.dump(), c.json);
        RectKeys back;
        EXPECT_TRUE(back.Read(Json::parse(written.dump())).empty());
        EXPECT_EQ(back.pos, c.keys.pos);
        EXPECT_EQ(back.anchorMax, c.keys.anchorMax);
        EXPECT_EQ(back.scale, c.keys.scale);
        EXPECT_EQ(back.rotation, c.keys.rotation);
    }
}

TEST(RectKeys, PrefabInstanceKeepsTheKeysItsEntryDoesNotGive) {
    Testing::TestWorld t;
    Install(t.World());
    t.WriteContent("prefabs/tile.prefab.json",
                   R"({"name": "Tile", "rect": {"pivot": [0, 0], "size": [30, 40], "rotation": 10}})");
    ObjectList scene(ObjectList::Kind::Templates);
    ASSERT_TRUE(
        ReadScene("s", R"({"objects": [{"prefab": "prefabs/tile", "rect": {"pos": [7, 8], "scale": 2}}]})", scene));
    EXPECT_TRUE(t.Log().Errors().empty());
    const Platform::ElementRect* r = scene.Objects().front()->GetRect();
    // Pivot, size and rotation come from the prefab, pos and scale from the entry. Laying a full
    // set of defaults over the instance would turn the size back to (100, 100).
    EXPECT_EQ(r->Pivot(), (Vector2{0, 0}));
    EXPECT_EQ(r->Size(), (Vector2{30, 40}));
    EXPECT_EQ(r->Rotation().z, 10.f);
    EXPECT_EQ(r->AnchoredPosition(), (Vector2{7, 8}));
    EXPECT_EQ(r->Scale(), (Vector3{2, 2, 1}));
}
