/*
 * Reads scene and prefab text and checks both what gets built and what gets reported. Many cases
 * hand text to a SceneRig, which calls ReadScene directly and collects SceneError values; others
 * load a named scene file through the world, which also wakes the objects. Reading has two stages
 * that show in the order of errors: objects and fields first, then references once the objects
 * exist. A fault costs the piece it sits in while the rest still loads, unless the text is not a
 * JSON object at all. Prefab files are written before the scene that names them is read.
 */
#include "scene/SceneFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "SceneProbe.h"
#include "platform/Canvas.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/Resources.h"
#include "support/TestWorld.h"

using namespace Brisolen::Scene;
using Platform::Color;
using Platform::Image;
using Platform::ObjectList;
using Platform::SceneObject;
using Platform::Vector2;
using SceneTests::SceneProbe;
using Testing::TestWorld;

namespace {

// A test world that reads scene and prefab files; scenes are read from text into `scene`.
struct SceneRig {
    TestWorld t;
    // Members are destroyed in reverse order, so these objects go before the world they were read
    // in.
    ObjectList scene{ObjectList::Kind::Templates};
    std::vector<SceneError> errors;

    SceneRig() { Install(t.World()); }

    // No file of this name is written: the name serves to open the messages, and the expected
    // texts below repeat it.
    bool Read(const std::string& text, const std::string& file = "scenes/test.scene.json") {
        return ReadScene(file, text, scene, &errors);
    }
    SceneObject* Find(const std::string& path) const {
        // The search starts at 1 to skip the leading slash, which the path must have. For
        // "/Canvas/A/Child" it finds position 7, so the root name is the 6 characters "Canvas" and
        // "A/Child" goes to the root's Find. With no second slash the root itself is the answer.
        const auto slash = path.find('/', 1);
        SceneObject* root = scene.FindRoot(path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1));
        if (!root || slash == std::string::npos) return root;
        return root->Find(path.substr(slash + 1));
    }
    SceneProbe* Probe(const std::string& path) const {
        SceneObject* o = Find(path);
        // Only a missing object is recorded as a failure. Null also comes back, without one, when
        // the object has no SceneProbe.
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<SceneProbe>() : nullptr;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (auto& e : errors) out.push_back(e.Message());
        return out;
    }
};

}  // namespace

TEST(SceneFile, ThreeFaultsAreLoggedAndTheRestLoads) {
    TestWorld t;
    Install(t.World());
    t.WriteContent("scenes/kitchen.scene.json", R"({"name": "kitchen", "objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Cup", "rect": {"pos": [120, -80]}, "components": [
          {"type": "Teapot", "m_spout": true},
          {"type": "Image", "color": [1, 0, 0, 1]},
          {"type": "SceneProbe", "m_count": "three", "m_label": "kept", "m_target": "@/Canvas/Saucer"}]},
        {"name": "Saucer", "components": [
          {"type": "SceneProbe", "m_label": "saucer", "m_target": "@/Canvas/Spoon", "m_peer": "@/Canvas/Cup"}]}]}]})");
    // True although the file holds three faults: an unknown type, a value of the wrong kind and a
    // reference to nothing cost only the component or field they stand in.
    ASSERT_TRUE(t.World().LoadSceneNow("kitchen"));

    const std::vector<std::string> expected = {
        "scenes/kitchen.scene.json: /Canvas/Cup: components[0]: unknown component type \"Teapot\"",
        "scenes/kitchen.scene.json: /Canvas/Cup: SceneProbe.m_count: expected a whole number that fits in 32 bits, "
        "found \"three\"",
        "scenes/kitchen.scene.json: /Canvas/Saucer: SceneProbe.m_target: reference \"@/Canvas/Spoon\" names nothing",
    };
    EXPECT_EQ(t.Log().Errors(), expected);

    const ObjectList& scene = t.World().Scenes().ActiveScene();
    ASSERT_EQ(scene.Count(), 1u);
    SceneObject* cup = scene.FindRoot("Canvas")->Find("Cup");
    SceneObject* saucer = scene.FindRoot("Canvas")->Find("Saucer");
    ASSERT_TRUE(cup && saucer);
    EXPECT_EQ(cup->GetRect()->AnchoredPosition(), (Vector2{120, -80}));
    ASSERT_EQ(cup->Components().size(), 3u);  // rect, image, probe: the unknown type is skipped
    EXPECT_EQ(cup->GetComponent<Image>()->color, (Color{1, 0, 0, 1}));
    auto* cupProbe = cup->GetComponent<SceneProbe>();
    EXPECT_EQ(cupProbe->m_count, 0);
    EXPECT_EQ(cupProbe->m_label, "kept");
    EXPECT_EQ(cupProbe->m_target, saucer);
    EXPECT_EQ(cupProbe->awakes, 1);
    auto* saucerProbe = saucer->GetComponent<SceneProbe>();
    EXPECT_EQ(saucerProbe->m_label, "saucer");
    EXPECT_EQ(saucerProbe->m_target, nullptr);
    // The path names an object, but m_peer holds a component, so it gets the SceneProbe found on
    // Cup.
    EXPECT_EQ(saucerProbe->m_peer, cupProbe);
}

