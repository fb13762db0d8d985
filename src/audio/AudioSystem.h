#pragma once
// The engine system through which all sound goes. It owns the audio managers found on its
// object and below it, initialises them, ticks them every frame and tells them of scene changes.
//
//   auto* sfx = BrisEngine::Instance()->GetSystem<AudioSystem>()->GetManager<SfxManager>();
#include <vector>

#include "audio/IAudioManager.h"
#include "core/ISystem.h"
#include "platform/Component.h"

namespace Brisolen::Audio {

class AudioSystem final : public Platform::Component, public Core::ISystem {
    BRISOLEN_COMPONENT(AudioSystem)
public:
    // Collects every IAudioManager on this object and its descendants, inactive ones included,
    // in hierarchy order, and initialises each in that order.
    void InitSystem() override;
    void StartSystem(Core::BrisEngine*) override {}
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    // The first manager that is a T, or none.
    template <class T>
    T* GetManager() const {
        for (IAudioManager* m : m_audioManagers)
            if (auto* t = dynamic_cast<T*>(m)) return t;
        return nullptr;
    }
    const std::vector<IAudioManager*>& AudioManagers() const { return m_audioManagers; }

private:
    std::vector<IAudioManager*> m_audioManagers;
};

}  // namespace Brisolen::Audio
