#pragma once
// Interstitials of several networks, at most one every (max + 1) counted scene changes, each
// offer trying the networks from the lowest order up (the first added wins a tie) until one
// shows an ad.
#include <memory>
#include <optional>
#include <vector>

#include "generic/CapacityData.h"
#include "monetization/AdInterfaces.h"
#include "platform/Component.h"

namespace Brisolen::Monetization {

class AdInterstitialManager final : public Platform::Component, public IAdsManager {
    BRISOLEN_COMPONENT(AdInterstitialManager)
public:
    // Starts the pacing: maxInterval counted calls of AddInterval pass without an ad.
    void Init(int maxInterval);
    bool HasInitialized() const { return m_hasInitialized; }
    // Adds a network (not twice); the manager does not own it.
    void Add(IInterstitial* interstitial);
    // Adds a network that the manager keeps for the rest of its life.
    IInterstitial* Add(std::unique_ptr<IInterstitial> interstitial);
    // Counts one scene change; every (max + 1)-th call offers an ad (Show).
    void AddInterval(const OnSuccessShowingAd& onShow = nullptr);
    // Tries the networks in order until one shows an ad, then calls onShow (also when none
    // did). Before Init, or with no network, nothing happens and onShow is not called.
    void Show(const OnSuccessShowingAd& onShow = nullptr);
    void UpdateAdManager(float) override {}

    const std::vector<IInterstitial*>& Interstitials() const { return m_interstitials; }
    int IntervalCount() const { return m_interval ? m_interval->Cur() : 0; }

private:
    std::vector<IInterstitial*> m_interstitials;
    std::vector<std::unique_ptr<IInterstitial>> m_owned;
    std::optional<CapacityData> m_interval;
    bool m_hasInitialized = false;
};

// The network of smallest order in the list (the first of equals), or none.
template <class T>
T* LowestOrder(const std::vector<T*>& list) {
    T* pick = nullptr;
    for (T* t : list)
        if (!pick || t->Order() < pick->Order()) pick = t;
    return pick;
}

}  // namespace Brisolen::Monetization
