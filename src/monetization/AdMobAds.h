#pragma once
// The AdMob network's interstitial and rewarded ads. Each keeps one ad loaded ahead: a closed
// ad loads the next. Requests are tagged child-directed when the record asks for it or the
// game's child-directed switch is on.
#include <memory>
#include <string>

#include "monetization/AdData.h"
#include "monetization/AdInterfaces.h"
#include "monetization/sdk/AdMobSdk.h"

namespace Brisolen::Monetization {

class AdMobInterstitial final : public IInterstitial {
public:
    explicit AdMobInterstitial(const InterstitialAdmobData& data);
    int Order() const override { return m_order; }
    bool ShowInterstitial() override;

private:
    void Reload();
    std::string m_unitId;
    std::unique_ptr<Sdk::AdMob::InterstitialAd> m_interstitial;  // made on the first load
    int m_order = 0;
    bool m_tagForChild = false;
};

class AdMobReward final : public IReward {
public:
    explicit AdMobReward(const RewardAdmobData& admobData);
    int Order() const override { return m_order; }
    bool ShowReward(IRewardAdListener* listener) override;

private:
    void Load();
    IRewardAdListener* m_listener = nullptr;
    std::unique_ptr<Sdk::AdMob::RewardedAd> rewardedAd;
    bool m_tagForChild = false;
    int m_order = 0;
};

}  // namespace Brisolen::Monetization
