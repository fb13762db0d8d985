// The screens example of the game's content, driven the way the demo tour drives it.
#include <gtest/gtest.h>

#include "core/BrisEngine.h"
#include "locale/LocalizationManager.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"

using Platform::SceneObject;

TEST(ScreensScene, NavigatorsSwitchTheThreeScreensAndTheTextsFollowTheLanguage) {
    Testing::TestWorldOptions options;
    options.contentRoot = BRISOLEN_SOURCE_DIR "/content/examples";
    // The example scene lies in the first root; the main content folder is added as a second place
    // to look.
    options.moreContentRoots = {BRISOLEN_SOURCE_DIR "/content"};
    Testing::TestWorld t(options);
    Brisolen::Scene::Install(t.World());
    ASSERT_TRUE(t.World().LoadSceneNow("screens"));
    t.Step();
    ASSERT_TRUE(t.Log().Errors().empty()) << t.Log().Errors().front();
    SceneObject* canvas = nullptr;
    // The scene owns its roots; this bare pointer holds because the test stays in the same scene
    // to its end.
    for (const auto& root : t.World().Scenes().ActiveScene().Objects())
        if (root->Name() == "Canvas") canvas = root.get();
    ASSERT_NE(canvas, nullptr);
    // Both helpers look the path up afresh and use the result directly, so a path must exist, and
    // for text() carry a Text component.
    auto active = [&](const char* path) { return canvas->Find(path)->Active(); };
    auto text = [&](const char* path) { return canvas->Find(path)->GetComponent<Platform::Text>()->GetText(); };
    EXPECT_TRUE(active("Home"));
    EXPECT_FALSE(active("Toys") || active("Credits") || active("ToysRibbon"));
    EXPECT_EQ(text("Home/Panel/Title"), "Welcome home!");

    t.StepSeconds(0.6f);  // the opening show of the default screen
    t.Tap(canvas->Find("Home/Panel/ToToys")->GetRect());
    // Checked right after the tap: the ribbon is already active, while the change of screens is
    // given a second before Toys and Home are checked.
    EXPECT_TRUE(active("ToysRibbon"));
    t.StepSeconds(1.f);
    EXPECT_TRUE(active("Toys"));
    EXPECT_FALSE(active("Home"));
    t.Tap(canvas->Find("Toys/Panel/Back")->GetRect());
    t.StepSeconds(1.f);
    EXPECT_TRUE(active("Home"));
    EXPECT_FALSE(active("Toys") || active("ToysRibbon"));

    auto* locale = Brisolen::Core::BrisEngine::Instance()->GetSystem<Brisolen::Locale::LocalizationManager>();
    ASSERT_NE(locale, nullptr);
    // No step follows, so the texts must change within this call rather than on a later frame.
    locale->SetLang("ru");
    EXPECT_EQ(text("Home/Panel/Title"), "Добро пожаловать домой!");
    EXPECT_EQ(text("Credits/Panel/Made"), "Сделано на Brisolen");  // a hidden screen too
}
