/*
 * Checks that a scene written to JSON carries everything needed to build it again, and nothing it
 * could do without. One test takes a scene from text to objects, to JSON and back to objects, then
 * compares the two written forms and looks at single values in the second set of objects. The
 * other builds a small scene in code and compares the written text character by character.
 */
#include "scene/SceneWriter.h"

#include <gtest/gtest.h>

#include "SceneProbe.h"
#include "platform/Canvas.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"

using namespace Brisolen::Scene;
using Platform::ObjectList;
using Platform::SceneObject;
using SceneTests::Flavour;
using SceneTests::SceneProbe;

namespace {

// References start with "@" and are resolved from the object that holds the component, here Cup:
// "@." is Cup itself, "@./Handle" its child, "@../Label" its sibling, and "@/Canvas" starts at the
// scene's roots.
const char* const kKitchen = R"({"name": "kitchen", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "drawOrder": 2},
                                    {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "screenMatchMode": "Fit"}],
   "children": [
     {"name": "Cup", "rect": {"anchorMin": [0, 0], "pivot": [0.25, 1], "pos": [120.5, -80], "size": [90, 110], "scale": [1, 2], "rotation": 12.5},
      "components": [
        {"type": "Image", "color": "#FF000080", "catchesTouches": false},
        {"type": "SceneProbe", "m_on": true, "m_count": -3, "m_speed": 0.1, "m_weight": 0.3, "m_label": "cüp \"quoted\"",
         "m_offset": [1, 2], "m_tint": [0.2, 0.4, 0.6, 0.8], "m_flavour": "Sour", "m_slot": 9,
         "m_shelf": {"m_notes": [{"m_id": "a", "m_about": "@../Label"}, {"m_count": 2}], "m_top": {"m_about": "@."}},
         "m_numbers": [3, 1], "m_flags": [false, true], "m_shared": {"m_id": "s"},
         "m_target": "@./Handle", "m_rect": "@../Label", "m_image": "@.", "m_peer": "@./Handle",
         "m_targets": ["@/Canvas", null], "m_template": {"prefab": "prefabs/spark"}}],
      "children": [{"name": "Handle", "active": false, "components": [{"type": "SceneProbe"}]}]},
     {"name": "Label", "components": [{"type": "Text", "text": "Hello", "fontSize": 40, "alignment": "UpperLeft"}]}]}]})";

}  // namespace

