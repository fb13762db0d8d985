#pragma once
// The room services that objects and components call, the contract of a room's component
// controllers, and the data providers asked while objects load.
#include <optional>
#include <string>
#include <vector>

#include "zarlo/objects/Events.h"
#include "zarlo/persistence/SaveObjectData.h"

namespace Platform {
class ElementRect;
}

namespace Brisolen::Zarlo {

class IComponent;
class ZrlObject;
class IComponentController;

// A marker: the type under which providers are kept.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
};

template <class T>
class IDataProviderOf : public virtual IDataProvider {
public:
    // Nothing when this provider has nothing to say about that record.
    virtual std::optional<T> ProvideData(SaveObjectData& data) = 0;
};

// The element rect under which a loading child object is to be placed.
struct ParentAreaData {
    Platform::ElementRect* m_area = nullptr;
    ParentAreaData() = default;
    explicit ParentAreaData(Platform::ElementRect* area) : m_area(area) {}
};

class IGameController {
public:
    virtual ~IGameController() = default;
    // The room's root element rect under which dragged objects are held.
    virtual Platform::ElementRect* MainRoot() const = 0;
    virtual void RetainComponent(IComponent* comp) = 0;
    virtual void OnComponentProcessed(IComponentController* processor, IComponent* comp) = 0;
    // The child has begun to move an object.
    virtual void BeginComponentInteraction(ZrlObject* obj) = 0;
    // The child has let go of an object.
    virtual void ProcessComponentInteraction(ZrlObject* obj) = 0;
    // The object's drop was refused (it lay on one of the room's buttons) and it glides back
    // to where its drag began; busy until it arrives.
    virtual bool IsGoingBack(const ZrlObject* obj) const = 0;
    // Delivers an event raised by a component of obj to every object of the room.
    virtual void BroadcastEvent(ZrlObject* obj, const BaseSenderEv& ev) = 0;
    // Saves the room and leaves it for the scene of that name.
    virtual void ToScene(const std::string& sceneId) = 0;
    // The room's object with exactly that id (case-sensitive), or none.
    virtual ZrlObject* GetObjectById(const std::string& id) const = 0;
    // Providers in registration order.
    virtual const std::vector<IDataProvider*>& DataProviders() const = 0;

    // The first answer that is not none, asking the providers in registration order.
    template <class T>
    std::optional<T> GetProviderData(SaveObjectData& componentData) const {
        for (IDataProvider* p : DataProviders())
            if (auto* typed = dynamic_cast<IDataProviderOf<T>*>(p))
                if (auto answer = typed->ProvideData(componentData)) return answer;
        return std::nullopt;
    }
};

class IComponentController {
public:
    virtual ~IComponentController() = default;
    virtual void BeginInteraction(ZrlObject* obj) = 0;
    // The interaction has ended; the controller may start work on obj.
    virtual void ProcessInteraction(ZrlObject* obj) = 0;
    // Keeps the components of the kinds it manages; ignores the rest.
    virtual void RetainComponent(IComponent* comp) = 0;
    // Another controller has finished its work on comp.
    virtual void OnProcessedComponent(IComponent* comp) = 0;
    virtual void UpdateController(float dt) = 0;
    virtual void OnStartGame() = 0;
    virtual void OnExitGame() = 0;
};

}  // namespace Brisolen::Zarlo
