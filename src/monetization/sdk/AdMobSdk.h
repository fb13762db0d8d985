#pragma once
// Stand-in of the AdMob SDK: the global request configuration, interstitial and rewarded ad
// objects with their load, is-loaded and show calls and their events. Events arrive on a later
// frame through the stand-in host.
#include <string>

#include "monetization/sdk/StandInAds.h"
#include "platform/Delegate.h"

namespace Brisolen::Monetization::Sdk::AdMob {

inline constexpr const char* kNetwork = "AdMob";
inline constexpr bool kFitForChildren = true;  // offers child-directed treatment of requests

enum class TagForChildDirectedTreatment { Unspecified, True };

struct RequestConfiguration {
    TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
};

// A plain ad request (no keywords, no extras).
struct AdRequest {};

class MobileAds {
public:
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static RequestConfiguration GetRequestConfiguration();
};

class InterstitialAd {
public:
    explicit InterstitialAd(std::string unitId) : m_unitId(std::move(unitId)) {}
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    const std::string& UnitId() const { return m_unitId; }

    Platform::Delegate<> OnAdClosed;

private:
    std::string m_unitId;
    Lifeline m_life;
};

class RewardedAd {
public:
    explicit RewardedAd(std::string unitId) : m_unitId(std::move(unitId)) {}
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();

    Platform::Delegate<> OnUserEarnedReward;
    Platform::Delegate<> OnAdClosed;

private:
    std::string m_unitId;
    Lifeline m_life;
};

}  // namespace Brisolen::Monetization::Sdk::AdMob
