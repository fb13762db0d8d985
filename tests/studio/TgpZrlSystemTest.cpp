/*
 * Runs the studio system inside a complete headless engine and checks what a player would notice:
 * which music sounds, when an ad shows, what a restart keeps and which language the prompts speak.
 * Most cases build a Studio, which writes small prefabs and three scenes into a test world, loads
 * one and looks up the system that the engine made; they then change scenes with Go and ask
 * Playing about clips. A restart is a second Studio on the data folder the first one used. The
 * last two cases start the shipped content instead. Engine and ad host are both reached through
 * static accessors, so a case keeps one world alive at a time.
 */
#include "studio/TgpZrlSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "audio/SfxManager.h"
#include "core/BrisEngine.h"
#include "monetization/AdInterstitialManager.h"
#include "monetization/AdSystem.h"
#include "monetization/PrivacyPolicyManager.h"
#include "monetization/RateGameManager.h"
#include "monetization/sdk/StandInAds.h"
#include "platform/Graphic.h"
#include "scene/SceneFile.h"
#include "studio/TgpZrlBannerToggle.h"
#include "studio/TgpZrlLocale.h"
#include "studio/TgpZrlMenu.h"
#include "support/TestWorld.h"
#include "zarlo/persistence/ZrlPersister.h"

namespace fs = std::filesystem;
using Brisolen::Monetization::Sdk::StandInAdHost;
using Tanglepod::Zarlo::TgpZrlSystem;

namespace {

// An engine with the studio system (its designer data given per test), sound, languages, ads
// and the rate prompt; scene 0 is the menu, scenes 1 and 2 are rooms.
struct Studio {
    Testing::TestWorld t;
    TgpZrlSystem* system = nullptr;

    // runAdsOn: the run's ads switch (the game's --no-ads turns it off); first: the scene the
    // game starts in (--scene).
    Studio(const std::string& data, const std::string& studioFields = "", bool runAdsOn = true,
           const char* first = "menu")
        : t({.moreContentRoots = {BRISOLEN_SOURCE_DIR "/content"},
             .dataFolder = data,
             .seed = 9,
             .ratePrompt = true,
             .adsOn = runAdsOn}) {
        Brisolen::Scene::Install(t.World());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // any scene loads.
        std::ofstream(fs::path(data) / "privacypolicy.txt") << R"({"m_firstStart":false})";
        t.WriteContent("prefabs/test/persisters.prefab.json", R"({"name": "Persisters",
            "components": [{"type": "GamePersisters"}, {"type": "ZrlPersister"}],
            "children": [{"name": "Rate", "components": [{"type": "RatePersister"}]}]})");
        // studioFields is spliced in right after the type, so when not empty it has to begin with
        // a comma: ', "m_adsOn": true' gives {"type": "TgpZrlSystem", "m_adsOn": true}.
        t.WriteContent("prefabs/test/studio.prefab.json",
                       R"({"name": "Studio", "components": [{"type": "TgpZrlSystem")" + studioFields + "}]}");
        t.WriteContent("prefabs/test/locale.prefab.json",
                       R"({"name": "Languages", "components": [{"type": "TgpZrlLocale",
            "m_languages": [{"m_code": "en"}, {"m_code": "ar"}]}],
            "children": [{"name": "Arabic", "components": [{"type": "Image"}, {"type": "PromptButton", "m_action": "ar"}]}]})");
        // Every scene carries the same engine object, so a case can start in any of them and still
        // get all the systems.
        const std::string scene = R"({"name": "%", "objects": [{"name": "Engine", "components": [
            {"type": "Canvas", "drawOrder": 10000}, {"type": "CanvasScaler", "referenceResolution": [1920, 1080]},
            {"type": "BrisEngine", "m_systemTemplates": [{"prefab": "prefabs/test/persisters"}, {"prefab": "prefabs/test/studio"},
              {"prefab": "prefabs/systems/audio_system"}, {"prefab": "prefabs/test/locale"}, {"prefab": "prefabs/systems/ads_system"},
              {"prefab": "prefabs/prompts/rate_prompt"}]}]}]})";
        for (const char* name : {"menu", "room_a", "room_b"}) {
            std::string s = scene;
            // Only the first '%' is replaced, which is the scene's name; the template must not
            // gain an earlier one.
            s.replace(s.find('%'), 1, name);
            t.WriteContent(std::string("scenes/") + name + ".scene.json", s);
        }
        t.World().Scenes().SetBuildList({"menu", "room_a", "room_b"});
        t.World().LoadSceneNow(first);
        t.Step();
        // The engine comes with the loaded scene, so this lookup has to follow LoadSceneNow.
        system = Brisolen::Core::BrisEngine::Instance()->GetSystem<TgpZrlSystem>();
    }
    // LoadScene only asks for the change; the frames that follow carry it out, so checks belong
    // after Go returns.
    void Go(const char* scene) {
        t.World().Scenes().LoadScene(scene);
        t.StepSeconds(0.2f);
    }
    bool Playing(const char* clip) { return system->Sfx()->IsSoundPlaying(clip); }
};

