#pragma once
// The contracts of a make-believe object's behaviours. Hooks, in the room's order: Owner set
// at object set-up; OnAwakeGame (own scene object's components only); ComponentId set, then
// InitComponent once per visit; OnLoaded after the record is restored (saveable objects,
// active components); OnStartGame once; then UpdateComponent every frame (updateable ones),
// OnReceiveEvent for every event (active ones), Reinit when the owner respawns.
#include <string>
#include <vector>

#include "zarlo/objects/Events.h"

namespace Brisolen::Core {
class ISceneStarter;
}

namespace Brisolen::Zarlo {

class ZrlObject;
class IGameController;

class IComponent {
public:
    virtual ~IComponent() = default;
    virtual const std::string& ComponentId() const = 0;
    virtual void SetComponentId(std::string id) = 0;
    virtual ZrlObject* Owner() const = 0;
    virtual void SetOwner(ZrlObject* owner) = 0;
    virtual void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) = 0;
    virtual void OnAwakeGame() = 0;
    virtual void OnStartGame() = 0;
    virtual void Reinit() = 0;
    virtual void OnLoaded() = 0;
};

class IActiveComponent : public virtual IComponent {
public:
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    // True when the component reacted.
    virtual bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) = 0;
    virtual void BroadcastEvent(const BaseSenderEv& ev) = 0;
    // For the room's event index, which offers a component only the events that a receiver
    // record in its field list can match (found by walking the fields, read once when the
    // room starts). True offers it every event: for a component that reacts to events no
    // receiver record of its fields describes.
    virtual bool HearsEveryEvent() const { return false; }
};

class IUpdateableComponent : public virtual IComponent {
public:
    virtual void UpdateComponent(float dt) = 0;
};

// A behaviour that takes a thing somewhere over several frames (a glide, a swallow, the way
// back into a stock). Before a save, the room brings all of them to their end, so that what
// is saved is where each thing ends up.
class ISettlingComponent : public virtual IComponent {
public:
    // Ends what is under way at once, with everything its end does in play (the new parent
    // element, the end event, the thing free again); false when nothing was under way.
    virtual bool Settle() = 0;
};

}  // namespace Brisolen::Zarlo
