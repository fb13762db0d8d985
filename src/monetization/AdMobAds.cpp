/*
 * Wraps AdMob's full-screen and rewarded ads so that each object reuses one SDK ad for its whole
 * life. The constructor starts the first load and the close event starts the next, so showing only
 * has to check whether a load has finished.
 */
#include "monetization/AdMobAds.h"

#include "monetization/ChildDirected.h"
#include "platform/Log.h"

namespace Brisolen::Monetization {

namespace {

void ConfigureRequests(bool tagForChild) {
    Sdk::AdMob::RequestConfiguration config;
    if (tagForChild || ChildDirected::IsOn())
        config.tagForChildDirectedTreatment = Sdk::AdMob::TagForChildDirectedTreatment::True;
    // The configuration is set on the SDK as a whole, not on one ad, so it is set again before
    // each load; another ad's record may have left a different tag.
    Sdk::AdMob::MobileAds::SetRequestConfiguration(config);
}

}  // namespace

AdMobInterstitial::AdMobInterstitial(const InterstitialAdmobData& data)
    : m_unitId(data.m_unitIdAndroid), m_order(data.m_showOrder), m_tagForChild(data.m_setTagChild) {
    Reload();
}

void AdMobInterstitial::Reload() {
    Platform::Log::Info("load admob ads");
    // The close handler is added only when the ad object is made; later loads reuse both, so one
    // close starts one load.
    if (!m_interstitial) {
        m_interstitial = std::make_unique<Sdk::AdMob::InterstitialAd>(m_unitId);
        m_interstitial->OnAdClosed.Add([this] { Reload(); });
    }
    ConfigureRequests(m_tagForChild);
    m_interstitial->LoadAd(Sdk::AdMob::AdRequest{});
}

bool AdMobInterstitial::ShowInterstitial() {
    Platform::Log::Info("****** try show admob interstitial ads : " + m_unitId);
    if (!m_interstitial->IsLoaded()) {
        // Starts another load for a later offer, while false sends the manager on to the next
        // network now.
        Reload();
        return false;
    }
    Platform::Log::Info("show admob ads");
    m_interstitial->Show();
    return true;
}

AdMobReward::AdMobReward(const RewardAdmobData& admobData)
    : rewardedAd(std::make_unique<Sdk::AdMob::RewardedAd>(admobData.m_unitIdAndroid)),
      m_tagForChild(admobData.m_setTagChild),
      m_order(admobData.m_showOrder) {
    // Reads m_listener when the event arrives, so the reward goes to the listener of the latest
    // ShowReward call.
    rewardedAd->OnUserEarnedReward.Add([this] {
        if (m_listener) m_listener->OnRewarded();
    });
    rewardedAd->OnAdClosed.Add([this] { Load(); });
    Load();
}

void AdMobReward::Load() {
    ConfigureRequests(m_tagForChild);
    rewardedAd->LoadAd(Sdk::AdMob::AdRequest{});
}

bool AdMobReward::ShowReward(IRewardAdListener* listener) {
    m_listener = listener;
    if (!rewardedAd->IsLoaded()) return false;
    rewardedAd->Show();
    return true;
}

}  // namespace Brisolen::Monetization
