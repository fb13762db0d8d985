/*
 * Maps the SDK's free functions onto the shared ad host, with results raised as global events
 * instead of through listeners. Init must succeed before an interstitial or rewarded load is
 * started; the load then sets a flag that the matching show consumes. The events live in the host
 * of the current world, so handlers have to be added again for a new world.
 */
#include "monetization/sdk/KidozSdk.h"

#include "monetization/sdk/StandInAds.h"

namespace Brisolen::Monetization::Sdk::Kidoz {

namespace {

// Load, the is-loaded query and show must use the same placement name, since the host keys its
// ready flags by it.
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";

StandInAdHost& Host() { return StandInAdHost::Get(); }

// The failure event is passed by pointer into the host's map, whose entries stay put, so handlers
// added before delivery are still called. Null means the failure goes unreported.
void Load(const char* placement, Platform::Delegate<const std::string&>* failed) {
    StandInAdHost& host = Host();
    if (!host.IsInitialised(kNetwork)) {
        if (failed) host.Later(kNetwork, [failed] { (*failed)("the SDK is not initialised"); });
        return;
    }
    host.Load(kNetwork, placement, [failed](bool ok) {
        if (!ok && failed) (*failed)("no fill");
    });
}

}  // namespace

void Init(const std::string& publisherId, const std::string& securityToken) {
    StandInAdHost& host = Host();
    host.Sent().push_back(std::string(kNetwork) + ".init publisher=" + publisherId);  // the token is never written
    (void)securityToken;
    // A failed start raises no event; callers can tell only from IsInitialised staying false.
    if (host.Settings(kNetwork).initFails) return;
    // Takes effect at once, so loads may follow Init directly, while InitSuccess arrives on a
    // later frame.
    host.SetInitialised(kNetwork);
    host.Later(kNetwork, [] { InitSuccess()(""); });
}

void LoadBanner(bool autoShow, BannerPosition) {
    StandInAdHost& host = Host();
    host.Load(kNetwork, "banner", [&host, autoShow](bool ok) {
        if (ok && autoShow) host.ShowBanner(kNetwork);
    });
}
void ShowBanner() {
    // Showing a banner does not use up its loaded flag, so it can be hidden and shown again
    // without another load.
    if (Host().IsLoaded(kNetwork, "banner")) Host().ShowBanner(kNetwork);
}
void HideBanner() { Host().HideBanner(); }
bool IsBannerShowing() { return Host().IsBannerShowing(); }

bool IsInitialised() { return Host().IsInitialised(kNetwork); }

void LoadInterstitialAd(bool) { Load(kInterstitial, &InterstitialLoadFailed()); }
bool GetIsInterstitialLoaded() { return Host().IsLoaded(kNetwork, kInterstitial); }
void ShowInterstitial() {
    StandInAdHost& host = Host();
    // The result is dropped: a refused show raises no InterstitialClosed, so check
    // GetIsInterstitialLoaded first.
    host.Show(kNetwork, kInterstitial, false,
              [&host](ShowEnd) { host.Later(kNetwork, [] { InterstitialClosed()(""); }); });
}

// No failure event exists for rewarded ads; callers poll GetIsRewardedLoaded.
void LoadRewardedAd(bool) { Load(kRewarded, nullptr); }
bool GetIsRewardedLoaded() { return Host().IsLoaded(kNetwork, kRewarded); }
void ShowRewarded() {
    StandInAdHost& host = Host();
    host.Show(kNetwork, kRewarded, true, [&host](ShowEnd end) {
        host.Later(kNetwork, [end] {
            // The reward comes before the close within one callback, so a RewardedClosed handler
            // already knows whether it was earned.
            if (end == ShowEnd::Completed) RewardedDone()("");
            RewardedClosed()("");
        });
    });
}

Platform::Delegate<const std::string&>& InitSuccess() { return Host().Event(kNetwork, "initSuccess"); }
Platform::Delegate<const std::string&>& InterstitialClosed() { return Host().Event(kNetwork, "interstitialClosed"); }
Platform::Delegate<const std::string&>& InterstitialLoadFailed() {
    return Host().Event(kNetwork, "interstitialLoadFailed");
}
Platform::Delegate<const std::string&>& RewardedDone() { return Host().Event(kNetwork, "rewardedDone"); }
Platform::Delegate<const std::string&>& RewardedClosed() { return Host().Event(kNetwork, "rewardedClosed"); }

}  // namespace Brisolen::Monetization::Sdk::Kidoz
