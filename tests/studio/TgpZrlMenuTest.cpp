// The home's menu scene on the shipped content: each of its buttons does its one thing.
#include "studio/TgpZrlMenu.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "core/BrisEngine.h"
#include "monetization/ParentalGate.h"
#include "platform/PersistentData.h"
#include "platform/SceneObject.h"
#include "scene/SceneFile.h"
#include "studio/TgpZrlLocale.h"
#include "studio/TgpZrlSystem.h"
#include "support/TestWorld.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/persistence/GamePersisters.h"
#include "zarlo/persistence/ZrlPersister.h"

namespace fs = std::filesystem;
using Platform::SceneObject;

namespace {

// One launch of the game on the shipped content, standing in the menu, with its saves in the given
// folder. Destroying it is the quit, which saves; another Menu on the same folder is the next
// launch and starts from what was saved.
struct Menu {
    Testing::TestWorld t;
    explicit Menu(const std::string& data) : t({.contentRoot = BRISOLEN_SOURCE_DIR "/content", .dataFolder = data}) {
        Brisolen::Scene::Install(t.World());
        t.World().Scenes().LoadBuildList(t.ContentRoot());
        EXPECT_TRUE(t.World().LoadSceneNow("menu"));
        t.StepSeconds(0.5f);
    }
    // The part before the first slash names a root object, the rest is looked up below it:
    // "Canvas/Sound/OffMark" asks the root Canvas for "Sound/OffMark". The active scene is
    // searched before the kept objects, and the first root of that name decides. A path needs its
    // slash; a root alone cannot be asked for.
    SceneObject* Find(const std::string& path) {
        const auto slash = path.find('/');
        const std::string root = path.substr(0, slash);
        for (auto* list : {&t.World().Scenes().ActiveScene(), &t.World().Scenes().Kept()})
            for (auto& o : list->Objects())
                if (o->Name() == root) return o->Find(path.substr(slash + 1));
        return nullptr;
    }
    // ASSERT_NE leaves only this helper when the object is missing: the failure is recorded, but
    // the calling test runs on. The time stepped afterwards lets the game act on the tap before
    // the caller looks at the result.
    void Tap(const std::string& path) {
        SceneObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        t.Tap(o->GetRect());
        t.StepSeconds(0.3f);
    }
    Tanglepod::Zarlo::TgpZrlSystem* Studio() {
        return Brisolen::Core::BrisEngine::Instance()->GetSystem<Tanglepod::Zarlo::TgpZrlSystem>();
    }
    Tanglepod::Zarlo::TgpZrlLocale* Panel() {
        return Brisolen::Core::BrisEngine::Instance()->GetSystem<Tanglepod::Zarlo::TgpZrlLocale>();
    }
};

// data is initialised from folder, so folder has to stay declared first. The folder belongs to the
// fixture and so outlives each Menu that a test body creates on it.
struct MenuTest : ::testing::Test {
    Testing::TempFolder folder{"menu-data"};
    const std::string& data = folder.Path();
};

// Each condition has to be false before the tap and true after it, so a button cannot pass on a
// state that was there already.
TEST_F(MenuTest, EachButtonDoesItsThing) {
    struct Case {
        const char* button;
        std::function<bool(Menu&)> done;
    };
    const Case cases[] = {
        {"Canvas/Sound",
         [](Menu& m) {
             // The other switch's mark is checked too, so that a button wired to both switches, or
             // to the wrong one, fails.
             return !m.Studio()->IsSoundOn() && m.Find("Canvas/Sound/OffMark")->Active() &&
                    !m.Find("Canvas/Music/OffMark")->Active();
         }},
        {"Canvas/Music",
         [](Menu& m) {
             return !m.Studio()->IsBGMOn() && m.Find("Canvas/Music/OffMark")->Active() &&
                    !m.Find("Canvas/Sound/OffMark")->Active();
         }},
        {"Canvas/Language", [](Menu& m) { return m.Panel()->Owner()->ActiveInHierarchy(); }},
        {"Canvas/CreditsButton", [](Menu& m) { return m.Find("Canvas/Credits")->ActiveInHierarchy(); }},
        {"Canvas/MoreGames",
         [](Menu& m) {
             // The tap may only raise the gate's question; no address may be opened before it is
             // answered.
             auto* gate = Brisolen::Monetization::ParentalGate::Find();
             return gate && gate->IsAsking() && m.t.World().OpenedUrls().empty();
         }},
        {"Canvas/House",
         [](Menu& m) { return m.t.World().Scenes().ActiveSceneName() == m.t.World().Scenes().BuildList()[1]; }},
        {"Canvas/StartOverButton",
         [](Menu& m) {
             auto* gate = Brisolen::Monetization::ParentalGate::Find();
             return gate && gate->IsAsking() && !m.Find("Canvas/StartOver")->Active();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        {
            Menu m(data);
            EXPECT_FALSE(c.done(m)) << "before the tap";
            m.Tap(c.button);
            EXPECT_TRUE(c.done(m));
            EXPECT_TRUE(m.t.Log().Errors().empty()) << m.t.Log().Errors().front();
        }  // the world and its saves are done before the next one starts afresh
        // Settings outlive a launch: with the folder left as it was, the sound turned off by the
        // first case would still show its mark in the Music case and fail it. remove_all deletes
        // the folder itself as well, so it is created again.
        fs::remove_all(data);
        fs::create_directories(data);
    }
}

TEST_F(MenuTest, APickedLanguageClosesThePanelAndTheSwitchesAndLanguageStartTheNextLaunch) {
    {
        Menu first(data);
        first.Tap("Canvas/Music");
        first.Tap("Canvas/Language");
        first.Tap("Engine/LanguagePanel/Panel/Languages/Lang_ar");
        EXPECT_EQ(first.Panel()->Lang(), "ar");
        EXPECT_FALSE(first.Panel()->Owner()->Active());
        first.Tap("Canvas/CreditsButton");
        first.Tap("Canvas/Credits/Panel/Close");
        EXPECT_FALSE(first.Find("Canvas/Credits")->Active());
    }
    // Nothing is tapped in this second launch, so whatever differs from a first start was read
    // from the saves. The sound, never switched, must still be on.
    Menu again(data);
    EXPECT_EQ(again.Panel()->Lang(), "ar");
    EXPECT_FALSE(again.Studio()->IsBGMOn());
    EXPECT_TRUE(again.Studio()->IsSoundOn());
    EXPECT_TRUE(again.Find("Canvas/Music/OffMark")->Active());
    EXPECT_FALSE(again.Find("Canvas/Sound/OffMark")->Active());
}

TEST_F(MenuTest, ThePrivacyPolicyOpensFromTheCreditsThroughTheGate) {
    Menu m(data);
    m.Tap("Canvas/CreditsButton");
    m.Tap("Canvas/Credits/Panel/Privacy");
    auto* gate = Brisolen::Monetization::ParentalGate::Find();
    ASSERT_TRUE(gate && gate->IsAsking());
    EXPECT_TRUE(m.t.World().OpenedUrls().empty());
    // The answer is typed one key at a time: 42 would be Key_4, then Key_2, and Key_ok below hands
    // it in.
    for (char digit : std::to_string(gate->Answer())) m.Tap("ParentalGate/Panel/Keys/Key_" + std::string(1, digit));
    m.Tap("ParentalGate/Panel/Keys/Key_ok");
    ASSERT_EQ(m.t.World().OpenedUrls().size(), 1u);
    EXPECT_NE(m.t.World().OpenedUrls()[0].find("privacy"), std::string::npos) << m.t.World().OpenedUrls()[0];
    EXPECT_TRUE(m.t.Log().Errors().empty()) << m.t.Log().Errors().front();
}

TEST_F(MenuTest, InArabicTheStartOverPanelReadsFromTheRight) {
    Menu m(data);
    // Looks the object up and reads its position anew at each call, so the same expression gives
    // the place before and after a change of language.
    auto x = [&m](const std::string& path) {
        return m.Find("Canvas/StartOver/Panel/" + path)->GetRect()->AnchoredPosition().x;
    };
    const float yes = x("Yes"), picture = x("Yes/Picture");
    // Both offsets must differ from zero, or the mirrored checks below would hold without anything
    // having moved.
    ASSERT_GT(yes, 0.f);
    ASSERT_LT(picture, 0.f);  // left of its label
    m.Tap("Canvas/Language");
    m.Tap("Engine/LanguagePanel/Panel/Languages/Lang_ar");
    EXPECT_EQ(x("Yes"), -yes);
    EXPECT_EQ(x("Yes/Picture"), -picture);
    m.Tap("Canvas/Language");
    m.Tap("Engine/LanguagePanel/Panel/Languages/Lang_en");
    // Going back must give exactly the starting values, which a flip that is applied twice or left
    // in place would not.
    EXPECT_EQ(x("Yes"), yes);
    EXPECT_EQ(x("Yes/Picture"), picture);
}

TEST_F(MenuTest, TheDarkAroundAnOpenPanelTakesTapsWithoutStartingTheGame) {
    Menu m(data);
    const Platform::Vector2 corner{20.f, 20.f};  // screen pixels, outside every panel
    m.Tap("Canvas/CreditsButton");
    // Taps a point instead of an object, so it goes past Menu::Tap and the time has to be stepped
    // by hand.
    m.t.Tap(corner);
    m.t.StepSeconds(0.3f);
    EXPECT_EQ(m.t.World().Scenes().ActiveSceneName(), "menu");
    EXPECT_TRUE(m.Find("Canvas/Credits")->ActiveInHierarchy());
    m.Tap("Canvas/Credits/Panel/Close");
    // Shown directly rather than through the gate, since only the panel's hold on taps matters
    // here.
    m.Find("Canvas/StartOver")->SetActive(true);
    m.t.Tap(corner);
    m.t.StepSeconds(0.3f);
    EXPECT_EQ(m.t.World().Scenes().ActiveSceneName(), "menu");
}

// A home that has been played: two rooms and both records in the play state, a picture's
// colour and the way back to the map in the home's own save; French with the effects off.
constexpr const char* kPlayedState =
    R"({"m_language":"fr","m_soundVolume":0.0,"m_bgmVolume":1.0,"m_sceneData":[)"
    R"({"m_sceneId":"kitchen","m_saveables":[{"id":"Cup","kv":[{"k":"x","v":"321"},{"k":"y","v":"-123"},{"k":"parent","v":""}]}]},)"
    R"({"m_sceneId":"garden","m_saveables":[{"id":"Apple1","kv":[{"k":"parent","v":"Basket"}]}]}],)"
    R"("m_records":{"id":"rec","kv":[{"k":"visits","v":"3"}]},"m_processedRecords":{"id":"processed_rec","kv":[{"k":"visits","v":"3"}]}})";
constexpr const char* kPlayedHome =
    R"({"m_canvas":[{"name":"HousePicture","color":"ev_paint_blue"}],"m_backToMap":true})";

// Every write of every data folder takes a while, so that a save handed over just before is
// still queued when the next thing happens. Nothing here waits on the clock.
struct SlowDisk {
    // The hook is static and not tied to one Menu, so the destructor has to remove it, or the
    // writes of later tests would be slowed as well.
    SlowDisk() {
        Platform::PersistentData::SetStepHook(
            [](Platform::WriteStep) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
    }
    ~SlowDisk() { Platform::PersistentData::SetStepHook(nullptr); }
};

// While this lives, writes fail with ENOSPC, the error whose text "No space left on device" is
// looked for in the log. Setting 0 ends the failures, so its scope marks exactly which writes
// fail.
struct FullDisk {
    FullDisk() { Platform::PersistentData::FailWritesWith(ENOSPC); }
    ~FullDisk() { Platform::PersistentData::FailWritesWith(0); }
};

// The base fixture is built first, so the folder exists when the saves are put into it, and they
// are there before a test creates its first Menu. Each stream is a temporary that closes, and so
// flushes, at the end of its statement.
struct StartOverTest : MenuTest {
    StartOverTest() {
        std::ofstream(data + "/zrldata.txt") << kPlayedState;
        std::ofstream(data + "/nestwick.txt") << kPlayedHome;
    }
    // A file that does not exist reads as an empty string, so HoldsPlay is false for a backup that
    // was never made.
    std::string File(const std::string& name) const {
        std::ifstream in(data + "/" + name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // One trace of the seeded play is enough for true. m_backToMap counts only together with its
    // value true, so a file that holds it as false is not taken for played.
    static bool HoldsPlay(const std::string& file) {
        for (const char* played : {"kitchen", "garden", "visits", "HousePicture", "\"m_backToMap\":true"})
            if (file.find(played) != std::string::npos) return true;
        return false;
    }
    // Opens the gate from the start-over button and answers it with answer (the right one
    // when none is given).
    static void AnswerGate(Menu& m, std::optional<int> answer = std::nullopt) {
        // The button is tapped on each call, so the gate has to open anew every time; a gate that
        // stays shut fails the assertion below.
        m.Tap("Canvas/StartOverButton");
        auto* gate = Brisolen::Monetization::ParentalGate::Find();
        ASSERT_TRUE(gate && gate->IsAsking());
        for (char digit : std::to_string(answer.value_or(gate->Answer())))
            m.Tap("ParentalGate/Panel/Keys/Key_" + std::string(1, digit));
        m.Tap("ParentalGate/Panel/Keys/Key_ok");
    }
    static Brisolen::Zarlo::ZrlPersister& Play(Menu& m) { return *m.Studio()->Persister(); }
    // Enters the room and leaves it through the game, which saves it; back in the menu.
    static void Visit(Menu& m, const std::string& room) {
        ASSERT_TRUE(m.t.World().LoadSceneNow(room));
        m.t.StepSeconds(0.3f);
        Brisolen::Zarlo::ZrlGameController* gc = nullptr;
        for (auto& o : m.t.World().Scenes().ActiveScene().Objects())
            if (!gc) gc = o->GetComponentInDescendants<Brisolen::Zarlo::ZrlGameController>(false);
        ASSERT_NE(gc, nullptr) << room;
        // Leaving through the controller is what saves the room; loading the menu directly would
        // not go through it.
        gc->ToScene("menu");
        m.t.StepSeconds(0.5f);
    }
    // The room's saved record of the object, as "k=v;" pairs.
    static std::string Saved(Menu& m, const std::string& room, const std::string& object) {
        // Stays empty when the room or the object has no record, so callers can tell "never saved"
        // from a record. An empty value still shows its key, as in "parent=;".
        std::string out;
        for (const auto& scene : Play(m).Data().m_sceneData)
            if (scene.m_sceneId == room)
                for (const auto& record : scene.m_saveables)
                    if (record->id == object)
                        for (const auto& kv : record->kv) out += kv.k + "=" + kv.v + ";";
        return out;
    }
};

// The cases share one data folder that is not reset between them, so each later case also relies
// on the earlier ones having left both rooms in the saves.
TEST_F(StartOverTest, AGateRefusedOrClosedOrASecondNoErasesNothing) {
    struct Case {
        const char* what;
        std::function<void(Menu&)> act;
    };
    const Case cases[] = {
        {"the gate closed",
         [](Menu& m) {
             m.Tap("Canvas/StartOverButton");
             m.Tap("ParentalGate/Close");
         }},
        // 1 is never the product of two numbers from 2 to 9.
        {"a wrong answer", [](Menu& m) { AnswerGate(m, 1); }},
        {"the gate locked after three wrong answers",
         [](Menu& m) {
             // Each of the kMaxWrong rounds must still find the gate asking, as AnswerGate asserts
             // it; only the tap after the last of them is refused.
             for (int i = 0; i < Brisolen::Monetization::ParentalGate::kMaxWrong; ++i) AnswerGate(m, 1);
             m.Tap("Canvas/StartOverButton");
             EXPECT_FALSE(Brisolen::Monetization::ParentalGate::Find()->IsAsking());
         }},
        {"the second question answered no",
         [](Menu& m) {
             AnswerGate(m);
             EXPECT_TRUE(m.Find("Canvas/StartOver")->ActiveInHierarchy());
             m.Tap("Canvas/StartOver/Panel/No");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Menu m(data);
            c.act(m);
            EXPECT_FALSE(m.Find("Canvas/StartOver")->Active());
            EXPECT_EQ(Play(m).Data().m_sceneData.size(), 2u);
            EXPECT_FALSE(m.t.Log().Contains("Started over"));
            EXPECT_TRUE(m.t.Log().Errors().empty()) << m.t.Log().Errors().front();
        }  // the quit saves what the menu holds
        // Read only after the Menu is gone, so that the writes made on quitting are included.
        EXPECT_TRUE(HoldsPlay(File("zrldata.txt"))) << File("zrldata.txt");
        EXPECT_TRUE(HoldsPlay(File("nestwick.txt"))) << File("nestwick.txt");
    }
}

TEST_F(StartOverTest, ConfirmedItErasesThePlayOfEveryRoomKeepsTheSettingsAndRoomsStartAsNew) {
    // What a first visit of the kitchen saves of its cup, on a data folder never played.
    std::string firstVisit;
    {
        const std::string fresh = Testing::MakeTempFolder("menu-fresh");
        {
            Menu m(fresh);
            Visit(m, "kitchen");
            firstVisit = Saved(m, "kitchen", "Cup");
        }
        fs::remove_all(fresh);
    }
    // An empty record here would make the last comparison of this test pass for a kitchen that
    // saves nothing.
    ASSERT_NE(firstVisit, "");
    std::map<std::string, std::string> notPlay;
    {
        Menu m(data);
        Visit(m, "kitchen");
        // x, y and the empty parent come from kPlayedState, while at_root and order were added by
        // the save on leaving. The old play is therefore live in the running game, not just lying
        // in a file, when it is erased.
        EXPECT_EQ(Saved(m, "kitchen", "Cup"), "x=321;y=-123;parent=;at_root=1;order=3;");
        AnswerGate(m);
        ASSERT_TRUE(m.Find("Canvas/StartOver")->ActiveInHierarchy());
        // Taken before the erase, to show that it leaves these files as they were. One that does
        // not exist is kept as "" and must still read so afterwards.
        for (const char* file : {"privacypolicy.txt", "ratedata.txt", "crosspromo.txt"}) notPlay[file] = File(file);
        {
            // With writes slowed, the save from SetBGMOn is still waiting when Yes is tapped. If
            // it reached the disk after the erase, it would bring the old rooms back.
            SlowDisk slow;
            m.Studio()->SetBGMOn(false);  // a save of the old play, handed over just before
            m.Tap("Canvas/StartOver/Panel/Yes");
        }
        EXPECT_TRUE(m.t.Log().Contains("Started over: the play state and 2 rooms erased"));
        EXPECT_FALSE(m.Find("Canvas/StartOver")->Active());
        EXPECT_TRUE(m.Find("Canvas/StartOverDone")->ActiveInHierarchy()) << "the grown-up is told it is done";
        // The message has to go away by itself, without a tap.
        m.t.StepSeconds(3.5f);
        EXPECT_FALSE(m.Find("Canvas/StartOverDone")->Active());
        EXPECT_TRUE(Play(m).Data().m_sceneData.empty());
        // Neither the files nor the backups read when a file is damaged hold the old play.
        for (const char* file : {"zrldata.txt", "zrldata.txt.bak", "nestwick.txt", "nestwick.txt.bak"})
            EXPECT_FALSE(HoldsPlay(File(file))) << file << ": " << File(file);
        for (const auto& [file, text] : notPlay) EXPECT_EQ(File(file), text) << file;
        EXPECT_TRUE(m.t.Log().Errors().empty()) << m.t.Log().Errors().front();
    }
    // The Menu above has quit and saved by now, so this also shows that quitting does not write
    // the old play back.
    Menu again(data);
    EXPECT_TRUE(Play(again).Data().m_sceneData.empty());
    EXPECT_EQ(again.Panel()->Lang(), "fr");
    EXPECT_FALSE(again.Studio()->IsSoundOn());
    // kPlayedState has m_bgmVolume at 1.0, so the music is off only through the SetBGMOn(false)
    // made just before the erase: the last setting survives although the play saved along with it
    // does not.
    EXPECT_FALSE(again.Studio()->IsBGMOn());
    Visit(again, "kitchen");
    EXPECT_EQ(Saved(again, "kitchen", "Cup"), firstVisit);
    EXPECT_TRUE(again.t.Log().Errors().empty()) << again.t.Log().Errors().front();
}

TEST_F(StartOverTest, AnEraseThatCannotBeWrittenIsReportedNotShownAsDoneAndCanBeTriedAgain) {
    Menu m(data);
    AnswerGate(m);
    {
        // Covers just this tap, so the attempt further down can write again.
        FullDisk full;
        m.Tap("Canvas/StartOver/Panel/Yes");
    }
    EXPECT_TRUE(m.Find("Canvas/StartOver")->ActiveInHierarchy());
    EXPECT_TRUE(m.Find("Canvas/StartOver/Panel/Failed")->ActiveInHierarchy());
    EXPECT_FALSE(m.Find("Canvas/StartOverDone")->Active());
    EXPECT_TRUE(m.t.Log().Contains("No space left on device"));
    EXPECT_TRUE(m.t.Log().Contains("Start over failed"));
    EXPECT_FALSE(m.t.Log().Contains("Started over"));
    EXPECT_TRUE(HoldsPlay(File("zrldata.txt")));

    // Tapped without answering the gate again, since the panel has stayed open.
    m.Tap("Canvas/StartOver/Panel/Yes");
    // Still 2 rooms: the failed attempt must not have dropped kitchen and garden from the state in
    // memory.
    EXPECT_TRUE(m.t.Log().Contains("Started over: the play state and 2 rooms erased"));
    EXPECT_FALSE(m.Find("Canvas/StartOver")->Active());
    // The Menu is still running here, so the erase itself must have reached the disk, without help
    // from the save on quitting.
    EXPECT_FALSE(HoldsPlay(File("zrldata.txt")));
}

}  // namespace
