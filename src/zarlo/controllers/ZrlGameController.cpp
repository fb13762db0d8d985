/*
 * Runs a make-believe room from start to exit. Starting it builds the component controllers, sets
 * up and indexes the objects, loads their records and restores their drawing order, in that
 * sequence because each step uses the one before. After that, updates, drags and drops, and
 * reports of processed components are passed to the controllers in m_controllerOrder, while events
 * go to the objects through the receiver index. Leaving and saving share the flags m_hasLeft and
 * m_saving, which keep a save or a scene change set off in the middle of another from running
 * twice.
 */
#include "zarlo/controllers/ZrlGameController.h"

#include <algorithm>
#include <utility>

#include <algorithm>

#include "core/BrisEngine.h"
#include "generic/StringExt.h"
#include "platform/DesignerError.h"
#include "platform/ElementRect.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/checks/RoomChecks.h"
#include "zarlo/controllers/ZrlCollisionController.h"
#include "zarlo/controllers/ZrlDestructionController.h"
#include "zarlo/controllers/ZrlDrawingController.h"
#include "zarlo/controllers/ZrlGroundController.h"
#include "zarlo/controllers/ZrlLayerController.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/objects/ZrlSystem.h"
#include "zarlo/persistence/GamePersisters.h"
#include "zarlo/persistence/SaveKeys.h"
#include "zarlo/persistence/ZrlPersister.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(ZrlGameController)

ZrlGameController::ZrlGameController() = default;
ZrlGameController::~ZrlGameController() = default;

void ZrlGameController::InitSceneController(Core::ISceneStarter* sceneStarter) {
    Core::BrisEngine* engine = sceneStarter ? sceneStarter->Engine() : nullptr;
    if (!engine) {
        Platform::ReportDesignerError(*this, "", "room started without an engine root; nothing is saved",
                                      "put {\"prefab\": \"prefabs/systems/engine\"} first in the scene's objects");
        return;
    }
    m_zrlSystem = engine->GetSystem<ZrlSystem>();
    m_persisters = engine->GetSystem<Serialization::GamePersisters>();
    m_persister = m_persisters ? m_persisters->GetPersister<ZrlPersister>() : nullptr;
    if (m_screenId.empty()) {
        // An empty id names no room: every visit would file a new, unreachable entry.
        Platform::ReportDesignerError(*this, "m_screenId", "is empty; the room is neither loaded nor saved",
                                      "give the room's name, unique in the game");
        // Load and Save both test this pointer, so the room still plays but keeps nothing.
        m_persister = nullptr;
        return;
    }
    if (!m_persister) {
        Platform::ReportDesignerError(*this, "", "no ZrlPersister among the systems; nothing is saved",
                                      "use the shipped engine prefab, whose systems hold one");
        return;
    }
    m_persister->SetSceneData(m_screenId);
    // Reached only when the room can be saved; OnDestroy undoes it with ClearRoom.
    m_persisters->SetRoom(this);
}

void ZrlGameController::OnDestroy() {
    if (m_persisters) m_persisters->ClearRoom(this);
}

// Controllers come before objects because RetainComponent offers a component only to the
// controllers that exist at that moment.
void ZrlGameController::StartSceneController(Core::ISceneStarter* sceneStarter) {
    InitObjectControllers();
    InitObjects(sceneStarter);
    StartGame();
}

void ZrlGameController::InitObjectControllers() {
    // Game-specific controllers added before the room started keep their order, after the
    // room's own.
    std::vector<std::unique_ptr<IComponentController>> added = std::move(m_controllers);
    // A moved-from vector has no guaranteed content, so it is emptied before it is filled again.
    m_controllers.clear();
    m_controllers.push_back(std::make_unique<ZrlCollisionController>(this));
    m_controllers.push_back(std::make_unique<ZrlGroundController>(this));
    m_controllers.push_back(std::make_unique<ZrlDestructionController>(this));
    m_controllers.push_back(std::make_unique<ZrlLayerController>(m_layerGroup));
    m_controllers.push_back(std::make_unique<ZrlDrawingController>());
    for (auto& c : added) m_controllers.push_back(std::move(c));
    // AddComponentController has already listed the added controllers here, so the list is rebuilt
    // to put the room's own first and name each once. This order is also the order of updates:
    // collisions, ground, destruction, layers, drawing, then the added ones.
    m_controllerOrder.clear();
    for (auto& c : m_controllers) m_controllerOrder.push_back(c.get());
}

void ZrlGameController::AddComponentController(std::unique_ptr<IComponentController> controller) {
    // The raw pointer has to be taken first, since the move on the next line leaves controller
    // null.
    m_controllerOrder.push_back(controller.get());
    m_controllers.push_back(std::move(controller));
}

