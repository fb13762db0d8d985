// Random play (--monkey): random touches from a seed, screenshots every so many touches, and
// the checks that a reload, a save or another screen size changes nothing the child sees.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#include "Game.h"
#include "Monkey.h"
#include "RoomSnapshot.h"
#include "TempFolder.h"
#include "platform/Canvas.h"
#include "platform/ElementRect.h"
#include "platform/ScriptRunner.h"
#include "platform/WholeFile.h"
#include "ui/MenuDoor.h"
#include "zarlo/components/ZrlNavigatorScene.h"
#include "zarlo/controllers/ZrlGameController.h"

namespace Nestwick::App {

using namespace Platform;

namespace {

constexpr long long kMonkeyShotEvery = 100;  // touches between the screenshots of random play

struct ScreenSize {
    int width, height;
};
// The sizes --check-sizes plays at: the default window, the reference, a 4:3 tablet and a
// 19.5:9 phone.
constexpr ScreenSize kCheckedSizes[] = {{1280, 720}, {1920, 1080}, {2048, 1536}, {2340, 1080}};

// The running room's game controller, or none (the menu, a scene without one).
Brisolen::Zarlo::ZrlGameController* RunningRoom(World& world) {
    for (const auto& root : world.Scenes().ActiveScene().Objects())
        for (auto* gc : root->GetComponentsInDescendants<Brisolen::Zarlo::ZrlGameController>()) return gc;
    return nullptr;
}

// The screen point of a point in the running scene's first scaled canvas, in its units from
// its centre (the screen's middle when the scene has no such canvas).
Vector2 CanvasToScreen(World& world, Vector2 p) {
    for (const auto& root : world.Scenes().ActiveScene().Objects())
        if (root->GetComponent<CanvasScaler>() && root->GetRect())
            return root->GetRect()->WorldPosition() + p * root->GetRect()->WorldScale();
    return Vector2{static_cast<float>(world.ScreenWidth()) / 2.f, static_cast<float>(world.ScreenHeight()) / 2.f} + p;
}

// room id / object id -> key -> value, from a play-state file; empty when it cannot be read.
using SavedPlaces = std::map<std::string, std::map<std::string, std::string>>;
SavedPlaces ReadSavedPlaces(const std::string& file) {
    SavedPlaces out;
    const nlohmann::json doc = nlohmann::json::parse(ReadWholeFile(file).bytes, nullptr, false);
    if (!doc.is_object() || !doc.contains("m_sceneData")) return out;
    for (const auto& room : doc["m_sceneData"])
        for (const auto& obj : room.value("m_saveables", nlohmann::json::array())) {
            auto& pairs = out[room.value("m_sceneId", "") + "/" + obj.value("id", "")];
            for (const auto& kv : obj.value("kv", nlohmann::json::array()))
                pairs[kv.value("k", "")] = kv.value("v", "");
        }
    return out;
}

// Whether two saved values are the same: places (saved as whole units, cut toward zero) within
// one unit, everything else alike.
bool SameSaved(const std::string& key, const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (key != "x" && key != "y") return false;
    char* endA = nullptr;
    char* endB = nullptr;
    const long va = std::strtol(a.c_str(), &endA, 10), vb = std::strtol(b.c_str(), &endB, 10);
    return *endA == '\0' && *endB == '\0' && std::labs(va - vb) <= 1;
}

}  // namespace

int Game::PlayMonkey() {
    const bool ok = m_options.checkSizes ? CheckSizes() : PlayChecked(m_options.monkey, false);
    if (!m_world) return 1;
    if (m_quit) return ok ? 0 : 1;  // the run's end saves it
    m_world->NotifyApplication(AppEvent::Quit);
    return ok ? 0 : 1;
}

bool Game::PlayChecked(long long touches, bool inCanvasUnits) {
    Monkey::Hooks hooks;
    hooks.step = [this] { Frame(); };
    hooks.doors = [this] { return DoorPoints(); };
    hooks.quit = [this] { return m_quit; };
    if (inCanvasUnits) hooks.toScreen = [this](Vector2 p) { return CanvasToScreen(*m_world, p); };
    Monkey* playing = nullptr;
    bool found = false;
    hooks.afterTouch = [this, &playing, &found](long long t) {
        if (!m_options.screenshots.empty() && t % kMonkeyShotEvery == 0)
            Screenshot("monkey-" + std::to_string(t) + ".png");
        if (m_options.checkReload > 0 && t % m_options.checkReload == 0) {
            if (!CheckReload(t)) {
                found = true;
                return false;
            }
            playing->SetWorld(*m_world);
        }
        return true;
    };
    // A save made by the S key: the room is still there after it, and it was one save.
    std::string sceneBefore;
    int savesBefore = 0;
    long long keys = 0;
    if (m_options.checkSaves) {
        hooks.beforeKey = [this, &sceneBefore, &savesBefore] {
            sceneBefore = m_world->Scenes().ActiveSceneName();
            const auto* room = RunningRoom(*m_world);
            savesBefore = room ? room->SaveCount() : -1;
        };
        hooks.afterKey = [this, &sceneBefore, &savesBefore, &keys, &found] {
            ++keys;
            const auto* room = RunningRoom(*m_world);
            if (savesBefore < 0) return true;  // no room: nothing saves
            const std::string now = m_world->Scenes().ActiveSceneName();
            const int saves = room ? room->SaveCount() - savesBefore : -1;
            if (now == sceneBefore && saves == 1 && !m_world->Scenes().HasPendingLoad()) return true;
            std::cout << "save check: seed " << *m_options.seed << ", S key " << keys << ", room " << sceneBefore
                      << ": "
                      << (now != sceneBefore ? "the save left for " + now
                          : saves != 1       ? std::to_string(saves) + " saves"
                                             : std::string("the save asked for another scene"))
                      << "\n";
            found = true;
            return false;
        };
    }
    Monkey monkey(*m_world, *m_options.seed, hooks);
    playing = &monkey;
    monkey.Play(touches);
    const auto& c = monkey.Played();
    std::cout << "monkey: " << touches << " touches with seed " << *m_options.seed << " (" << c.taps << " taps, "
              << c.presses << " presses, " << c.drags << " drags, " << c.keys << " S keys, " << c.doors << " doors; "
              << c.frames << " frames), ending in " << m_world->Scenes().ActiveSceneName() << "\n";
    return !found;
}

bool Game::CheckReload(long long action) {
    Brisolen::Zarlo::ZrlGameController* room = RunningRoom(*m_world);
    if (!room || m_world->Scenes().HasPendingLoad()) return true;
    room->Save();
    const RoomSnapshot before = TakeRoomSnapshot(m_world->Scenes().ActiveScene());
    const std::string scene = m_world->Scenes().ActiveSceneName();
    // Another launch on the same data folder: the world, and every file it wrote, is done.
    m_world->SetRenderer(nullptr);
    m_world.reset();
    if (!MakeWorld(false) || !StartScene(scene)) return false;
    Frame();  // the room starts before its first frame
    const RoomSnapshot after = TakeRoomSnapshot(m_world->Scenes().ActiveScene());
    const std::optional<SnapshotDifference> d = FirstDifference(before, after);
    if (!d) return true;
    std::cout << "reload check: seed " << *m_options.seed << ", action " << action << ", room " << scene << ", object "
              << d->path << ", " << d->field << ": before " << d->before << ", after " << d->after << "\n";
    return false;
}

bool Game::CheckSizes() {
    const std::string ownData = m_tempData;
    const Options own = m_options;
    std::vector<std::pair<std::string, SavedPlaces>> saved;
    bool ok = true;
    for (const ScreenSize size : kCheckedSizes) {
        if (m_quit) break;
        const std::string folder = MakeTempFolder("nestwick-sizes-");
        if (folder.empty()) return false;
        if (m_world) m_world->SetRenderer(nullptr);
        m_world.reset();
        m_tempData = folder;
        m_options.width = size.width;
        m_options.height = size.height;
        m_options.dataDir.clear();
        const std::string start = !own.scene.empty() ? own.scene : std::string();
        if (!MakeWorld(false) || !StartScene(!start.empty() ? start : m_world->Scenes().BuildList().front()))
            return false;
        m_world->SetScreenSize(size.width, size.height);
        ok = PlayChecked(m_options.monkey, true) && ok;
        m_world->NotifyApplication(AppEvent::Quit);
        m_world.reset();
        saved.emplace_back(std::to_string(size.width) + "x" + std::to_string(size.height),
                           ReadSavedPlaces(folder + "/zrldata.txt"));
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // The run ends on its own data folder, which these plays left alone.
    m_tempData = ownData;
    m_options = own;
    if (!MakeWorld(false) || !StartScene(m_world->Scenes().BuildList().front())) return false;
    const auto& [firstSize, first] = saved.front();
    for (std::size_t i = 1; i < saved.size() && ok; ++i) {
        const auto& [size, other] = saved[i];
        for (const auto& [object, pairs] : first) {
            const auto it = other.find(object);
            for (const auto& [key, value] : pairs) {
                const std::string there = it == other.end()       ? "(not saved)"
                                          : it->second.count(key) ? it->second.at(key)
                                                                  : "(none)";
                if (SameSaved(key, value, there)) continue;
                std::cout << "size check: seed " << *m_options.seed << ", " << object << ", " << key << ": " << value
                          << " at " << firstSize << ", " << there << " at " << size << "\n";
                ok = false;
                break;
            }
            if (!ok) break;
        }
    }
    return ok;
}

// The centres of the running scene's doors (a room's scene navigators, the menu's way in)
// that are on the screen.
std::vector<Vector2> Game::DoorPoints() {
    std::vector<Vector2> out;
    for (const auto& root : m_world->Scenes().ActiveScene().Objects()) {
        std::vector<SceneObject*> doors;
        for (Platform::Component* c : root->GetComponentsInDescendants<Brisolen::Zarlo::ZrlNavigatorScene>())
            doors.push_back(c->Owner());
        for (auto* c : root->GetComponentsInDescendants<Brisolen::UI::MenuDoor>()) doors.push_back(c->Owner());
        for (SceneObject* door : doors) {
            if (!door->ActiveInHierarchy() || !door->GetRect()) continue;
            const Vector2 p = ElementCentre(*door);
            if (p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(m_world->ScreenWidth()) &&
                p.y < static_cast<float>(m_world->ScreenHeight()))
                out.push_back(p);
        }
    }
    return out;
}

}  // namespace Nestwick::App
