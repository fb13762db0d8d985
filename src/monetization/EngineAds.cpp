/*
 * Drives one ad placement per adapter through the SDK's listener callbacks. Completed
 * initialisation leads to Load, OnAdLoaded sets m_ready, and TryShow either shows the ad or asks
 * for one and reports false. The start of a show clears m_ready and requests the next ad. The two
 * subclasses supply the placement and log texts, and the rewarded one also passes a completed view
 * on to its listener.
 */
#include "monetization/EngineAds.h"

#include "generic/StringExt.h"
#include "platform/Log.h"

namespace Brisolen::Monetization {

namespace Ads = Sdk::EngineAds;
using Platform::Log;

namespace {

// The entries are matched to the fields of Texts by position, so their order must follow the
// struct. Those ending in a space have a message or placement id appended. Adapters hold a
// reference to the table, which therefore has to outlive them.
const EngineAdsAdapter::Texts kInterstitialTexts{
    "tavrim ads : init interstitial ads",
    "tavrim ads : init interstitial ads completed",
    "tavrim ads : tavrim interstitial ads init failed ",
    "tavrim ads : try to load tavrim interstitial ads",
    "tavrim ads : tavrim interstitial ads is alreay loaded",
    "tavrim ads : tavrim interstitial ads failed to load ",
    "tavrim ads : try show tavrim interstitial ads",
    "tavrim ads : Error showing interstitial tavrim Ad Unit ",
};

const EngineAdsAdapter::Texts kRewardTexts{
    "tavrim ads : init rewarded ads",
    "tavrim ads : init rewarded ads complete",
    "tavrim ads : tavrim rewarded ads init failed ",
    "tavrim ads : try to load rewarded ads",
    "tavrim ads : rewarded ads is alreay loaded",
    "tavrim ads : rewarded failed to load ",
    "tavrim ads : try show tavrim rewarded ads",
    "tavrim ads : Error showing rewarded Ad Unit ",
};

}  // namespace

EngineAdsAdapter::EngineAdsAdapter(const EngineAdsData& data, const char* placement, const Texts& texts)
    : m_order(data.m_showOrder), m_addUnit(placement), m_texts(texts) {
    // With the SDK already initialised, no completion callback is requested here, and the first
    // load comes from TryShow.
    if (Ads::IsInitialized()) return;
    Log::Info(m_texts.init);
    Ads::Initialize(data.GameId(), false, this);
}

void EngineAdsAdapter::OnInitializationComplete() {
    Log::Info(m_texts.initComplete);
    Load();
}

void EngineAdsAdapter::OnInitializationFailed(Ads::InitializationError, const std::string& message) {
    Log::Error(m_texts.initFailed + message);
}

void EngineAdsAdapter::Load() {
    Log::Info(m_texts.tryLoad);
    if (m_ready) {
        Log::Info(m_texts.alreadyLoaded);
        return;
    }
    Ads::Load(m_addUnit, this);
}

void EngineAdsAdapter::OnAdLoaded(const std::string& placementId) {
    // Only this adapter's own placement counts; a load reported for another leaves m_ready as it
    // was.
    if (StringExt::IsEqual(placementId, m_addUnit)) m_ready = true;
}

void EngineAdsAdapter::OnFailedToLoad(const std::string&, Ads::LoadError, const std::string& message) {
    Log::Error(m_texts.failedToLoad + message);
}

bool EngineAdsAdapter::TryShow() {
    Log::Info(m_texts.tryShow);
    if (m_ready) {
        Ads::Show(m_addUnit, this);
        // True means that the show was requested; a failure is reported later, through
        // OnShowFailure.
        return true;
    }
    Load();
    return false;
}

void EngineAdsAdapter::OnShowStart(const std::string&) {
    // Cleared before Load, which would otherwise take the old ad for a loaded one and request
    // nothing.
    m_ready = false;
    Load();
}

void EngineAdsAdapter::OnShowFailure(const std::string& placementId, Ads::ShowError error, const std::string& message) {
    Log::Error(m_texts.showError + placementId + ": " + Ads::NameOf(error) + " - " + message);
    Load();
}

EngineAdsInterstitial::EngineAdsInterstitial(const EngineAdsData& adData)
    : EngineAdsAdapter(adData, "video", kInterstitialTexts) {}

bool EngineAdsInterstitial::ShowInterstitial() { return TryShow(); }

EngineAdsReward::EngineAdsReward(const EngineAdsData& adData)
    : EngineAdsAdapter(adData, "rewardedVideo", kRewardTexts) {}

bool EngineAdsReward::ShowReward(IRewardAdListener* listener) {
    // Stored before the show is requested, so that OnShowComplete finds it. A null listener is
    // allowed and simply gets no call.
    m_listener = listener;
    return TryShow();
}

void EngineAdsReward::OnShowComplete(const std::string& placementId, Ads::ShowCompletionState state) {
    if (placementId != m_addUnit || state != Ads::ShowCompletionState::Completed) return;
    Log::Info("tavrim ads Rewarded Ad Completed");
    if (IRewardAdListener* listener = m_listener) {
        // Cleared before the call, so one completed view rewards once, and a listener that calls
        // ShowReward from OnRewarded does not have its new registration wiped afterwards.
        m_listener = nullptr;
        listener->OnRewarded();
    }
}

}  // namespace Brisolen::Monetization
