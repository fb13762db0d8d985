#pragma once
// The game controller of a room: gathers every make-believe object below the room's main
// screen into a table by id, creates the room's component controllers, restores the room's
// saved state, starts and ticks everything, routes interactions between the controllers,
// broadcasts events with their scopes, saves the room and moves to another scene.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ISceneController.h"
#include "core/OrderedSet.h"
#include "platform/Component.h"
#include "zarlo/controllers/GlideBack.h"
#include "zarlo/controllers/IGameController.h"
#include "zarlo/objects/ReceiverIndex.h"

namespace Platform {
class ElementRect;
class SceneObject;
}  // namespace Platform
namespace Brisolen::Serialization {
class GamePersisters;
}

namespace Brisolen::Zarlo {

class ZrlObject;
class ZrlSystem;
class ZrlPersister;

class ZrlGameController final : public Platform::Component, public Core::ISceneController, public IGameController {
    BRISOLEN_COMPONENT(ZrlGameController)
public:
    ZrlGameController();
    ~ZrlGameController() override;

    std::string m_screenId;
    Platform::SceneObject* m_mainScreen = nullptr;
    Platform::ElementRect* m_objectRoot = nullptr;
    Platform::ElementRect* m_layerGroup = nullptr;
    Platform::ElementRect* m_buttonLayer = nullptr;

    // ISceneController
    void InitSceneController(Core::ISceneStarter* sceneStarter) override;
    void StartSceneController(Core::ISceneStarter* sceneStarter) override;
    void UpdateSceneController(float dt) override;

    // IGameController
    Platform::ElementRect* MainRoot() const override { return m_objectRoot; }
    void RetainComponent(IComponent* comp) override;
    void OnComponentProcessed(IComponentController* processor, IComponent* comp) override;
    void BeginComponentInteraction(ZrlObject* obj) override;
    void ProcessComponentInteraction(ZrlObject* obj) override;
    bool IsGoingBack(const ZrlObject* obj) const override { return m_glideBack.IsGoing(obj); }
    void BroadcastEvent(ZrlObject* senderOwner, const BaseSenderEv& ev) override;
    void ToScene(const std::string& sceneId) override;
    ZrlObject* GetObjectById(const std::string& id) const override;
    const std::vector<IDataProvider*>& DataProviders() const override { return m_dataProviders.Items(); }

    // Writes every saveable object's record into the play state, then every persister's file.
    // Also run when the game goes to the background or ends while the room is played. Falls
    // and glides under way are played to their end first. A save asked for inside a save does
    // nothing, and a ToScene that the ended motions set off (a door whose opening ends) is
    // held and taken on the room's next frame, so that a save itself never leaves the room.
    void Save();
    // Ends the visit as going through a door does: the room saved, its controllers told. The
    // caller loads the next scene (ToScene, or the scene watcher playing the room again). Once
    // left, the room takes no other way out.
    void Leave();
    // Whether a save is being written now.
    bool IsSaving() const { return m_saving; }
    // How many saves the room has written (a save inside a save is not one).
    int SaveCount() const { return m_saves; }
    // Leaves for the menu, the first scene of the build list, saving on the way (the Escape key).
    void BackToMenu();
    void OnDestroy() override;
    // The room's objects in table order.
    const std::vector<ZrlObject*>& Objects() const { return m_objectOrder; }
    const std::vector<ZrlObject*>& SaveableObjects() const { return m_saveableObjects.Items(); }
    const std::vector<IComponentController*>& Controllers() const { return m_controllerOrder; }
    // Adds a game-specific controller after the room's own; it gets every later call. One
    // added before the room starts is kept (after the room's own) and started with them.
    void AddComponentController(std::unique_ptr<IComponentController> controller);
    // The controller of a type, or none.
    template <class T>
    T* GetComponentController() const {
        for (IComponentController* c : m_controllerOrder)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_screenId", m_screenId, "the room's id in the save file; not empty");
        v("m_mainScreen", m_mainScreen, "root below which all of the room's objects lie");
        v("m_objectRoot", m_objectRoot, "where dragged objects are held (MainRoot)");
        v("m_layerGroup", m_layerGroup, "the layer controller's group, in draw order");
        v("m_buttonLayer", m_buttonLayer,
          "the room's buttons (home, doors): an element under m_objectRoot, kept its last child so that it is drawn "
          "and touched in front of every play object; a drop on one of them glides back; may be none");
    }

private:
    void InitObjectControllers();
    void InitObjects(Core::ISceneStarter* sceneStarter);
    void StartGame();
    void Load();
    // Puts the loaded objects back in their saved places among their siblings (what was in
    // front is in front again, a pile keeps its order); the others keep theirs in between.
    void RestoreSiblingOrder();
    // Logs, as warnings, what the room checks find that makes the room play otherwise than meant
    // (PlayWarnings): once as each visit starts.
    void TellPlayWarnings() const;
    // Plays every fall, glide and swallow under way to its end, and puts swallowed things that
    // come back at their comeback place, so that each thing is saved where it comes to rest.
    void SettleMotion();
    // The button layer back in front of everything a drag or a sort may have put after it.
    void KeepButtonsInFront();
    // Whether the dropped thing's rectangle on screen touches one of the room's buttons.
    bool LiesOnButton(const ZrlObject* obj) const;

    std::unordered_map<std::string, ZrlObject*> m_objects;  // by case-folded id
    std::vector<ZrlObject*> m_objectOrder;                  // m_objects in insertion order
    Core::OrderedSet<ZrlObject*> m_saveableObjects;
    std::vector<std::unique_ptr<IComponentController>> m_controllers;
    std::vector<IComponentController*> m_controllerOrder;
    Core::OrderedSet<IDataProvider*> m_dataProviders;
    ZrlSystem* m_zrlSystem = nullptr;
    Serialization::GamePersisters* m_persisters = nullptr;
    ZrlPersister* m_persister = nullptr;
    ReceiverIndex m_receivers;  // built once the objects have numbered their components
    bool m_saving = false;
    bool m_hasLeft = false;
    std::string m_heldScene;  // a ToScene asked for during a save, taken on the next frame
    int m_saves = 0;
    GlideBack m_glideBack;  // where drags began, and refused drops on their way back
};

}  // namespace Brisolen::Zarlo
