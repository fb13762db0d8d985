// The rooms of the home, each played by its own script over the real scene files: the room
// loads without a logged error, ends in the state it promises (the saved keys and values of its
// objects), and shows that state again after the game is started afresh on the same data
// folder and the room is entered and left once more.
//
// Each room adds its row to kRooms: the room, its script under content/scripts/rooms/, and
// what must be saved at the end as (object id, key, value). Keys followed by a component id
// (tap_idx, active, ...) carry it as the save file shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/BrisEngine.h"
#include "platform/ScriptRunner.h"
#include "scene/SceneFile.h"
#include "scene/SceneWatcher.h"
#include "studio/TgpZrlSystem.h"
#include "support/TestWorld.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/persistence/GamePersisters.h"
#include "zarlo/persistence/ZrlPersister.h"

namespace {

struct Saved {
    std::string object, key, value;
};

struct RoomRow {
    std::string room;    // the scene, also the room's id in the save
    std::string script;  // under content/scripts/
    std::vector<Saved> saved;
};

// Names the row in test output.
void PrintTo(const RoomRow& row, std::ostream* os) { *os << row.room; }

// clang-format off
const std::vector<RoomRow> kRooms = {
    {"lobby", "rooms/lobby.txt", {{"Teddy", "x", "380"}, {"Dog", "x", "-230"}, {"Cat", "tap_idx1", "0"}}},
    {"map", "rooms/map.txt", {}},
    {"kitchen", "rooms/kitchen.txt", {{"Cup", "parent", "Table"}, {"Lamp", "tap_idx0", "1"}, {"Dish", "shown0.0", "1"}, {"Dish", "shown2.0", "0"},
                                    {"Juice", "y", "142"}, {"Milk", "x", "-805"}, {"Stick", "shown3.0", "1"},
                                    {"Plate3", "y", "-443"}, {"Plate2", "parent", "PlatePile"}, {"Egg", "parent", "Fridge"},
                                    {"Egg", "collider_area", "fridge_row"}}},
    {"barn", "rooms/barn.txt", {{"Dish", "array_value2", "ev_done3"}, {"Hen", "pool_release2", "Egg2"}}},
    {"bedroom", "rooms/bedroom.txt", {{"Shirt", "array_value2", "ev_pick4"}, {"Hat", "array_key2", "ev_hat3"},
                                      {"Teddy", "parent", "Track"}, {"Abacus", "array_value2", "ev_count5"},
                                      {"Switch2", "array_value2", "ev_sw_on"}, {"Lamp", "array_value3", "ev_all_on"}}},
    {"music_room", "rooms/music_room.txt", {{"NoteRed", "parent", "Stave"}, {"NoteYellow", "parent", "Stave"},
                                            {"Easel", "array_value2", "ev_paint"}, {"Chimes", "array_value2", "ev_bells2"}}},
    {"art_room", "rooms/art_room.txt", {{"HousePicture", "array_value1", "ev_paint_blue"},
                                        {"FishPicture", "array_value1", "ev_paint_yellow"},
                                        {"StampSheet", "render_stamps0", "10,-70;110,70"}}},
    {"garden", "rooms/garden.txt", {{"Apple1", "parent", "Basket"}, {"Apple2", "parent", ""},
                                    {"Tomato1", "parent", "Basket"}, {"Tomato2", "parent", "Patch"},
                                    {"Tomato2", "collider_area", "(none)"},
                                    {"Patch", "last_tween1", "tw_grow_plant1"}}},
    {"pumpkin_house", "rooms/pumpkin_house.txt", {{"Battery1", "parent", "BatteryBox"}, {"Battery2", "parent", "BatteryBox"},
                                                  {"Battery3", "parent", "BatteryBox"}}},
    {"snow_yard", "rooms/snow_yard.txt", {{"Snowfall", "ice_falling0", "1"}, {"SnowMiddle", "parent", "SnowBase"},
                                          {"SnowHead", "parent", "SnowMiddle"}, {"Carrot", "parent", "SnowHead"},
                                          {"Hat", "parent", "SnowHead"}}},
};
// clang-format on

Brisolen::Zarlo::ZrlPersister* FindPersister() {
    auto* engine = Brisolen::Core::BrisEngine::Instance();
    auto* p = engine ? engine->GetSystem<Brisolen::Serialization::GamePersisters>() : nullptr;
    return p ? p->GetPersister<Brisolen::Zarlo::ZrlPersister>() : nullptr;
}

Brisolen::Zarlo::ZrlGameController* FindController(Platform::World& world) {
    for (auto& root : world.Scenes().ActiveScene().Objects())
        for (auto* gc : root->GetComponentsInDescendants<Brisolen::Zarlo::ZrlGameController>()) return gc;
    return nullptr;
}

// A headless world on the shipped content with a data folder that outlives it; front, when
// given, is a designer's content folder searched before the shipped one.
struct HomeWorld {
    Testing::TestWorld t;
    explicit HomeWorld(const std::string& data, const std::string& front = {}) : t(Options(data, front)) {
        Brisolen::Scene::Install(t.World());
        t.World().Scenes().LoadBuildList(t.World().GetResources().ContentRoots());
    }