TEST(SceneFile, ErrorsCarryTheirPartsSeparately) {
    SceneRig r;
    ASSERT_TRUE(r.Read(R"({"objects": [{"name": "A", "components": [
        {"type": "SceneProbe", "m_shelf": {"m_notes": [{}, {"m_count": 1.5}]}, "m_image": "@."}]}]})"));
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0].file, "scenes/test.scene.json");
    EXPECT_EQ(r.errors[0].objectPath, "/A");
    EXPECT_EQ(r.errors[0].component, "SceneProbe");
    // The field path walks from the component down through struct members and list places counted
    // from 0. The empty {} at place 0 is accepted, so the 1.5 is reported at m_notes[1].
    EXPECT_EQ(r.errors[0].field, "m_shelf.m_notes[1].m_count");
    EXPECT_EQ(r.errors[1].field, "m_image");
    EXPECT_EQ(r.errors[1].problem, "reference \"@.\" names /A, which has no Image");
    EXPECT_EQ(r.t.Log().Errors(), r.Messages());
}

TEST(SceneFile, OldPlatformNamesAreErrorsThatNameTheNewOnes) {
    SceneRig r;
    ASSERT_TRUE(
        r.Read(R"({"objects": [{"name": "Canvas", "activeSelf": true, "rect": {"sizeDelta": [10, 10]}, "components": [
        {"type": "Canvas", "sortingOrder": 2},
        {"type": "CanvasScaler", "screenMatchMode": "Expand", "matchWidthOrHeight": 1},
        {"type": "Image", "raycastTarget": false},
        {"type": "OpacityGroup", "blocksRaycasts": false, "interactable": false}]}]})"));
    std::vector<std::string> found;
    // Faults in the object's own keys carry no component, hence the expected text that starts with
    // a dot; faults in the placement carry "rect" there.
    for (auto& e : r.errors) found.push_back(e.component + "." + e.field + ": " + e.problem);
    // The sort lets the expected list ignore the order of reading. It follows byte values: the dot
    // comes before letters and capitals before small letters, so ".activeSelf" is first and
    // "rect.sizeDelta" last.
    std::sort(found.begin(), found.end());
    const std::vector<std::string> expected = {
        ".activeSelf: unknown key (expected name, active, rect, components, children or prefab); did you mean "
        "\"active\"?",
        "Canvas.sortingOrder: unknown field; did you mean \"drawOrder\"?",
        "CanvasScaler.matchWidthOrHeight: unknown field; did you mean \"match\"?",
        "CanvasScaler.screenMatchMode: expected one of Blend (0), Fit (1), Fill (2), found \"Expand\"; did you mean "
        "\"Fit\"?",
        "Image.raycastTarget: unknown field; did you mean \"catchesTouches\"?",
        "OpacityGroup.blocksRaycasts: unknown field; did you mean \"blocksTouches\"?",
        "OpacityGroup.interactable: unknown field; did you mean \"interactive\"?",
        "rect.sizeDelta: unknown field; did you mean \"size\"?",
    };
    EXPECT_EQ(found, expected);
}

