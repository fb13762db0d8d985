/*
 * Checks how a designer's mistake is worded and where it goes. The first test formats errors built
 * by hand; the second loads a scene from a file and reports mistakes on its object, so that the
 * file name and object path have to be worked out from the object itself. A capture collects
 * reports only during its own scope, while the log receives them inside and outside it.
 */
#include "platform/DesignerError.h"

#include <gtest/gtest.h>

#include "platform/World.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"

namespace {

using Platform::DesignerError;

TEST(DesignerError, MessageLeavesOutTheEmptyParts) {
    // The full form is file: path: component.field: problem; advice. An empty part takes its
    // separator with it, so the last row, which has a field but no component, reads "name:" with
    // no dot before it.
    const struct {
        DesignerError e;
        const char* text;
    } cases[] = {
        {{"scenes/a.scene.json", "/Canvas/Cup", "ZrlDragDrop", "m_dropTarget", "is not set",
          "point it at the drop rect"},
         "scenes/a.scene.json: /Canvas/Cup: ZrlDragDrop.m_dropTarget: is not set; point it at the drop rect"},
        {{"scenes/a.scene.json", "", "", "", "not valid JSON", ""}, "scenes/a.scene.json: not valid JSON"},
        {{"", "/Engine", "BrisEngine", "", "has an empty entry", ""}, "/Engine: BrisEngine: has an empty entry"},
        {{"f.json", "/A", "", "name", "expected a string", ""}, "f.json: /A: name: expected a string"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.e.Message(), c.text);
}

TEST(DesignerError, AComponentsMistakeNamesTheFileItsSceneWasReadFrom) {
    Testing::TestWorld t;
    // The file has to be written and the scene support installed before LoadSceneNow can build the
    // room.
    t.WriteContent("scenes/room.scene.json",
                   R"({"name": "room", "objects": [{"name": "Cup", "components": [{"type": "Image"}]}]})");
    Brisolen::Scene::Install(t.World());
    ASSERT_TRUE(t.World().LoadSceneNow("room"));
    Platform::SceneObject* cup = t.World().Scenes().ActiveScene().FindRoot("Cup");
    ASSERT_NE(cup, nullptr);

    std::vector<DesignerError> seen;
    {
        // Ends with the enclosing block, which is why the report after it does not reach seen.
        Platform::DesignerErrorCapture capture(&seen);
        Platform::ReportDesignerError(*cup->GetComponent<Platform::Image>(), "color", "is see-through",
                                      "give it an alpha of 1");
    }
    Platform::ReportDesignerError(cup, "Tween 'tw'", "", "no steps to play");  // after the capture: logged only
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].file, "scenes/room.scene.json");
    // Both reports are here, so capturing an error does not keep it out of the log.
    EXPECT_EQ(t.Log().Errors(), (std::vector<std::string>{
                                    "scenes/room.scene.json: /Cup: Image.color: is see-through; give it an alpha of 1",
                                    "scenes/room.scene.json: /Cup: Tween 'tw': no steps to play"}));
}

}  // namespace
