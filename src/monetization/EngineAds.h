#pragma once
// The engine maker's ad network: interstitials (placement "video") and rewarded ads
// (placement "rewardedVideo"). Each initialises the SDK when nobody has yet, keeps one ad
// loaded ahead, and loads the next after a show starts or fails.
#include <string>

#include "monetization/AdData.h"
#include "monetization/AdInterfaces.h"
#include "monetization/sdk/EngineAdsSdk.h"

namespace Brisolen::Monetization {

// What the two adapters share: initialisation, loading and the show listener's bookkeeping,
// with the log texts of each.
class EngineAdsAdapter : public Sdk::EngineAds::IInitializationListener,
                         public Sdk::EngineAds::ILoadListener,
                         public Sdk::EngineAds::IShowListener {
public:
    struct Texts {
        const char* init;
        const char* initComplete;
        const char* initFailed;
        const char* tryLoad;
        const char* alreadyLoaded;
        const char* failedToLoad;
        const char* tryShow;
        const char* showError;
    };
    bool IsReady() const { return m_ready; }

protected:
    EngineAdsAdapter(const EngineAdsData& data, const char* placement, const Texts& texts);
    void Load();
    // Shows when ready (true); otherwise loads and returns false.
    bool TryShow();

    void OnInitializationComplete() override;
    void OnInitializationFailed(Sdk::EngineAds::InitializationError, const std::string& message) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnFailedToLoad(const std::string&, Sdk::EngineAds::LoadError, const std::string& message) override;
    void OnShowFailure(const std::string& placementId, Sdk::EngineAds::ShowError error,
                       const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string&) override {}
    void OnShowComplete(const std::string&, Sdk::EngineAds::ShowCompletionState) override {}

    int m_order = 0;
    bool m_ready = false;
    const char* m_addUnit;  // the placement id
    const Texts& m_texts;
};

class EngineAdsInterstitial final : public EngineAdsAdapter, public IInterstitial {
public:
    explicit EngineAdsInterstitial(const EngineAdsData& adData);
    int Order() const override { return m_order; }
    bool ShowInterstitial() override;
};

class EngineAdsReward final : public EngineAdsAdapter, public IReward {
public:
    explicit EngineAdsReward(const EngineAdsData& adData);
    int Order() const override { return m_order; }
    bool ShowReward(IRewardAdListener* listener) override;

private:
    void OnShowComplete(const std::string& placementId, Sdk::EngineAds::ShowCompletionState state) override;
    IRewardAdListener* m_listener = nullptr;
};

}  // namespace Brisolen::Monetization
