#pragma once
// The engine system that owns the ad managers found on its object and below it and ticks them
// every frame.
//
//   auto* ads = BrisEngine::Instance()->GetSystem<AdSystem>()->GetManager<AdInterstitialManager>();
#include <vector>

#include "core/ISystem.h"
#include "monetization/AdInterfaces.h"
#include "platform/Component.h"

namespace Brisolen::Monetization {

class AdSystem final : public Platform::Component, public Core::ISystem {
    BRISOLEN_COMPONENT(AdSystem)
public:
    // Collects every IAdsManager on this object and its descendants, inactive ones included.
    void InitSystem() override;
    void StartSystem(Core::BrisEngine*) override {}
    void UpdateSystem(float dt) override;
    void OnChangeScene(int) override {}

    template <class T>
    T* GetManager() const {
        for (IAdsManager* m : m_adsManagers)
            if (auto* t = dynamic_cast<T*>(m)) return t;
        return nullptr;
    }

private:
    std::vector<IAdsManager*> m_adsManagers;
};

}  // namespace Brisolen::Monetization
