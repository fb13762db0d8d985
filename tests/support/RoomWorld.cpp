/*
 * Builds the test world's scenes in code, through one scene builder that the constructor installs.
 * The name "boot" yields the engine root with its system templates, and a registered room name
 * yields a canvas wired to a controller and a starter. Start loads boot when no engine is running,
 * then the room. The lookups ask the active scene or the running engine on each call and keep no
 * pointer, so they still answer correctly after a room has been rebuilt.
 */
#include "support/RoomWorld.h"

#include "core/BrisEngine.h"
#include "core/SceneStarter.h"
#include "platform/Canvas.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlSystem.h"
#include "zarlo/persistence/GamePersisters.h"
#include "zarlo/persistence/ZrlPersister.h"

using Platform::SceneObject;

namespace Testing {

RoomWorld::RoomWorld(TestWorldOptions options) : TestWorld(std::move(options)) {
    // The lambda reads the members when a scene is loaded, not now, so rooms, extraSystems and
    // referenceResolution can be set after construction.
    World().Scenes().SetSceneBuilder([this](const std::string& name, Platform::ObjectList& into) {
        if (name == "boot") {
            auto& templates = World().GetResources().Templates();
            SceneObject* persisters = templates.FindRoot("Persisters");
            // Both templates are added together, so finding the first means the second exists too,
            // and building boot again adds no duplicates.
            if (!persisters) {
                persisters = templates.Add(std::make_unique<SceneObject>("Persisters"));
                persisters->AddComponent<Brisolen::Serialization::GamePersisters>();
                persisters->AddComponent<Brisolen::Zarlo::ZrlPersister>();
                SceneObject* zrl = templates.Add(std::make_unique<SceneObject>("ZrlSystem"));
                zrl->AddComponent<Brisolen::Zarlo::ZrlSystem>();
            }
            SceneObject* engine = into.Add(std::make_unique<SceneObject>("Engine"));
            auto* e = engine->AddComponent<Brisolen::Core::BrisEngine>();
            e->m_systemTemplates = {persisters, templates.FindRoot("ZrlSystem")};
            // Read only while boot is being built, so the list has to be filled before the Start
            // that creates the engine.
            for (SceneObject* s : extraSystems) e->m_systemTemplates.push_back(s);
            return true;
        }
        auto it = m_rooms.find(name);
        if (it == m_rooms.end()) return false;
        SceneObject* canvas = into.Add(std::make_unique<SceneObject>("Canvas"));
        canvas->AddComponent<Platform::Canvas>();
        // Only x is tested: a zero width falls back to the screen size, 1280 by 720 with the
        // default options, even if y is set.
        canvas->AddComponent<Platform::CanvasScaler>()->referenceResolution =
            referenceResolution.x > 0.f ? referenceResolution
                                        : Platform::Vector2{static_cast<float>(World().ScreenWidth()),
                                                            static_cast<float>(World().ScreenHeight())};
        SceneObject* main = canvas->AddChild(std::make_unique<SceneObject>("Main"));
        main->GetRect()->SetAnchors({0, 0}, {1, 1});
        main->GetRect()->SetSize({0, 0});
        SceneObject* controllerObj = canvas->AddChild(std::make_unique<SceneObject>("GameController"));
        auto* gc = controllerObj->AddComponent<Brisolen::Zarlo::ZrlGameController>();
        gc->m_screenId = name;
        gc->m_mainScreen = main;
        gc->m_objectRoot = main->GetRect();
        gc->m_layerGroup = main->GetRect();
        SceneObject* starter = canvas->AddChild(std::make_unique<SceneObject>("SceneStarter"));
        starter->AddComponent<Brisolen::Core::SceneStarter>()->m_sceneControllerObjs = {controllerObj};
        // The test's builder runs last, when the main screen already sits in the canvas and is
        // wired to the controller.
        it->second(main);
        return true;
    });
}

// Registering a name again replaces its builder. The build list is made anew each time, boot first
// and then the rooms in the map's sorted order: adding "kitchen" and then "attic" gives boot,
// attic, kitchen.
void RoomWorld::AddRoom(const std::string& name, RoomBuilder builder) {
    m_rooms[name] = std::move(builder);
    std::vector<std::string> list{"boot"};
    for (auto& [n, b] : m_rooms) list.push_back(n);
    World().Scenes().SetBuildList(list);
}

bool RoomWorld::Start(const std::string& room) {
    if (!Brisolen::Core::BrisEngine::Instance() && !World().LoadSceneNow("boot")) return false;
    if (!World().LoadSceneNow(room)) return false;
    Step();  // the scene starter starts the room before its first frame
    return Controller() != nullptr;
}

// Call it only while a room is running. The room's name is copied before leaving because the
// active scene changes, and the controller is looked up again because the first one belongs to the
// scene that was left.
void RoomWorld::LeaveAndComeBack(const std::string& via) {
    const std::string room = World().Scenes().ActiveSceneName();
    Controller()->ToScene(via);
    Step(2);
    Controller()->ToScene(room);
    Step(2);
}

Brisolen::Zarlo::ZrlGameController* RoomWorld::Controller() const {
    for (auto& o : const_cast<RoomWorld*>(this)->World().Scenes().ActiveScene().Objects())
        if (SceneObject* gc = o->Find("GameController")) return gc->GetComponent<Brisolen::Zarlo::ZrlGameController>();
    return nullptr;
}

// Goes through the running engine, not the template made in the constructor, and gives null
// without an engine or its save system.
Brisolen::Zarlo::ZrlPersister* RoomWorld::Persister() const {
    auto* engine = Brisolen::Core::BrisEngine::Instance();
    auto* p = engine ? engine->GetSystem<Brisolen::Serialization::GamePersisters>() : nullptr;
    return p ? p->GetPersister<Brisolen::Zarlo::ZrlPersister>() : nullptr;
}

SceneObject* RoomWorld::Main() const {
    auto* gc = Controller();
    return gc ? gc->m_mainScreen : nullptr;
}

SceneObject* RoomWorld::Find(const std::string& path) const {
    SceneObject* m = Main();
    return m ? m->Find(path) : nullptr;
}

void FlushSaves() {
    auto* engine = Brisolen::Core::BrisEngine::Instance();
    if (auto* p = engine ? engine->GetSystem<Brisolen::Serialization::GamePersisters>() : nullptr)
        p->Serializer().Flush();
}

}  // namespace Testing
