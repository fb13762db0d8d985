#pragma once
// A make-believe object of a room: a scene-object component that turns its scene object, with
// the plain scene objects below it, into one object with an id (its scene object's name), a
// persistent record, a list of behaviours, a tweener and, on demand, a gesture handler.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedSet.h"
#include "platform/Component.h"
#include "zarlo/objects/CComponentable.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/persistence/SaveObjectData.h"

namespace Platform {
class ElementRect;
class SceneObject;
}  // namespace Platform
namespace Brisolen::Tween {
class CTweenChainer;
}
namespace Brisolen::UI {
class CGestureHandler;
}
namespace Brisolen::Core {
class ISceneStarter;
}

namespace Brisolen::Zarlo {

class IGameController;

class ZrlObject final : public Platform::Component {
    BRISOLEN_COMPONENT(ZrlObject)
public:
    ZrlObject();
    ~ZrlObject() override;

    bool m_isSaveable = false;

    const std::string& ObjectId() const { return m_objectId; }
    ZrlObject* Parent() const { return m_parent; }
    // Sets the parent object, nothing else.
    void SetParent(ZrlObject* parent) {
        m_parent = parent;
        ++s_relationChanges;
    }
    // Counts parent changes of all objects: a changed count means event scopes may have changed.
    static std::uint64_t RelationChanges() { return s_relationChanges; }
    // True while the object is moved under program control (dragged, sticking, falling, ...).
    bool IsInAction = false;
    // True from when a destroyer has removed the object until it has respawned.
    bool IsDestroyed = false;
    Platform::ElementRect* RootRect() const { return m_rootRect; }
    Generic::CComponentable<IComponent>& ComponentSystem() { return m_componentSystem; }
    // The active components in component order (filled by InitObject).
    const std::vector<IActiveComponent*>& ActiveComponents() const { return m_activeComps.Items(); }
    Tween::CTweenChainer* Tweener() const { return m_tweener.get(); }
    UI::CGestureHandler* Gestures() const { return m_gestures.get(); }
    // The live record (shared with the play state once loaded).
    SaveObjectData& ObjectData() const { return *m_objectData; }
    const std::shared_ptr<SaveObjectData>& ObjectDataPtr() const { return m_objectData; }
    IGameController* GameController() const { return m_gameController; }

    void Setup();
    void OnAwakeGame();
    void InitGestureHandler();
    void InitObject(Core::ISceneStarter* sceneStarter, IGameController* controller);
    void UpdateObject(float dt);
    void OnReceiveEvent(const BaseSenderEv& ev, EventScope scope);
    void OnStartGame();
    // Brings what its behaviours have under way to its end at once; true when there was any.
    bool Settle();
    // Drops from the record the area it was stuck or hung onto ("collider_area",
    // "stick_to_other"): for an object back at a place of the room's own making.
    void ForgetStuckPlace();
    // Whether a child's place in draw order is the same on every visit as the child left it:
    // a plain element, or a saveable object. (An object that is not saveable starts where its
    // scene has it.)
    static bool KeepsItsPlaceInOrder(const Platform::SceneObject* child);
    // The child's place among its siblings that keep theirs: what is saved as its draw order.
    static int SavedSiblingRank(const Platform::SceneObject* child);
    // Swallowed with nothing to bring it back (no respawnable): hidden, and saved so.
    bool IsGoneForGood();
    // Writes position and parent (and whether it is gone for good) into the record; returns
    // the record itself.
    std::shared_ptr<SaveObjectData> OnSave();
    void OnLoad(std::shared_ptr<SaveObjectData> data);
    // Whether other (the sender of an event) is related to this object (the receiver).
    bool IsSibling(const ZrlObject* other) const;

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_isSaveable", m_isSaveable, "the room saves and restores this object's record");
    }

private:
    void SetupChildren();
    void SetupTweens(Platform::SceneObject* go);
    void SetupComponents(Platform::SceneObject* go);

    std::string m_objectId;
    ZrlObject* m_parent = nullptr;
    Platform::ElementRect* m_rootRect = nullptr;
    Generic::CComponentable<IComponent> m_componentSystem{false};
    std::unique_ptr<Tween::CTweenChainer> m_tweener;
    std::unique_ptr<UI::CGestureHandler> m_gestures;
    std::shared_ptr<SaveObjectData> m_objectData;
    Core::OrderedSet<IUpdateableComponent*> m_updateableComps;
    Core::OrderedSet<IActiveComponent*> m_activeComps;
    IGameController* m_gameController = nullptr;
    static inline std::uint64_t s_relationChanges = 0;
};

}  // namespace Brisolen::Zarlo