// Each test gets its own fixture and so its own folder, which outlives every Studio made in the
// test body. data is initialised from folder and has to stay declared after it.
struct StudioTest : ::testing::Test {
    Testing::TempFolder folder{"studio-data"};
    const std::string& data = folder.Path();
};

TEST_F(StudioTest, TheMusicSwapsBetweenTheMenuAndTheRoomsAndGoesOnBetweenRooms) {
    Studio s(data);
    ASSERT_NE(s.system, nullptr);
    // Both clips are checked around a swap: a start of the new one that left the old one sounding
    // would pass a single check.
    EXPECT_TRUE(s.Playing("background_menu"));
    EXPECT_FALSE(s.Playing("background"));
    s.Go("room_a");
    EXPECT_FALSE(s.Playing("background_menu"));
    EXPECT_TRUE(s.Playing("background"));
    EXPECT_EQ(s.system->GetCurrentBGM(), "background");
    s.Go("room_b");
    EXPECT_TRUE(s.Playing("background"));
    s.Go("menu");
    EXPECT_TRUE(s.Playing("background_menu"));
    EXPECT_FALSE(s.Playing("background"));
}

TEST_F(StudioTest, StartingInARoomPlaysItsMusicOnce) {
    Studio s(data, "", true, "room_a");
    s.t.StepSeconds(0.2f);
    int players = 0;
    // Playing can't tell one player from two, so this adds 1 for each source that holds the clip;
    // a second start of the room's music would make it 2.
    for (const Brisolen::Audio::CSound* p : s.system->Sfx()->m_sources) players += p->GetAudioName() == "background";
    EXPECT_EQ(players, 1);
}

TEST_F(StudioTest, WithAdsOffNoNetworkIsMadeTheBannerStaysAwayAndNothingIsCounted) {
    // The run allows ads here (runAdsOn defaults to true); it is the designer data, without
    // m_adsOn, that leaves them off. TheRunsAdsSwitchWinsOverTheDesignerData covers the opposite
    // pairing.
    Studio s(data);
    auto* ads = Brisolen::Core::BrisEngine::Instance()
                    ->GetSystem<Brisolen::Monetization::AdSystem>()
                    ->GetManager<Brisolen::Monetization::AdInterstitialManager>();
    EXPECT_FALSE(ads->HasInitialized());
    s.system->ShowBanner(true);
    // The request is still logged with ads off, so the log shows that the call arrived and the
    // host shows that nothing came of it.
    EXPECT_TRUE(s.t.Log().Contains("********** KIDOZ show banner"));
    EXPECT_FALSE(StandInAdHost::Get().IsBannerShowing());
    // With ads on, the start and three of these changes would make the four counts that bring an
    // ad, so five changes go past that point.
    for (const char* scene : {"room_a", "room_b", "room_a", "room_b", "room_a"}) s.Go(scene);
    EXPECT_FALSE(StandInAdHost::Get().IsShowing());
}

