/*
 * Maps the SDK's calls onto the shared StandInAdHost, which holds the load state and runs the
 * shows. The request configuration has no storage of its own: it is appended to the host's Sent
 * list as text and read back from there. When a show ends, the ad's events are queued with the
 * host's Later instead of being raised directly.
 */
#include "monetization/sdk/AdMobSdk.h"

namespace Brisolen::Monetization::Sdk::AdMob {

namespace {
// Placements of the host: one per ad unit and kind.
std::string InterstitialPlacement(const std::string& unit) { return "interstitial:" + unit; }
std::string RewardedPlacement(const std::string& unit) { return "rewarded:" + unit; }
}  // namespace

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    const bool child = configuration.tagForChildDirectedTreatment == TagForChildDirectedTreatment::True;
    StandInAdHost::Get().Sent().push_back(std::string(kNetwork) +
                                          ".tagForChildDirectedTreatment=" + (child ? "True" : "Unspecified"));
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
    RequestConfiguration c;
    auto& sent = StandInAdHost::Get().Sent();
    const std::string key = std::string(kNetwork) + ".tagForChildDirectedTreatment=";
    // Searched from the end so that the latest setting wins: after True and then Unspecified, the
    // last entry is found first and the default stays. With no entry the result is Unspecified as
    // well.
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
        if (it->rfind(key, 0) == 0) {
            if (it->substr(key.size()) == "True") c.tagForChildDirectedTreatment = TagForChildDirectedTreatment::True;
            break;
        }
    return c;
}

void InterstitialAd::LoadAd(const AdRequest&) {
    StandInAdHost::Get().Load(kNetwork, InterstitialPlacement(m_unitId), nullptr);
}

bool InterstitialAd::IsLoaded() const {
    return StandInAdHost::Get().IsLoaded(kNetwork, InterstitialPlacement(m_unitId));
}

void InterstitialAd::Show() {
    StandInAdHost& host = StandInAdHost::Get();
    // Handed to Later along with the callback that uses this, tying that callback to the ad
    // object's lifetime.
    const auto life = m_life.Watch();
    // How the show ended is ignored: an interstitial reports closed in each case.
    host.Show(kNetwork, InterstitialPlacement(m_unitId), false, [this, life, &host](ShowEnd) {
        host.Later(
            kNetwork, [this] { OnAdClosed(); }, life);
    });
}

void RewardedAd::LoadAd(const AdRequest&) { StandInAdHost::Get().Load(kNetwork, RewardedPlacement(m_unitId), nullptr); }

bool RewardedAd::IsLoaded() const { return StandInAdHost::Get().IsLoaded(kNetwork, RewardedPlacement(m_unitId)); }

void RewardedAd::Show() {
    StandInAdHost& host = StandInAdHost::Get();
    const auto life = m_life.Watch();
    host.Show(kNetwork, RewardedPlacement(m_unitId), true, [this, life, &host](ShowEnd end) {
        host.Later(
            kNetwork,
            [this, end] {
                // The reward is raised before the close, so a listener that settles the outcome in
                // OnAdClosed already knows of it. Any end other than Completed raises only
                // OnAdClosed.
                if (end == ShowEnd::Completed) OnUserEarnedReward();
                OnAdClosed();
            },
            life);
    });
}

}  // namespace Brisolen::Monetization::Sdk::AdMob