// Works in two passes. The first sets up and indexes every object, the second initialises them, so
// a component that looks up another object by id during InitObject finds it wherever it stands in
// the tree.
void ZrlGameController::InitObjects(Core::ISceneStarter* sceneStarter) {
    if (!m_mainScreen) {
        Platform::Log::Error(Platform::Component::Owner()->Path() + ": ZrlGameController.m_mainScreen is not set");
        return;
    }
    // Depth first, parents before children, siblings in order, hidden ones included.
    const std::vector<ZrlObject*> found = m_mainScreen->GetComponentsInDescendants<ZrlObject>(true);
    for (ZrlObject* obj : found) {
        obj->Setup();
        obj->OnAwakeGame();
        // Saved records are found without regard to letter case, so neither are ids here.
        auto [at, fresh] = m_objects.emplace(StringExt::FoldCase(obj->ObjectId()), obj);
        // The first object in depth-first order keeps the id. With "Cup" before "cup", the second
        // is set up and awakened but stays out of m_objectOrder, so it is not initialised, updated
        // or saved by this controller.
        if (!fresh) {
            const std::string& other = at->second->ObjectId();
            Platform::ReportDesignerError(
                *obj, "",
                "zrl object with game object name = " + obj->Platform::Component::Owner()->Name() + " already exists" +
                    (other != obj->ObjectId() ? " (as \"" + other + "\": letter case does not count)" : ""),
                "rename the object; make-believe objects need names unique in the room");
            continue;
        }
        m_objectOrder.push_back(obj);
        if (obj->m_isSaveable) m_saveableObjects.Add(obj);
    }
    for (ZrlObject* obj : m_objectOrder) obj->InitObject(sceneStarter, this);
    // Until this call BroadcastEvent walks m_objectOrder instead of using the index.
    m_receivers.Build(m_objectOrder);
}

// Records are loaded before any OnStartGame, so objects and controllers start from the saved state
// and not from the designed one.
void ZrlGameController::StartGame() {
    Load();
    for (ZrlObject* obj : m_objectOrder) obj->OnStartGame();
    for (IComponentController* c : m_controllerOrder) c->OnStartGame();
    // Last: the saved order is what the child saw, over the layer controller's start sort.
    RestoreSiblingOrder();
    TellPlayWarnings();
}

void ZrlGameController::TellPlayWarnings() const {
    Platform::World* world = Platform::World::Current();
    if (!world) return;
    std::vector<Platform::SceneObject*> roots;
    for (const auto& r : world->Scenes().ActiveScene().Objects()) roots.push_back(r.get());
    for (const auto& r : world->Scenes().Kept().Objects()) roots.push_back(r.get());
    const std::string file = Platform::SourceFileOf(*Platform::Component::Owner());
    for (const RoomLintFinding& f : PlayWarnings(roots))
        Platform::Log::Info("warning: " + (file.empty() ? "" : file + ": ") + f.Text());
}

void ZrlGameController::Load() {
    for (ZrlObject* obj : m_saveableObjects) {
        std::shared_ptr<SaveObjectData> record = m_persister ? m_persister->GetObjectData(obj->ObjectId()) : nullptr;
        // An object without a record, as on a first visit or in a room that is not saved, gets an
        // empty one under its own id, so OnLoad runs for every saveable object.
        obj->OnLoad(record ? record : std::make_shared<SaveObjectData>(obj->ObjectId()));
    }
}

