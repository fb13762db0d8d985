#pragma once
// Bases of the make-believe behaviours. ZrlComponentBase is passive; ZrlComponentActive
// reacts to events, can be switched on and off by events, and remembers whether it is on in
// its owner's record under "active" + its component id.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "zarlo/objects/IComponent.h"

namespace Brisolen::Zarlo {

class ZrlComponentBase : public Platform::Component, public virtual IComponent {
public:
    const std::string& ComponentId() const override { return m_componentId; }
    void SetComponentId(std::string id) override { m_componentId = std::move(id); }
    ZrlObject* Owner() const override { return m_zrlOwner; }
    void SetOwner(ZrlObject* owner) override { m_zrlOwner = owner; }
    void InitComponent(Core::ISceneStarter*, IGameController*) override {}
    void OnAwakeGame() override {}
    void OnStartGame() override {}
    void Reinit() override {}
    void OnLoaded() override {}

    // The platform scene object this component sits on (Owner() is the make-believe object).
    Platform::SceneObject* OwnerObject() const { return Platform::Component::Owner(); }

private:
    std::string m_componentId;
    ZrlObject* m_zrlOwner = nullptr;
};

// The events that switch a component on (m_flag true) or off.
struct ActivatorEv : BaseReceiverEv {
    bool m_flag = false;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_flag", m_flag, "true switches the component on, false switches it off");
    }
};

class ZrlComponentActive : public ZrlComponentBase, public virtual IActiveComponent {
public:
    bool m_isInactive = false;
    std::vector<ActivatorEv> m_activateEvs;

    bool IsActive() const override { return m_isActive; }
    void SetIsActive(bool active) override { m_isActive = active; }
    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void Reinit() override;
    void OnLoaded() override;
    // Applies the first matching activator record (whether the component is on or off) and
    // records the new state; true when one matched. Derived components call this first, then
    // return false while switched off, then test their own records.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Passes a sendable event to the room.
    void BroadcastEvent(const BaseSenderEv& ev) override;

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_isInactive", m_isInactive, "starts switched off");
        v("m_activateEvs", m_activateEvs, "events that switch the component on or off; the first match acts");
    }

protected:
    IGameController* m_gameController = nullptr;

private:
    bool m_isActive = true;
};

}  // namespace Brisolen::Zarlo