TEST_F(StudioTest, WithAdsOnTheFourthCountedChangeShowsAnAdButNotAtTheChangeThatAskedForTheRatePrompt) {
    // AppLovin has the lower m_showOrder, yet the log line below says it is not used, which leaves
    // the engine ads entry to supply the ad at the end.
    const std::string fields =
        R"(, "m_adsOn": true, "m_interstitialEngineAds": {"m_gameIdAndroid": "g", "m_showOrder": 1, "m_shouldLoad": true},
        "m_interstitialAppLovin": {"m_unitId": "k", "m_showOrder": 0, "m_shouldLoad": true})";
    Studio s(data, fields);
    EXPECT_TRUE(s.t.Log().Contains("AppLovin is not used in a child-directed app"));
    auto* rate = Brisolen::Core::BrisEngine::Instance()->GetSystem<RateGameSystem::RateGameManager>();
    s.t.StepSeconds(1.f);
    // The start counts once for each; two changes make it three counted changes, and the rate
    // prompt is made due for the next one.
    s.Go("room_a");
    s.Go("room_b");
    while (!rate->IsExceedCounter()) rate->AddCount();
    // The loop above fills the rate counter up to whatever limit the manager holds, so the case
    // doesn't depend on that number. The ad count stays at 3 across this change.
    s.Go("room_a");  // would be the 4th counted change, but it shows the rate prompt instead
    EXPECT_FALSE(StandInAdHost::Get().IsShowing());
    s.Go("room_b");  // the 4th counted change
    EXPECT_TRUE(StandInAdHost::Get().IsShowing());
}

TEST_F(StudioTest, SavedVolumesApplyFromTheStartAndTheSwitchesAndLanguageAreKeptAcrossARestart) {
    {
        // The inner block ends this world before the next Studio is built on the same folder; the
        // second start then has only the files to go by.
        Studio first(data);
        first.system->SetSoundOn(false);
        EXPECT_FALSE(first.system->IsSoundOn());
        EXPECT_TRUE(first.system->IsBGMOn());
        auto* panel = Brisolen::Core::BrisEngine::Instance()->GetSystem<Tanglepod::Zarlo::TgpZrlLocale>();
        panel->Show(true);
        // The panel gets a frame after being shown, before its button's rect is used as the place
        // to tap.
        first.t.Step();
        // The tap lands on the child whose PromptButton carries the action "ar"; it has to both
        // choose the language and close the panel.
        first.t.Tap(panel->Owner()->Find("Arabic")->GetRect());
        EXPECT_EQ(panel->Lang(), "ar");
        EXPECT_FALSE(panel->Owner()->Active());
    }
    Studio again(data);
    EXPECT_FALSE(again.system->IsSoundOn());
    EXPECT_TRUE(again.system->IsBGMOn());
    // Sound is off but the music still plays: the two switches are stored and applied separately.
    EXPECT_TRUE(again.Playing("background_menu"));
    EXPECT_EQ(Brisolen::Core::BrisEngine::Instance()->GetSystem<Tanglepod::Zarlo::TgpZrlLocale>()->Lang(), "ar");
}

}  // namespace