void ZrlGameController::RestoreSiblingOrder() {
    // By element: the children with a saved place, each with it.
    std::vector<std::pair<Platform::SceneObject*, std::vector<std::pair<int, Platform::SceneObject*>>>> byParent;
    for (ZrlObject* obj : m_saveableObjects) {
        int order = 0;
        // Swallowed objects and those whose record holds no place are left out here; among their
        // siblings they count as unplaced.
        if (obj->IsDestroyed || !obj->ObjectData().TryGetInt(SaveKeys::SiblingOrder, order)) continue;
        Platform::SceneObject* child = obj->RootRect()->Owner();
        Platform::SceneObject* parent = child->Parent();
        if (!parent) continue;
        auto it = std::find_if(byParent.begin(), byParent.end(), [parent](const auto& p) { return p.first == parent; });
        if (it == byParent.end()) it = byParent.insert(byParent.end(), {parent, {}});
        it->second.emplace_back(order, child);
    }
    for (auto& [parent, placed] : byParent) {
        // Lower saved places first; equal ones (a save from another build of the room) in
        // their present order.
        std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Only the children that keep their places are ordered; the others (objects that are
        // not saveable) stay in the slots they have.
        std::vector<std::size_t> slots;
        // Children that count in the order but have no saved place.
        std::vector<Platform::SceneObject*> rest;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            Platform::SceneObject* c = parent->Child(i);
            if (!ZrlObject::KeepsItsPlaceInOrder(c)) continue;
            slots.push_back(i);
            if (std::none_of(placed.begin(), placed.end(), [c](const auto& p) { return p.second == c; }))
                rest.push_back(c);
        }
        // Each saved child at its place as far as the others allow, the others filling the
        // gaps in their present order.
        std::vector<Platform::SceneObject*> order;
        // Merges the two lists. A placed child is taken once the order has grown to its saved
        // place, or when no unplaced ones are left. With A saved at 0, B at 2 and X, Y unplaced,
        // the result is A, X, B, Y. With only A saved at 5 and X unplaced it is X, A, as the place
        // is out of reach.
        std::size_t nextPlaced = 0, nextRest = 0;
        while (nextPlaced < placed.size() || nextRest < rest.size()) {
            const bool takePlaced =
                nextPlaced < placed.size() &&
                (nextRest == rest.size() || placed[nextPlaced].first <= static_cast<int>(order.size()));
            order.push_back(takePlaced ? placed[nextPlaced++].second : rest[nextRest++]);
        }
        // The full list is copied before anything moves, because SetSiblingIndex changes the very
        // child list being read.
        std::vector<Platform::SceneObject*> all;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) all.push_back(parent->Child(i));
        // Puts the new order into the counted slots only. If the slots are 0 and 2 and the order
        // is B, A, a child F at 1 stays between them: B, F, A.
        for (std::size_t k = 0; k < slots.size() && k < order.size(); ++k) all[slots[k]] = order[k];
        // Going upwards from 0, each call settles one index, and later calls only move children
        // that stand behind it.
        for (std::size_t i = 0; i < all.size(); ++i) all[i]->SetSiblingIndex(static_cast<int>(i));
    }
}

void ZrlGameController::UpdateSceneController(float dt) {
    if (!m_heldScene.empty()) {
        // Taken into a local because ToScene receives a reference and Leave clears m_heldScene
        // before LoadScene reads the name.
        const std::string scene = std::move(m_heldScene);
        m_heldScene.clear();
        ToScene(scene);
        // Still here means that the system refused the scene, and the room plays on.
        if (m_hasLeft) return;
    }
    for (IComponentController* c : m_controllerOrder) c->UpdateController(dt);
    for (ZrlObject* obj : m_objectOrder) obj->UpdateObject(dt);
    m_glideBack.Update(dt);
    // Comes after the controllers, objects and glide, any of which may have changed the sibling
    // order in this frame.
    KeepButtonsInFront();
    if (Platform::Keyboard::WentDown(Platform::Key::S)) Save();
    if (Platform::Keyboard::WentDown(Platform::Key::Escape)) BackToMenu();
}

// The first scene in the build list counts as the menu. Nothing happens when the list is empty or
// that scene is already the active one.
void ZrlGameController::BackToMenu() {
    const auto& scenes = Platform::World::Current()->Scenes();
    if (scenes.BuildList().empty()) return;
    const std::string& menu = scenes.BuildList().front();
    if (menu != scenes.ActiveSceneName()) ToScene(menu);
}

void ZrlGameController::RetainComponent(IComponent* comp) {
    if (auto* p = dynamic_cast<IDataProvider*>(comp)) m_dataProviders.Add(p);
    for (IComponentController* c : m_controllerOrder) c->RetainComponent(comp);
}

// The processor is skipped because it knows its own result. A finished comeback reported by the
// destruction controller, for instance, makes the collision controller end that object's pending
// tasks.
void ZrlGameController::OnComponentProcessed(IComponentController* processor, IComponent* comp) {
    for (IComponentController* c : m_controllerOrder)
        if (c != processor) c->OnProcessedComponent(comp);
}

void ZrlGameController::BeginComponentInteraction(ZrlObject* obj) {
    // Remembered before any controller handles the pick-up, so a glide back leads to the state
    // from before it.
    m_glideBack.Remember(obj);
    for (IComponentController* c : m_controllerOrder) c->BeginInteraction(obj);
}

void ZrlGameController::ProcessComponentInteraction(ZrlObject* obj) {
    // Nothing may rest on the way home: what is dropped on a button goes back, and the room's
    // controllers never see the drop (no stick, no fall).
    if (LiesOnButton(obj) && m_glideBack.Start(obj)) return;
    for (IComponentController* c : m_controllerOrder) c->ProcessInteraction(obj);
    KeepButtonsInFront();
}

void ZrlGameController::KeepButtonsInFront() {
    if (!m_buttonLayer || !m_buttonLayer->ParentRect()) return;
    const auto* parent = m_buttonLayer->Owner()->Parent();
    // The layer is moved only when it is not last already: among 4 children it must have index 3.
    if (parent && m_buttonLayer->GetSiblingIndex() + 1 != static_cast<int>(parent->ChildCount()))
        m_buttonLayer->SetAsLastSibling();
}

