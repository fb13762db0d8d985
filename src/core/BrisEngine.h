#pragma once
// The engine root: one component, placed in the first scene, that creates the systems from
// designer-set templates, starts them, ticks them every frame and tells them of every loaded
// scene (the first one included). It survives scene loads and exists once: a second engine
// root removes itself.
#include <vector>

#include "core/CMessenger.h"
#include "core/ISystem.h"
#include "platform/Component.h"
#include "platform/Delegate.h"
#include "platform/SceneObject.h"

namespace Brisolen::Core {

class BrisEngine final : public Platform::Component {
    BRISOLEN_COMPONENT(BrisEngine)
public:
    std::vector<Platform::SceneObject*> m_systemTemplates;

    // The one engine root, or none before the first has been created.
    static BrisEngine* Instance();

    template <class T>
    T* GetSystem() const {
        for (ISystem* s : m_systems)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }
    const std::vector<ISystem*>& Systems() const { return m_systems; }

    void AddGlobalObserver(Generic::IObserver<>* observer) { m_globalMessenger.AddObserver(observer); }
    void RemoveGlobalObserver(Generic::IObserver<>* observer) { m_globalMessenger.RemoveObserver(observer); }
    template <class T>
    void BroadcastGlobalEvent(const T& ev) {
        m_globalMessenger.BroadcastMessage(ev);
    }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_systemTemplates", m_systemTemplates,
          "prefabs of the systems made at start, each with exactly one system component; their order is the systems' "
          "order");
    }
    void Awake() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void InitSystems();
    void InitSystem(Platform::SceneObject* go);
    void StartSystem();
    void OnSceneLoaded(int buildIndex);

    std::vector<ISystem*> m_systems;
    Generic::CMessenger m_globalMessenger;
    bool m_isInstance = false;
    Platform::Delegate<const std::string&, int>::Token m_sceneToken = 0;
};

}  // namespace Brisolen::Core