TEST(SceneFile, ReferencesResolveAfterTheWholeFileIsBuilt) {
    SceneRig r;
    // Every reference of A names something that comes later in the file.
    ASSERT_TRUE(r.Read(R"({"objects": [
      {"name": "Canvas", "children": [
        {"name": "A", "components": [{"type": "SceneProbe",
            "m_target": "@./Child", "m_rect": "@../B", "m_image": "@/Later/Picture", "m_peer": "@../B",
            "m_targets": ["@.", "@..", "@/Later", null],
            "m_shelf": {"m_notes": [{"m_about": "@/Later"}], "m_top": {"m_about": "@./Child"}}}],
          "children": [{"name": "Child"}]},
        {"name": "B", "components": [{"type": "SceneProbe", "m_target": "@../A/Child"}]}]},
      {"name": "Later", "children": [{"name": "Picture", "components": [{"type": "Image"}]}]}]})"));
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not reached
    // while the list is empty.
    EXPECT_TRUE(r.errors.empty()) << r.Messages().front();
    SceneProbe* a = r.Probe("/Canvas/A");
    ASSERT_NE(a, nullptr);
    SceneObject* b = r.Find("/Canvas/B");
    SceneObject* later = r.Find("/Later");
    EXPECT_EQ(a->m_target, r.Find("/Canvas/A/Child"));
    // The same path "@../B" fills two fields with different things: m_rect takes B's ElementRect
    // and m_peer its SceneProbe, by the type the field holds.
    EXPECT_EQ(a->m_rect, b->GetRect());
    EXPECT_EQ(a->m_image, r.Find("/Later/Picture")->GetComponent<Image>());
    EXPECT_EQ(a->m_peer, b->GetComponent<SceneProbe>());
    // A null in the list is a value like the others: it keeps its place and is no error.
    EXPECT_EQ(a->m_targets, (std::vector<SceneObject*>{a->Owner(), r.Find("/Canvas"), later, nullptr}));
    ASSERT_EQ(a->m_shelf.m_notes.size(), 1u);
    EXPECT_EQ(a->m_shelf.m_notes[0].m_about, later);
    EXPECT_EQ(a->m_shelf.m_top.m_about, r.Find("/Canvas/A/Child"));
    EXPECT_EQ(r.Probe("/Canvas/B")->m_target, r.Find("/Canvas/A/Child"));
}

TEST(SceneFile, BadReferencesAreErrorsAndLeaveTheFieldEmpty) {
    SceneRig r;
    ASSERT_TRUE(r.Read(R"({"objects": [{"name": "A", "components": [{"type": "SceneProbe",
        "m_target": "/A", "m_rect": "@/..", "m_image": "@/A", "m_targets": ["@/A/Nope", 7], "m_template": {"prefab": 3}}]}]})"));
    // The first three entries have the wrong form and are caught while fields are read; the last
    // three are well formed but fail once they are looked up. That is why m_targets[1] comes
    // before m_targets[0].
    const std::vector<std::string> expected = {
        "scenes/test.scene.json: /A: SceneProbe.m_target: expected a reference such as \"@/A/B\", \"@./C\" or "
        "\"@../B\", found \"/A\"",
        "scenes/test.scene.json: /A: SceneProbe.m_targets[1]: expected a reference (\"@/A/B\", \"@./C\", \"@../B\", "
        "{\"prefab\": ...} or null), found 7",
        "scenes/test.scene.json: /A: SceneProbe.m_template: expected a template {\"prefab\": \"prefabs/name\"}, found "
        "{\"prefab\":3}",
        "scenes/test.scene.json: /A: SceneProbe.m_rect: reference \"@/..\" names nothing",
        "scenes/test.scene.json: /A: SceneProbe.m_image: reference \"@/A\" names /A, which has no Image",
        "scenes/test.scene.json: /A: SceneProbe.m_targets[0]: reference \"@/A/Nope\" names nothing",
    };
    EXPECT_EQ(r.Messages(), expected);
    SceneProbe* a = r.Probe("/A");
    EXPECT_EQ(a->m_target, nullptr);
    EXPECT_EQ(a->m_rect, nullptr);
    // Refused entries stay in the list as null, so the places of the others do not shift.
    EXPECT_EQ(a->m_targets, (std::vector<SceneObject*>{nullptr, nullptr}));
}

namespace {

// A cup whose probe names its own handle, and whose handle names the cup; its template
// reference names the prefab itself.
const char* const kCupPrefab = R"({"name": "Cup", "rect": {"size": [90, 110]}, "components": [
    {"type": "Image", "color": "#FF0000"},
    {"type": "SceneProbe", "m_label": "cup", "m_count": 2, "m_target": "@./Handle", "m_peer": "@./Handle",
     "m_template": {"prefab": "prefabs/cup"}}],
  "children": [{"name": "Handle", "components": [{"type": "SceneProbe", "m_label": "handle", "m_target": "@.."}]}]})";

}  // namespace