namespace {

TEST_F(StudioTest, TheMenuStopsItsOpeningSoundOnPlayAndEachSwitchShowsItsOwnMark) {
    Studio s(data);
    Platform::SceneObject* menuObj = s.t.World().CreateObject("Menu");
    auto* menu = menuObj->AddComponent<Tanglepod::Zarlo::TgpZrlMenu>();
    // No prefab fills this menu, so its fields are set by hand, before StartSceneController uses
    // them.
    menu->m_openingSfx = "ding";
    menu->m_defaultPlayScene = "room_a";
    menu->m_soundOffBtn = s.t.World().CreateObject("SoundOff", menuObj);
    menu->m_musicOffBtn = s.t.World().CreateObject("MusicOff", menuObj);
    // Switched off before the menu starts, so the marks must be set from the state found at the
    // start and not only by a toggle.
    s.system->SetBGMOn(false);
    menu->StartSceneController(nullptr);
    EXPECT_TRUE(menu->m_musicOffBtn->Active());
    EXPECT_FALSE(menu->m_soundOffBtn->Active());
    // Two toggles bring the sound back to on, so its mark must be hidden again while the music's
    // mark is left alone.
    menu->ToggleSound();
    menu->ToggleSound();
    EXPECT_FALSE(menu->m_soundOffBtn->Active());
    EXPECT_TRUE(menu->m_musicOffBtn->Active());  // the music is still off
    menu->ToGame();                              // the opening sound still waits out its delay
    s.t.StepSeconds(0.5f);
    EXPECT_FALSE(s.Playing("ding"));
    EXPECT_EQ(s.t.World().Scenes().ActiveSceneName(), "room_a");
}

TEST_F(StudioTest, SilencingKeepsTheMusicAndTheSparedClipsAndStopsTheRestEvenWaitingOnes) {
    Studio s(data);
    s.Go("room_a");
    auto* sfx = s.system->Sfx();
    sfx->PlaySound("tap", -1, 0.f, false);
    sfx->PlaySound("pop", -1, 0.f, false);
    sfx->PlaySound("ding", 1, 5.f, false);  // still waiting
    s.t.Step();
    ASSERT_TRUE(s.Playing("pop"));
    // The component lives on the stack without an owner object, so it is initialised with null
    // pointers and handed its event directly.
    Tanglepod::Zarlo::TgpZrlStopAllSfx stop;
    stop.m_onStopAllSfx.m_eventId = "ev_quiet";
    stop.m_isFiltered = true;
    stop.m_filteredSounds = {"pop"};
    stop.InitComponent(nullptr, nullptr);
    // The event id has to equal m_eventId above; the true result confirms that the event was taken
    // before the silence is judged.
    ASSERT_TRUE(stop.OnReceiveEvent(Brisolen::Zarlo::BaseSenderEv("ev_quiet"), Brisolen::Zarlo::EventScope::Internal));
    // Six seconds run past the 5 s wait of "ding", so a start still left in the queue would have
    // come due.
    s.t.StepSeconds(6.f);
    // "background" is not in m_filteredSounds; it is spared for being the music, while "pop" is
    // spared by the list.
    EXPECT_TRUE(s.Playing("background"));
    EXPECT_TRUE(s.Playing("pop"));
    EXPECT_FALSE(s.Playing("tap"));
    EXPECT_FALSE(s.Playing("ding"));
}

}  // namespace

namespace {

TEST_F(StudioTest, TheRunsAdsSwitchWinsOverTheDesignerData) {
    // The designer data turns ads on and gives a network to load, so the last argument alone must
    // keep ads off.
    Studio s(data, R"(, "m_adsOn": true, "m_interstitialEngineAds": {"m_gameIdAndroid": "g", "m_shouldLoad": true})",
             false);
    EXPECT_FALSE(s.system->ShouldShowAds());
    EXPECT_FALSE(Brisolen::Core::BrisEngine::Instance()
                     ->GetSystem<Brisolen::Monetization::AdSystem>()
                     ->GetManager<Brisolen::Monetization::AdInterstitialManager>()
                     ->HasInitialized());
}

}  // namespace

namespace {

// The home's own engine root, on the shipped content: the systems in their order, the privacy
// prompt only on a first launch, and the ads only when the run allows them.
TEST(HomeEngine, StartsTheStudioSystemsInOrderWithThePrivacyPromptOnlyOnAFirstLaunch) {
    struct Case {
        bool firstLaunch;
        bool adsOn;
    };
    // The two cases flip both switches together, so each check below is seen with both of its
    // outcomes.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.firstLaunch ? "first launch, ads on" : "returning player, ads off");
        Testing::TestWorld t(
            {.contentRoot = BRISOLEN_SOURCE_DIR "/content", .firstLaunch = c.firstLaunch, .adsOn = c.adsOn});
        Brisolen::Scene::Install(t.World());
        t.World().Scenes().LoadBuildList(t.ContentRoot());
        ASSERT_TRUE(t.World().LoadSceneNow("menu"));
        t.StepSeconds(2.f);  // the privacy prompt waits a second, then fades in
        auto* engine = Brisolen::Core::BrisEngine::Instance();
        ASSERT_NE(engine, nullptr);
        std::vector<std::string> systems;
        // The engine lists systems by their own interface; the cast crosses to the component side
        // to reach the owner's name.
        for (auto* s : engine->Systems()) systems.push_back(dynamic_cast<Platform::Component*>(s)->Owner()->Name());
        // Comparing whole lists checks order as well as presence, so a system added to or moved in
        // the shipped engine needs the same change here.
        EXPECT_EQ(systems, (std::vector<std::string>{"Persisters", "StudioSystem", "AudioSystem", "LanguagePanel",
                                                     "AdSystem", "CrossPromo", "RatePrompt", "PrivacyPrompt"}));
        auto* privacy = engine->GetSystem<PrivacyPolicy::PrivacyPolicyManager>();
        ASSERT_NE(privacy, nullptr);
        // The prompt's system exists on every launch; only its object's active state tells a first
        // launch from a later one.
        EXPECT_EQ(privacy->Owner()->Active(), c.firstLaunch);
        auto* studio = engine->GetSystem<TgpZrlSystem>();
        EXPECT_EQ(studio->ShouldShowAds(), c.adsOn);
        EXPECT_TRUE(t.Log().Contains("cross promo : empty json url"));
        // The streamed part runs only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(t.Log().Errors().empty()) << t.Log().Errors().front();
    }
}

