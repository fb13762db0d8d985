// A menu-like scene file with screens, show and hide tweens and navigators, played by taps.
#include "ui/CScreenManager.h"

#include <gtest/gtest.h>

#include "core/BrisEngine.h"
#include "platform/World.h"
#include "scene/SceneFile.h"
#include "support/RoomSounds.h"
#include "support/TestWorld.h"

using Platform::SceneObject;
using Testing::TestWorld;

namespace {

// Home is the default screen and has no tweens, so it switches at once. Menu has a show and a hide
// fade of 0.5 s each, placed on its child Panel and with ids in different letter case. Of the
// three navigators only ToMenu has a listener, Badge, which starts inactive. ToMenuCased differs
// from ToMenu in the capital of its view id. Entries beginning with \"@/\" refer to objects by
// their path, so renaming an object here means changing those too.
constexpr const char* kScene = R"({ "name": "screens", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler", "referenceResolution": [1280, 720] } ],
    "children": [
      { "name": "Home", "rect": { "pos": [-400, 200] },
        "components": [ { "type": "Image" }, { "type": "CScreen", "m_data": { "m_viewId": "home", "m_isDefault": true } } ] },
      { "name": "Menu", "rect": { "pos": [400, 200] },
        "components": [ { "type": "Image" }, { "type": "CScreen", "m_data": { "m_viewId": "menu" } } ],
        "children": [ { "name": "Panel", "components": [ { "type": "Image" },
          { "type": "TweenFade", "m_tweenData": { "m_id": "OnShowScreen" }, "m_type": "Image",
            "m_fadeData": [ { "m_alpha": 1, "m_tween": { "m_timeData": { "m_duration": { "m_min": 0.5, "m_max": 0.5 } } } } ] },
          { "type": "TweenFade", "m_tweenData": { "m_id": "onhidescreen" }, "m_type": "Image",
            "m_fadeData": [ { "m_alpha": 0, "m_tween": { "m_timeData": { "m_duration": { "m_min": 0.5, "m_max": 0.5 } } } } ] } ] } ] },
      { "name": "ToMenu", "rect": { "pos": [-400, -200] },
        "components": [ { "type": "Image" },
          { "type": "ScreenNavigator", "m_data": { "m_viewId": "menu", "m_flag": true, "m_sfx": { "m_sfxName": "click" } },
            "m_listeners": [ "@/Canvas/Badge" ] } ] },
      { "name": "ToMenuCased", "rect": { "pos": [0, -200] },
        "components": [ { "type": "Image" },
          { "type": "ScreenNavigator", "m_data": { "m_viewId": "Menu", "m_flag": true, "m_sfx": { "m_sfxName": "click" } } } ] },
      { "name": "ToHome", "rect": { "pos": [400, -200] },
        "components": [ { "type": "Image" },
          { "type": "ScreenNavigator", "m_data": { "m_viewId": "home", "m_flag": true, "m_sfx": { "m_sfxName": "pop" } } } ] },
      { "name": "Badge", "active": false, "rect": { "pos": [0, 0] }, "components": [ { "type": "Image" } ] } ] },
  { "name": "Screens", "components": [ { "type": "CScreenManager", "m_transitionType": "StepByStep",
      "m_viewComponents": [ "@/Canvas/Home", "@/Canvas/Menu", "@/Canvas/ToMenu", "@/Canvas/ToMenuCased", "@/Canvas/ToHome" ] } ] },
  { "name": "Starter", "components": [ { "type": "SceneStarter", "m_sceneControllerObjs": [ "@/Screens" ] } ] } ] })";

// Builds a world with engine and sounds, loads the scene above and finds its canvas. Afterwards a
// test only taps and lets time pass.
struct ScreensRig {
    ScreensRig() : sounds(tw, {"click", "pop"}) {
        // Runs before the scene is loaded, on the same world that reads the file.
        Brisolen::Scene::Install(tw.World());
        SceneObject* engineObject = tw.World().CreateObject("Engine");
        // The object stays inactive until its templates are set, so that the engine does not
        // become active with an empty list.
        engineObject->SetActive(false);
        engineObject->AddComponent<Brisolen::Core::BrisEngine>()->m_systemTemplates = {sounds.Template()};
        engineObject->SetActive(true);
        tw.WriteContent("scenes/screens.scene.json", kScene);
        EXPECT_TRUE(tw.World().LoadSceneNow("screens"));
        tw.Step();
        // Only root objects are searched. If none is called Canvas the pointer stays null, which
        // the test must rule out before it calls At.
        for (const auto& root : tw.World().Scenes().ActiveScene().Objects())
            if (root->Name() == "Canvas") canvas = root.get();
    }
    // Paths start below Canvas. Tap uses the result unchecked, so the path has to name an existing
    // object.
    SceneObject* At(const char* path) const { return canvas->Find(path); }
    void Tap(const char* path) { tw.Tap(At(path)->GetRect()); }

    // Declared before sounds, because members are built in this order and sounds is constructed
    // from it.
    TestWorld tw;
    Testing::RoomSounds sounds;
    SceneObject* canvas = nullptr;
};

}  // namespace

TEST(CScreenManager, NavigatorsSwitchScreensByExactIdAndSoundOnlyWhenTheySwitched) {
    ScreensRig rig;
    ASSERT_NE(rig.canvas, nullptr);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(rig.tw.Log().Errors().empty()) << rig.tw.Log().Errors().front();
    EXPECT_TRUE(rig.At("Home")->Active());
    EXPECT_FALSE(rig.At("Menu")->Active());

    rig.Tap("ToMenuCased");  // "Menu" is not "menu"
    EXPECT_FALSE(rig.At("Menu")->Active());
    EXPECT_TRUE(rig.sounds.Played().empty());

    rig.Tap("ToMenu");
    EXPECT_TRUE(rig.At("Menu")->Active());
    // Home has no hide tween, so it is gone in the same tap, while Menu's show fade is still
    // running.
    EXPECT_FALSE(rig.At("Home")->Active());
    EXPECT_TRUE(rig.At("Badge")->Active());  // the navigator's listener follows WillAppear
    EXPECT_EQ(rig.sounds.Played(), (std::vector<std::string>{"click"}));
    rig.Tap("ToHome");  // refused while the show transition plays: no sound
    EXPECT_FALSE(rig.At("Home")->Active());
    EXPECT_EQ(rig.sounds.Played().size(), 1u);

    // Longer than the 0.5 s fade, so the next refusal comes from Menu being shown already and not
    // from a running transition.
    rig.tw.StepSeconds(0.6f);
    rig.Tap("ToMenu");  // already shown
    EXPECT_EQ(rig.sounds.Played().size(), 1u);
    rig.Tap("ToHome");
    EXPECT_TRUE(rig.At("Home")->Active());
    EXPECT_TRUE(rig.At("Menu")->Active());    // fading out first
    EXPECT_FALSE(rig.At("Badge")->Active());  // WillDisappear
    // The hide fade has ended by now, and only then does Menu go inactive.
    rig.tw.StepSeconds(0.6f);
    EXPECT_FALSE(rig.At("Menu")->Active());
    // Five taps gave two sounds, one for each switch that was carried out.
    EXPECT_EQ(rig.sounds.Played(), (std::vector<std::string>{"click", "pop"}));
}