TEST(SceneFile, PrefabInstancesApplyTheirEntryOverThePrefab) {
    SceneRig r;
    r.t.WriteContent("prefabs/cup.prefab.json", kCupPrefab);
    // Components of the entry are paired with the prefab's by type and turn. The first SceneProbe
    // changes the prefab's own probe, the second finds no partner and is added: rect, Image and
    // two probes make 4. The entry's child Lid is put after the prefab's Handle.
    ASSERT_TRUE(r.Read(R"({"objects": [{"name": "Canvas", "children": [
        {"prefab": "prefabs/cup", "name": "BlueCup", "rect": {"pos": [10, 20]},
         "components": [{"type": "Image", "color": "#0000FF"}, {"type": "SceneProbe", "m_count": 7},
                        {"type": "SceneProbe", "m_label": "extra"}],
         "children": [{"name": "Lid"}]},
        {"prefab": "prefabs/cup", "active": false}]}]})"));
    EXPECT_TRUE(r.errors.empty()) << r.Messages().front();

    SceneObject* blue = r.Find("/Canvas/BlueCup");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->GetRect()->AnchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(blue->GetRect()->Size(), (Vector2{90, 110}));  // from the prefab
    EXPECT_EQ(blue->GetComponent<Image>()->color, (Color{0, 0, 1, 1}));
    ASSERT_EQ(blue->Components().size(), 4u);
    const std::vector<SceneProbe*> probes = blue->GetComponents<SceneProbe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->m_count, 7);
    EXPECT_EQ(probes[0]->m_label, "cup");  // what the entry does not give stays the prefab's
    EXPECT_EQ(probes[1]->m_label, "extra");
    ASSERT_EQ(blue->ChildCount(), 2u);
    EXPECT_EQ(blue->Child(0)->Name(), "Handle");
    EXPECT_EQ(blue->Child(1)->Name(), "Lid");
    // The instance's references name its own parts, not the template's.
    EXPECT_EQ(probes[0]->m_target, blue->Child(0));
    EXPECT_EQ(probes[0]->m_peer, blue->Child(0)->GetComponent<SceneProbe>());
    EXPECT_EQ(blue->Child(0)->GetComponent<SceneProbe>()->m_target, blue);
    EXPECT_EQ(probes[0]->m_template, blue);

    SceneObject* plain = r.Find("/Canvas/Cup");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->Active());
    // Still red: BlueCup's blue went into that instance and not into the prefab both come from.
    EXPECT_EQ(plain->GetComponent<Image>()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(plain->GetComponent<SceneProbe>()->m_target, plain->Find("Handle"));
    EXPECT_NE(plain->Find("Handle"), blue->Child(0));
}

TEST(SceneFile, InstantiateOfAPrefabTemplateRemapsItsReferences) {
    SceneRig r;
    r.t.WriteContent("prefabs/cup.prefab.json", kCupPrefab);
    r.t.WriteContent("scenes/room.scene.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Spawner", "components": [{"type": "SceneProbe", "m_template": {"prefab": "prefabs/cup"}}]}]}]})");
    ASSERT_TRUE(r.t.World().LoadSceneNow("room"));
    EXPECT_TRUE(r.t.Log().Errors().empty()) << r.t.Log().Errors().front();
    SceneObject* canvas = r.t.World().Scenes().ActiveScene().FindRoot("Canvas");
    SceneObject* tpl = canvas->Find("Spawner")->GetComponent<SceneProbe>()->m_template;
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl, Platform::Resources::Get().LoadPrefab("prefabs/cup"));  // loaded once, not placed
    EXPECT_FALSE(tpl->IsLive());
    EXPECT_EQ(PrefabPathOf(*tpl), "prefabs/cup");
    // The prefab's text names the prefab itself. That has to come out as this same object and not
    // as a second load of the file.
    EXPECT_EQ(tpl->GetComponent<SceneProbe>()->m_template, tpl);

    // Pointers to objects or components inside the template's tree must be moved to the copy's own
    // parts, upward from handle to cup as well as downward. A pointer left behind would make the
    // copy act on the template.
    SceneObject* copy = r.t.World().Instantiate(*tpl, canvas);
    SceneObject* handle = copy->Find("Handle");
    ASSERT_NE(handle, nullptr);
    auto* probe = copy->GetComponent<SceneProbe>();
    EXPECT_EQ(probe->m_target, handle);
    EXPECT_EQ(probe->m_peer, handle->GetComponent<SceneProbe>());
    EXPECT_EQ(probe->m_template, copy);
    EXPECT_EQ(handle->GetComponent<SceneProbe>()->m_target, copy);
    EXPECT_EQ(probe->m_label, "cup");
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(copy->GetRect()->Size(), (Vector2{90, 110}));
    // The template keeps its own references.
    EXPECT_EQ(tpl->GetComponent<SceneProbe>()->m_target, tpl->Find("Handle"));
    EXPECT_EQ(PrefabPathOf(*copy), "");
}

