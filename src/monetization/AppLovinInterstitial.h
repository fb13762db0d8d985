#pragma once
// The AppLovin network's interstitials; its SDK loads them by itself. Its SDK does not declare
// itself fit for children's apps, so a child-directed game does not create it (ChildDirected).
#include "monetization/AdData.h"
#include "monetization/AdInterfaces.h"

namespace Brisolen::Monetization {

class AdInterstitialManager;

class AppLovinInterstitial final : public IInterstitial {
public:
    explicit AppLovinInterstitial(const InterstitialAppLovinData& data);
    int Order() const override { return m_order; }
    // True only when the SDK had an interstitial ready (and shows it).
    bool ShowInterstitial() override;
    void StartInterstitial(AdInterstitialManager*) {}

private:
    int m_order = 0;
};

}  // namespace Brisolen::Monetization
