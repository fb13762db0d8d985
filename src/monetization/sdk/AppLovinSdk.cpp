/*
 * Keeps a single interstitial placement supplied: initialisation queues the first load and the end
 * of a show starts the next, so callers only poll for readiness and show.
 */
#include "monetization/sdk/AppLovinSdk.h"

#include <string>

#include "monetization/sdk/StandInAds.h"

namespace Brisolen::Monetization::Sdk::AppLovin {

namespace {
constexpr const char* kPlacement = "interstitial";
void Preload() { StandInAdHost::Get().Load(kNetwork, kPlacement, nullptr); }
}  // namespace

// The key itself is never written anywhere.
void SetSdkKey(const char* key) {
    StandInAdHost::Get().Sent().push_back(std::string(kNetwork) + (key && *key ? ".sdkKey=set" : ".sdkKey=empty"));
}

void InitializeSdk() {
    StandInAdHost& host = StandInAdHost::Get();
    host.Later(kNetwork, [&host] {
        // A failed start is silent: the network stays uninitialised and no load begins.
        if (host.Settings(kNetwork).initFails) return;
        host.SetInitialised(kNetwork);
        Preload();
    });
}

bool IsInterstitialReady() { return StandInAdHost::Get().IsLoaded(kNetwork, kPlacement); }

void ShowInterstitial() {
    // Reloads however the ad ended, skipped or completed.
    StandInAdHost::Get().Show(kNetwork, kPlacement, false, [](ShowEnd) { Preload(); });
}

}  // namespace Brisolen::Monetization::Sdk::AppLovin
