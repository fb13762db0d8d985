/*
 * Paces interstitials and offers the registered networks in turn. AddInterval does the counting
 * and hands over to Show once the interval is used up; Show then works down the list until a
 * network reports an ad. Init must come first, since both do nothing before it.
 */
#include "monetization/AdInterstitialManager.h"

#include <algorithm>

#include "scene/ComponentRegistry.h"

BRISOLEN_REGISTER_COMPONENT(Brisolen::Monetization::AdInterstitialManager)

namespace Brisolen::Monetization {

void AdInterstitialManager::Init(int maxInterval) {
    m_hasInitialized = true;
    m_interval.emplace(maxInterval, 0);
}

void AdInterstitialManager::Add(IInterstitial* interstitial) {
    if (!interstitial) return;
    if (std::find(m_interstitials.begin(), m_interstitials.end(), interstitial) == m_interstitials.end())
        m_interstitials.push_back(interstitial);
}

IInterstitial* AdInterstitialManager::Add(std::unique_ptr<IInterstitial> interstitial) {
    IInterstitial* raw = interstitial.get();
    if (!raw) return nullptr;
    m_owned.push_back(std::move(interstitial));
    Add(raw);
    return raw;
}

void AdInterstitialManager::AddInterval(const OnSuccessShowingAd& onShow) {
    if (!m_interval) return;  // before Init nothing is counted
    // With Init(2), two calls return here and the third falls through to offer an ad.
    if (m_interval->Add()) return;
    m_interval->Reset();
    Show(onShow);
}

void AdInterstitialManager::Show(const OnSuccessShowingAd& onShow) {
    if (!m_hasInitialized || m_interstitials.empty()) return;
    // A copy, so that dropping networks that had no ad leaves the registered list whole for the
    // next offer.
    std::vector<IInterstitial*> left = m_interstitials;
    while (IInterstitial* pick = LowestOrder(left)) {
        if (pick->ShowInterstitial()) break;
        left.erase(std::find(left.begin(), left.end(), pick));
    }
    if (onShow) onShow();
}

}  // namespace Brisolen::Monetization