    static Testing::TestWorldOptions Options(const std::string& data, const std::string& front) {
        Testing::TestWorldOptions o;
        o.contentRoot = BRISOLEN_SOURCE_DIR "/content";
        if (!front.empty()) {
            o.moreContentRoots = {o.contentRoot};
            o.contentRoot = front;
        }
        o.dataFolder = data;
        o.screenWidth = 1920;
        o.screenHeight = 1080;
        return o;
    }

    bool Enter(const std::string& room) {
        if (!t.World().LoadSceneNow(room)) return false;
        t.StepSeconds(0.3f);
        return true;
    }

    // Leaves the room as a door would (saving), for the menu.
    void Leave() {
        auto* gc = FindController(t.World());
        ASSERT_NE(gc, nullptr) << "no game controller in " << t.World().Scenes().ActiveSceneName();
        gc->ToScene("menu");
        t.StepSeconds(0.2f);
    }

    std::string Play(const std::string& scriptFile) {
        Platform::Script script;
        std::string error;
        if (!Platform::LoadScript(BRISOLEN_SOURCE_DIR "/content/scripts/" + scriptFile, script, error)) return error;
        Platform::ScriptRunner::Hooks hooks;
        hooks.step = [this] { t.Step(); };
        hooks.screenshot = [](const std::string&) { return true; };
        hooks.dt = t.Dt();
        hooks.size = [this](int w, int h, std::string&) {
            t.World().SetScreenSize(w, h);
            return true;
        };
        Platform::ScriptRunner runner(t.World(), hooks);
        return runner.Run(script, error) ? std::string() : error;
    }

    // What the save holds for (room, object, key), or "(none)".
    static std::string SavedValue(const std::string& room, const Saved& s) {
        auto* persister = FindPersister();
        if (!persister) return "(no persister)";
        for (const auto& scene : persister->Data().m_sceneData) {
            if (scene.m_sceneId != room) continue;
            for (const auto& obj : scene.m_saveables) {
                std::string v;
                if (obj && obj->id == s.object && obj->TryGetString(s.key, v)) return v;
            }
        }
        return "(none)";
    }

    void ExpectSaved(const RoomRow& row, const char* when) {
        for (const Saved& s : row.saved)
            EXPECT_EQ(SavedValue(row.room, s), s.value) << row.room << " " << when << ": " << s.object << "." << s.key;
    }

    void ExpectNoErrors(const std::string& room, const char* when) {
        for (const auto& e : t.Log().Errors()) ADD_FAILURE() << room << " " << when << ": " << e;
    }
};

class HomeRooms : public ::testing::TestWithParam<RoomRow> {
protected:
};

TEST_P(HomeRooms, ScriptEndsInThePromisedStateAndTheRoomKeepsIt) {
    const RoomRow& row = GetParam();
    const std::string data = Testing::MakeTempFolder("nestwick-home-room");
    {
        HomeWorld w(data);
        ASSERT_TRUE(w.Enter(row.room)) << row.room;
        const std::string error = w.Play(row.script);
        ASSERT_EQ(error, "");
        EXPECT_EQ(w.t.World().Scenes().ActiveSceneName(), row.room) << "the script ends in the room it plays";
        w.Leave();
        w.ExpectSaved(row, "after its script");
        w.ExpectNoErrors(row.room, "while played");
    }
    {
        HomeWorld w(data);  // a fresh start on the same data folder
        ASSERT_TRUE(w.Enter(row.room));
        w.Leave();
        w.ExpectSaved(row, "entered and left again");
        w.ExpectNoErrors(row.room, "entered again");
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

// A designer edits the room while it is played (nestwick --watch): the room is saved as through
// a door and played again from the new file, so what the child did there is still there.
class HomeRoomWatched : public ::testing::Test {
protected:
};

TEST_F(HomeRoomWatched, ARoomPlayedAgainFromAnEditedFileKeepsThePlay) {
    // A room whose script never leaves it, so only the save before the new visit keeps the play.
    const auto barn = std::find_if(kRooms.begin(), kRooms.end(), [](const RoomRow& r) { return r.room == "barn"; });
    ASSERT_NE(barn, kRooms.end());
    const RoomRow& row = *barn;
    const std::string data = Testing::MakeTempFolder("nestwick-watched-room");
    const std::string front = Testing::MakeTempFolder("nestwick-watched-content");
    {
        HomeWorld w(data, front);
        ASSERT_TRUE(w.Enter(row.room));
        ASSERT_EQ(w.Play(row.script), "");
        Brisolen::Scene::SceneWatcher watcher(w.t.World());
        watcher.beforeReload = [&w] { FindController(w.t.World())->Leave(); };
        // The designer's copy of the room appears in the folder searched first.
        std::filesystem::create_directories(front + "/scenes");
        std::filesystem::copy_file(BRISOLEN_SOURCE_DIR "/content/scenes/" + row.room + ".scene.json",
                                   front + "/scenes/" + row.room + ".scene.json");
        ASSERT_EQ(watcher.Poll(), Brisolen::Scene::SceneWatcher::Outcome::Reloaded);
        w.t.StepSeconds(0.3f);
        w.Leave();
        w.ExpectSaved(row, "played again from the edited file");
        w.ExpectNoErrors(row.room, "played again");
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    std::filesystem::remove_all(front, ec);
}

INSTANTIATE_TEST_SUITE_P(Home, HomeRooms, ::testing::ValuesIn(kRooms),
                         [](const ::testing::TestParamInfo<RoomRow>& row) { return row.param.room; });

}  // namespace
