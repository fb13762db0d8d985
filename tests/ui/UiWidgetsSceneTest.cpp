// The widgets scene of the game's content, driven the way its headless script drives it.
#include <gtest/gtest.h>

#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"

using Platform::SceneObject;
using Platform::Vector2;
using Testing::TestWorld;

TEST(UiWidgetsScene, SquareAndStripEndWhereTheFingerLeftThem) {
    Testing::TestWorldOptions options;
    options.contentRoot = BRISOLEN_SOURCE_DIR "/content/examples";
    options.moreContentRoots = {BRISOLEN_SOURCE_DIR "/content"};
    TestWorld t(options);
    Brisolen::Scene::Install(t.World());
    ASSERT_TRUE(t.World().LoadSceneNow("ui_widgets"));
    EXPECT_TRUE(t.Log().Errors().empty()) << t.Log().Errors().front();
    const auto& roots = t.World().Scenes().ActiveScene().Objects();
    ASSERT_FALSE(roots.empty());
    SceneObject* canvas = roots.front().get();
    auto rect = [&](const char* path) {
        SceneObject* o = canvas->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetRect() : nullptr;
    };
    Platform::ElementRect* square = rect("Square");
    Platform::ElementRect* strip = rect("Window/Strip");
    ASSERT_TRUE(square && strip);
    t.StepSeconds(0.2f);
    EXPECT_EQ(strip->AnchoredPosition().x, 640.f);  // 2,560 units of tiles on a 1,280-unit canvas: the left end
    EXPECT_NE(canvas->Find("Window")->GetComponent<Platform::RectMask>(), nullptr);

    // As the script: "drag @/Canvas/Square @/Canvas/Goal 0.5", one move a frame of 20 pixels.
    // The square waits out the swipe threshold, then catches up: it ends under the finger.
    t.Drag(TestWorld::ScreenPointOf(square), TestWorld::ScreenPointOf(rect("Goal")), 30);
    EXPECT_EQ(square->AnchoredPosition(), (Vector2{-300.f + 30 * 20.f, 150.f}));

    // "drag @/Canvas/Marks/StripRight @/Canvas/Marks/StripLeft 0.5": 800 pixels to the left in
    // 30 steps, and the strip goes all the way with the finger.
    t.StepSeconds(0.2f);
    t.Drag(TestWorld::ScreenPointOf(rect("Marks/StripRight")), TestWorld::ScreenPointOf(rect("Marks/StripLeft")), 30);
    t.StepSeconds(0.5f);
    EXPECT_NEAR(strip->AnchoredPosition().x, 640.f - 800.f, 1e-3f);
    EXPECT_EQ(strip->AnchoredPosition().y, 0.f);
    EXPECT_EQ(square->AnchoredPosition(), (Vector2{300.f, 150.f}));
}