// A first start speaks the system's language, kept as the choice; the prompts of the engine follow
// every change of language at once, the privacy prompt's texts included.
TEST(HomeEngine, AFirstStartSpeaksTheSystemsLanguageAndThePromptsFollowEveryChange) {
    const char* before = std::getenv("LANGUAGE");
    // Copied because setenv may invalidate the pointer from getenv; before is afterwards only
    // tested for null.
    const std::string saved = before ? before : "";
    Testing::TempFolder folder{"system-language"};
    // The variable is set before the world is made, since the language is chosen during the start.
    // The shared folder carries the choice from one start to the next.
    auto start = [&](const char* systemLanguages) {
        ::setenv("LANGUAGE", systemLanguages, 1);
        auto t = std::make_unique<Testing::TestWorld>(Testing::TestWorldOptions{
            .contentRoot = BRISOLEN_SOURCE_DIR "/content", .dataFolder = folder.Path(), .firstLaunch = true});
        Brisolen::Scene::Install(t->World());
        t->World().Scenes().LoadBuildList(t->ContentRoot());
        // EXPECT and not ASSERT: a fatal check returns without a value, which a lambda returning a
        // world can't do.
        EXPECT_TRUE(t->World().LoadSceneNow("menu"));
        t->StepSeconds(2.f);
        return t;
    };
    auto promptTexts = [] {
        std::vector<std::string> texts;
        auto* engine = Brisolen::Core::BrisEngine::Instance();
        for (auto* text : engine->GetSystem<PrivacyPolicy::PrivacyPolicyManager>()
                              ->Owner()
                              ->GetComponentsInDescendants<Platform::Text>(true))
            texts.push_back(text->text);
        return texts;
    };
    auto locale = [] { return Brisolen::Core::BrisEngine::Instance()->GetSystem<Tanglepod::Zarlo::TgpZrlLocale>(); };
    {
        // Read from the left: "ko_KR" is passed over, "de_AT.UTF-8" is reduced to "de" and taken,
        // and "fr" is never needed.
        auto t = start("ko_KR:de_AT.UTF-8:fr");  // Korean has no table: the next one is taken
        EXPECT_EQ(locale()->Lang(), "de");
        const std::vector<std::string> german = promptTexts();
        ASSERT_FALSE(german.empty());
        locale()->SetLanguage("fr");
        // One differing text is enough here; the return to German below compares them all.
        EXPECT_NE(promptTexts(), german);
        locale()->SetLanguage("de");
        EXPECT_EQ(promptTexts(), german);
    }
    {
        // The block above ended on "de", so that is the saved choice which "ru" must not replace.
        auto t = start("ru");  // a saved choice wins over the system from then on
        EXPECT_EQ(locale()->Lang(), "de");
    }
    // The environment belongs to the whole process, so later tests need it back; a variable that
    // was absent is removed, not left empty.
    if (before) ::setenv("LANGUAGE", saved.c_str(), 1);
    else ::unsetenv("LANGUAGE");
}

}  // namespace