TEST(SceneFile, PrefabFaults) {
    SceneRig r;
    // The prefab lists itself as a child. The message shows the chain, "prefabs/loop ->
    // prefabs/loop", and the inner entry is dropped while the outer Loop stays.
    r.t.WriteContent("prefabs/loop.prefab.json", R"({"name": "Loop", "children": [{"prefab": "prefabs/loop"}]})");
    r.t.WriteContent("prefabs/broken.prefab.json", R"({"name": "Broken", "components": [{"type": "Teapot"}]})");
    ASSERT_TRUE(r.Read(R"({"objects": [{"name": "Canvas", "children": [
        {"prefab": "prefabs/nope"}, {"prefab": 5}, {"prefab": "prefabs/loop"},
        {"prefab": "prefabs/broken", "components": [{"type": "ElementRect", "size": [1, 1]}]}],
        "components": [{"type": "SceneProbe", "m_template": {"prefab": "prefabs/gone"}}]}]})"));
    // A fault is reported under the file that holds it: the Teapot under broken.prefab.json, but
    // the ElementRect component that the scene lays over the instance under the scene. The entries
    // that come to nothing have no name, so they are given by their place, as in children[0].
    const std::vector<std::string> expected = {
        "scenes/test.scene.json: /Canvas/children[0]: prefab: no prefab \"prefabs/nope\" (prefabs/nope.prefab.json)",
        "scenes/test.scene.json: /Canvas/children[1]: prefab: expected a prefab path such as \"prefabs/cup\", found 5",
        "prefabs/loop.prefab.json: /Loop/children[0]: prefab: prefab \"prefabs/loop\" contains itself (prefabs/loop -> "
        "prefabs/loop)",
        "prefabs/broken.prefab.json: /Broken: components[0]: unknown component type \"Teapot\"",
        "scenes/test.scene.json: /Canvas/Broken: components[0]: the element rect is given by the object's \"rect\" "
        "key, not as a component",
        "scenes/test.scene.json: /Canvas: SceneProbe.m_template: no prefab \"prefabs/gone\" (prefabs/gone.prefab.json)",
    };
    EXPECT_EQ(r.Messages(), expected);
    SceneObject* canvas = r.Find("/Canvas");
    // The entries for "prefabs/nope" and 5 leave no empty object behind, so two of the four
    // entries become children, and Loop, third in the text, is Child(0).
    ASSERT_EQ(canvas->ChildCount(), 2u);
    EXPECT_EQ(canvas->Child(0)->Name(), "Loop");
    EXPECT_EQ(canvas->Child(0)->ChildCount(), 0u);
    EXPECT_EQ(canvas->Child(1)->Name(), "Broken");
    EXPECT_EQ(canvas->Child(1)->GetRect()->Size(), (Vector2{100, 100}));
}