TEST(SceneWriter, WrittenSceneReadsBackTheSame) {
    Testing::TestWorld t;
    Install(t.World());
    // Put in place ahead of the read because m_template names this prefab, by its path without the
    // ".prefab.json" ending.
    t.WriteContent("prefabs/spark.prefab.json", R"({"name": "Spark", "components": [{"type": "Image"}]})");
    ObjectList first(ObjectList::Kind::Templates);
    ASSERT_TRUE(ReadScene("scenes/kitchen.scene.json", kKitchen, first));
    // WriteScene puts the list's name into its output, so both lists get the same name before
    // their written forms are compared.
    first.name = "kitchen";
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    ASSERT_TRUE(t.Log().Errors().empty()) << t.Log().Errors().front();
    const nlohmann::ordered_json written = WriteScene(first);

    ObjectList second(ObjectList::Kind::Templates);
    ASSERT_TRUE(ReadScene("scenes/written.scene.json", written.dump(2), second));
    second.name = "kitchen";
    EXPECT_TRUE(t.Log().Errors().empty()) << t.Log().Errors().front();
    // Equal output alone would also come from a field that is lost on both passes, which is why
    // values are checked one by one below.
    EXPECT_EQ(WriteScene(second), written);

    // Spot checks on what was read back from the written form.
    SceneObject* canvas = second.FindRoot("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetComponent<Platform::Canvas>()->drawOrder, 2);
    EXPECT_EQ(canvas->GetComponent<Platform::CanvasScaler>()->screenMatchMode, Platform::ScreenMatchMode::Fit);
    SceneObject* cup = canvas->Find("Cup");
    SceneObject* label = canvas->Find("Label");
    ASSERT_TRUE(cup && label);
    EXPECT_EQ(cup->GetRect()->Pivot(), (Platform::Vector2{0.25f, 1}));
    EXPECT_EQ(cup->GetRect()->AnchoredPosition(), (Platform::Vector2{120.5f, -80}));
    // The scene gives only two numbers, [1, 2]; z keeps the 1 of an unscaled object.
    EXPECT_EQ(cup->GetRect()->Scale(), (Platform::Vector3{1, 2, 1}));
    EXPECT_EQ(cup->GetRect()->Rotation().z, 12.5f);
    // "#FF000080" is red, green, blue, alpha in hex: FF is 255/255 = 1, and 80 is 128, so alpha is
    // 128/255.
    EXPECT_EQ(cup->GetComponent<Platform::Image>()->color, (Platform::Color{1, 0, 0, 128 / 255.f}));
    EXPECT_FALSE(cup->GetComponent<Platform::Image>()->catchesTouches);
    EXPECT_FALSE(cup->Find("Handle")->Active());
    EXPECT_EQ(label->GetComponent<Platform::Text>()->alignment, Platform::TextAlignment::UpperLeft);

    auto* p = cup->GetComponent<SceneProbe>();
    EXPECT_TRUE(p->m_on);
    EXPECT_EQ(p->m_count, -3);
    EXPECT_EQ(p->m_speed, 0.1f);
    // Compared with a double: a value that had passed through float on the way would no longer
    // equal 0.3.
    EXPECT_EQ(p->m_weight, 0.3);
    EXPECT_EQ(p->m_label, "cüp \"quoted\"");
    EXPECT_EQ(p->m_tint, (Platform::Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(p->m_flavour, Flavour::Sour);
    EXPECT_EQ(static_cast<int>(p->m_slot), 9);
    ASSERT_EQ(p->m_shelf.m_notes.size(), 2u);
    EXPECT_EQ(p->m_shelf.m_notes[0].m_about, label);
    EXPECT_EQ(p->m_shelf.m_notes[1].m_count, 2);
    EXPECT_EQ(p->m_shelf.m_top.m_about, cup);
    EXPECT_EQ(p->m_flags, (std::vector<bool>{false, true}));
    ASSERT_TRUE(p->m_shared);
    EXPECT_EQ(p->m_shared->m_id, "s");
    // m_target and m_peer below are both written "@./Handle". The field's type decides what is
    // taken from the object found: the object itself, or the SceneProbe on it.
    EXPECT_EQ(p->m_target, cup->Find("Handle"));
    EXPECT_EQ(p->m_rect, label->GetRect());
    EXPECT_EQ(p->m_image, cup->GetComponent<Platform::Image>());
    EXPECT_EQ(p->m_peer, cup->Find("Handle")->GetComponent<SceneProbe>());
    EXPECT_EQ(p->m_targets, (std::vector<SceneObject*>{canvas, nullptr}));
    EXPECT_EQ(p->m_template, Platform::Resources::Get().LoadPrefab("prefabs/spark"));
}

TEST(SceneWriter, WritesOnlyWhatDiffersFromNew) {
    Testing::TestWorld t;
    ObjectList scene(ObjectList::Kind::Templates);
    scene.name = "bare";
    SceneObject* a = scene.Add(std::make_unique<SceneObject>("A"));
    a->AddComponent<Platform::Image>();
    auto* probe = a->AddComponent<SceneProbe>();
    probe->m_flavour = Flavour::Sweet;
    // A reference to the component's own object is still written from the root, as "@/A", not as
    // "@.".
    probe->m_target = a;
    // Only the size is changed, so B's rect entry holds nothing else, and A, whose rect is
    // untouched, gets no rect entry at all.
    a->AddChild(std::make_unique<SceneObject>("B"))->GetRect()->SetSize({50, 100});
    EXPECT_EQ(WriteScene(scene).dump(), R"({"name":"bare","objects":[{"name":"A","components":[{"type":"Image"},)"
                                        R"({"type":"SceneProbe","m_flavour":1,"m_target":"@/A"}],)"
                                        R"("children":[{"name":"B","rect":{"size":[50.0,100.0]}}]}]})");
}
