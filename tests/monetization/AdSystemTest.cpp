// A headless world whose engine root carries the ads system: four scene changes counted as
// the studio layer counts them bring up the stand-in interstitial over the room, drawn with
// its network's name, picture and close button.
#include "monetization/AdSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/BrisEngine.h"
#include "monetization/AdInterstitialManager.h"
#include "monetization/EngineAds.h"
#include "monetization/sdk/StandInAds.h"
#include "platform/sdl/SdlRenderer.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using namespace Brisolen::Monetization;
using Sdk::StandInAdHost;

namespace {

// The "%s" marks where Room() writes the scene name; no printf-style call reads this text, so
// other percent signs would be left as they are. The engine root loads the ads system from the
// shipped prefab, and the Floor image gives the screenshot a room to show behind the ad.
const char* kRoom = R"({"name": "%s", "objects": [
  {"name": "Engine", "components": [{"type": "BrisEngine", "m_systemTemplates": [{"prefab": "prefabs/systems/ads_system"}]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1920, 1080]}],
   "children": [{"name": "Floor", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                 "components": [{"type": "Image", "color": "#F3E2C7"}]}]}]})";

std::string Room(const char* name) {
    std::string text = kRoom;
    // Replaces exactly the two characters of the first marker. The template must keep one: without
    // it find gives npos and replace throws std::out_of_range.
    text.replace(text.find("%s"), 2, name);
    return text;
}

TEST(AdSystemTest, TheFourthSceneChangeShowsTheStandInInterstitialOverTheRoom) {
    Testing::TestWorld t{
        {.moreContentRoots = {BRISOLEN_SOURCE_DIR "/content"}, .screenWidth = 1280, .screenHeight = 720}};
    Brisolen::Scene::Install(t.World());
    t.WriteContent("scenes/room_a.scene.json", Room("room_a"));
    t.WriteContent("scenes/room_b.scene.json", Room("room_b"));
    t.World().Scenes().SetBuildList({"room_a", "room_b"});
    auto renderer = Platform::SdlRenderer::CreateHeadless(1280, 720);
    ASSERT_NE(renderer, nullptr);
    // The world gets a plain pointer while the test keeps ownership, so the world has to let go of
    // it before the unique_ptr is destroyed.
    t.World().SetRenderer(renderer.get());

    ASSERT_TRUE(t.World().LoadSceneNow("room_a"));
    t.Step();
    auto* system = Brisolen::Core::BrisEngine::Instance()->GetSystem<AdSystem>();
    ASSERT_NE(system, nullptr);
    auto* interstitials = system->GetManager<AdInterstitialManager>();
    ASSERT_NE(interstitials, nullptr);
    interstitials->Init(3);
    interstitials->Add(
        std::make_unique<EngineAdsInterstitial>(EngineAdsData{.m_gameIdAndroid = "game", .m_showOrder = 1}));
    t.StepSeconds(1.f);

    StandInAdHost& host = StandInAdHost::Get();
    // The check at the top of each round runs after 0, 1, 2 and 3 counted changes and must find no
    // ad; with Init(3) the fourth AddInterval brings it up. Odd rounds load room_b and even ones
    // room_a, so, starting from room_a, each load really goes to the other room.
    for (int change = 1; change <= 4; ++change) {
        EXPECT_FALSE(host.IsShowing()) << "scene change " << change;
        t.World().Scenes().LoadScene(change % 2 ? "room_b" : "room_a");
        t.Step();
        interstitials->AddInterval();
    }
    ASSERT_TRUE(host.IsShowing());
    EXPECT_EQ(host.ShowingNetwork(), Sdk::EngineAds::kNetwork);
    t.StepSeconds(StandInAdHost::kCloseAfter + 0.2f);
    ASSERT_TRUE(host.CloseButton()->ActiveInHierarchy());
    // The message after << is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(t.Log().Errors().empty()) << t.Log().Errors().front();

    const fs::path shot = fs::path(t.DataDir()) / "interstitial.png";
    ASSERT_TRUE(renderer->SavePng(t.World(), shot.string()));
    if (const char* keep = std::getenv("BRISOLEN_SHOTS_DIR"))
        fs::copy_file(shot, fs::path(keep) / "stand_in_interstitial.png", fs::copy_options::overwrite_existing);
    // Tapping the close button brings the room back.
    t.Tap(host.CloseButton()->GetRect());
    EXPECT_FALSE(host.IsShowing());
    // renderer was declared after t and is therefore destroyed first; clearing the pointer here
    // keeps the world from holding a dead renderer while it shuts down.
    t.World().SetRenderer(nullptr);
}

}  // namespace