// What the reader says of text that is not a scene of the expected form.
TEST(SceneFile, TextNotOfTheFormIsRefusedWithItsPlace) {
    struct Case {
        const char* what;
        std::string text;
        // What Read returns: false when the text does not parse or its top value is not an object.
        // Faults further in give true along with their errors.
        bool isScene;
        const char* firstError;  // the start of the first message after the file name
    };
    // An entry without a name is built as "Object", hence "/Object" in the messages; a name of the
    // wrong kind is reported by place, as "/objects[0]". 1e300 is valid JSON and fits a double,
    // but it lies far beyond the range of a float and is refused.
    const Case cases[] = {
        {"not JSON", "kitchen: cup", false, "not valid JSON"},
        {"cut short", R"({"objects": [{"name": "A")", false, "not valid JSON"},
        {"a list", "[1, 2]", false, "expected a JSON object, found [1,2]"},
        {"a string", "\"scene\"", false, "expected a JSON object"},
        {"null", "null", false, "expected a JSON object"},
        {"objects not a list", R"({"objects": {"name": "A"}})", true, "objects: expected a list [...]"},
        {"unknown top key", R"({"objetcs": []})", true, "objetcs: unknown key"},
        {"entry not an object", R"({"objects": [5]})", true, "/objects[0]: expected an object entry"},
        {"bad name", R"({"objects": [{"name": 5}]})", true, "/objects[0]: name: expected a string"},
        {"bad active", R"({"objects": [{"active": "yes"}]})", true, "/Object: active: expected true or false"},
        {"components not a list", R"({"objects": [{"components": {"type": "Image"}}]})", true,
         "/Object: components: expected a list"},
        {"component not an object", R"({"objects": [{"components": [3]}]})", true,
         "/Object: components[0]: expected a component"},
        {"component type not text", R"({"objects": [{"components": [{"type": 3}]}]})", true,
         "/Object: components[0]: expected a component"},
        {"rect as component", R"({"objects": [{"components": [{"type": "ElementRect"}]}]})", true,
         "/Object: components[0]: the element rect is given by the object's \"rect\" key"},
        {"children not a list", R"({"objects": [{"children": 3}]})", true, "/Object: children: expected a list"},
        {"unknown entry key", R"({"objects": [{"name": "A", "chidlren": []}]})", true, "/A: chidlren: unknown key"},
        {"huge number", R"({"objects": [{"components": [{"type": "SceneProbe", "m_speed": 1e300}]}]})", true,
         "/Object: SceneProbe.m_speed: expected a number, found 1e+300"},
    };
    for (const Case& c : cases) {
        SceneRig r;
        EXPECT_EQ(r.Read(c.text), c.isScene) << c.what;
        ASSERT_FALSE(r.errors.empty()) << c.what;
        std::string first = r.Messages()[0];
        // A syntax error names its place as file:line:column.
        static const std::regex place("^scenes/test\\.scene\\.json:[0-9]+:[0-9]+: not valid JSON");
        // In "scenes/test.scene.json:1:9: not valid JSON" the colons of the place have no space
        // after them, so the first ": " ends the place and the cut leaves "not valid JSON". Other
        // messages lose just the file name and its ": ".
        if (std::regex_search(first, place)) first.replace(0, first.find(": ") + 2, "");
        else first.erase(0, std::min(first.size(), std::string("scenes/test.scene.json: ").size()));
        // Only the start is compared, so the table need not follow the parser's wording or the
        // hints at the end of a message.
        EXPECT_EQ(first.substr(0, std::strlen(c.firstError)), c.firstError) << c.what << ": " << r.Messages()[0];
        EXPECT_EQ(r.t.Log().Errors(), r.Messages()) << c.what;
    }
}

TEST(SceneFile, ObjectsBeyondTheDepthLimitAreLeftOut) {
    std::string text = R"({"objects": [)";
    // Running to the limit plus one builds two objects more than the limit: for 200, depths 0 to
    // 201, so only the innermost is too deep.
    for (int i = 0; i <= kMaxObjectDepth + 1; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i <= kMaxObjectDepth + 1; ++i) text += "]}";
    text += "]}";
    SceneRig r;
    ASSERT_TRUE(r.Read(text));
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].problem.find("nested deeper than 200 levels"), std::string::npos);
    int depth = 0;
    for (SceneObject* o = r.scene.Objects().front().get(); o->ChildCount() > 0; o = o->Child(0)) ++depth;
    EXPECT_EQ(depth, kMaxObjectDepth);
}

TEST(SceneFile, MissingSceneFileIsNotFoundAndABrokenOneIsOnlyBroken) {
    // Declared before the world, so the folder outlives the world that reads from it.
    Testing::TempFolder content{"nestwick-broken-scene"};
    std::filesystem::create_directories(content.Path() + "/scenes");
    // The unnamed stream closes at the end of the statement, so the text is written out before the
    // world looks for it.
    std::ofstream(content.Path() + "/scenes/cellar.scene.json") << R"({"name": "cellar", "objects": [ )";
    Testing::TestWorldOptions options;
    options.contentRoot = content.Path();
    TestWorld t(options);
    Install(t.World());
    // Both loads return false, and the log tells the cases apart: attic has no file, while cellar
    // has one that does not parse and so must not be called not found as well.
    EXPECT_FALSE(t.World().LoadSceneNow("attic"));
    EXPECT_TRUE(t.Log().Contains("scene not found: attic"));
    EXPECT_FALSE(t.World().LoadSceneNow("cellar"));
    EXPECT_TRUE(t.Log().Contains("not valid JSON"));
    EXPECT_FALSE(t.Log().Contains("scene not found: cellar"));
}
