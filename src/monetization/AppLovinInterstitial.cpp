/*
 * Offers AppLovin interstitials through the SDK's global functions, so the object itself holds
 * only its order; the constructor starts the SDK and each offer asks whether an ad is ready.
 */
#include "monetization/AppLovinInterstitial.h"

#include "monetization/sdk/AppLovinSdk.h"
#include "platform/Log.h"

namespace Brisolen::Monetization {

AppLovinInterstitial::AppLovinInterstitial(const InterstitialAppLovinData& data) : m_order(data.m_showOrder) {
    Platform::Log::Info("init applovin");
    // The key has to be set before InitializeSdk uses it.
    Sdk::AppLovin::SetSdkKey(data.m_unitId.c_str());
    Sdk::AppLovin::InitializeSdk();
}

bool AppLovinInterstitial::ShowInterstitial() {
    Platform::Log::Info("show applovin ads intertitial");
    if (!Sdk::AppLovin::IsInterstitialReady()) return false;
    Sdk::AppLovin::ShowInterstitial();
    return true;
}

}  // namespace Brisolen::Monetization