namespace {
// The axis-aligned box around an element's corners on screen.
struct ScreenBox {
    Platform::Vector2 min, max;
    explicit ScreenBox(const Platform::ElementRect* rt) {
        Platform::Vector2 c[4];
        rt->WorldCorners(c);
        min = max = c[0];
        // Taking the extremes of all four corners also covers a turned element, whose box is then
        // larger than the element itself.
        for (const auto& p : c) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
    }
    bool Overlaps(const ScreenBox& o) const {
        // The comparisons are strict, so boxes that merely touch do not overlap: 0 to 10 and 10 to
        // 20 fail on 10 < 10.
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};
}  // namespace

bool ZrlGameController::LiesOnButton(const ZrlObject* obj) const {
    if (!m_buttonLayer || !obj || !m_buttonLayer->Owner()->ActiveInHierarchy()) return false;
    const ScreenBox dropped(obj->RootRect());
    // Only direct children of the layer count as buttons, and hidden ones do not catch a drop.
    for (const auto& button : m_buttonLayer->Owner()->Children())
        if (button->ActiveInHierarchy() && dropped.Overlaps(ScreenBox(button->GetRect()))) return true;
    return false;
}

void ZrlGameController::BroadcastEvent(ZrlObject* senderOwner, const BaseSenderEv& ev) {
    if (!ev.IsSendable()) return;
    if (m_receivers.IsBuilt()) {
        m_receivers.Dispatch(senderOwner, ev);
        return;
    }
    // Before the index exists (events raised while components initialise): every object in
    // turn. Index loop: stay safe under re-entry.
    for (std::size_t i = 0; i < m_objectOrder.size(); ++i) {
        ZrlObject* obj = m_objectOrder[i];
        obj->OnReceiveEvent(ev, ReceiverIndex::ScopeOf(obj, senderOwner));
    }
}

void ZrlGameController::ToScene(const std::string& sceneId) {
    if (m_hasLeft) return;  // the first way out taken wins
    // A scene change asked for during a save waits for the next update. Only the first request is
    // kept.
    if (m_saving) {
        if (m_heldScene.empty()) m_heldScene = sceneId;
        return;
    }
    if (m_zrlSystem && !m_zrlSystem->CanOpenScene(sceneId)) return;
    Leave();
    Platform::World::Current()->Scenes().LoadScene(sceneId);
}

void ZrlGameController::Leave() {
    if (m_hasLeft) return;
    // Set before Save, whose settling can raise events that ask for a scene; ToScene then ignores
    // them.
    m_hasLeft = true;
    Save();
    m_heldScene.clear();  // the room is being left anyway
    for (IComponentController* c : m_controllerOrder) c->OnExitGame();
}

void ZrlGameController::Save() {
    if (!m_persister || m_saving) return;
    // Stays up while motions settle, so a Save called from one of their events returns at once and
    // a ToScene is held.
    m_saving = true;
    SettleMotion();
    // The room's records are collected afresh, so an object whose m_isSaveable has been switched
    // off since the start is left out.
    m_persister->ClearSaveables();
    for (ZrlObject* obj : m_saveableObjects)
        if (obj->m_isSaveable) m_persister->SetObjectData(obj->OnSave());
    // Needs no null test, because m_persister was obtained from m_persisters.
    m_persisters->SaveAll();
    ++m_saves;
    m_saving = false;
}

void ZrlGameController::SettleMotion() {
    // The end of one motion may set off another (a landing sets off a stick, a swallow's end
    // a comeback); the bound only guards against motions that keep each other going.
    constexpr int kMaxRounds = 16;
    ZrlGroundController* ground = GetComponentController<ZrlGroundController>();
    ZrlDestructionController* destruction = GetComponentController<ZrlDestructionController>();
    for (int round = 0; round < kMaxRounds; ++round) {
        // Its result is not counted. Motions that it sets off are settled by the objects just
        // below, and a fall that those start is caught in the next round, since moved is then
        // true.
        if (ground) ground->SettleAll();
        bool moved = false;
        for (std::size_t i = 0; i < m_objectOrder.size(); ++i)
            if (m_objectOrder[i]->Settle()) moved = true;
        if (destruction && destruction->StartComebacks()) moved = true;
        if (m_glideBack.Settle()) moved = true;
        // A whole round without movement means that the room is at rest and can be saved.
        if (!moved) return;
    }
}

// Folds the id as InitObjects does, so "CUP" finds "Cup". Returns null for an unknown id.
ZrlObject* ZrlGameController::GetObjectById(const std::string& id) const {
    auto it = m_objects.find(StringExt::FoldCase(id));
    return it == m_objects.end() ? nullptr : it->second;
}

}  // namespace Brisolen::Zarlo
