#pragma once
// Stand-in of the AppLovin SDK: a key, initialisation, and interstitials it loads by itself
// (one kept ready ahead once initialised, the next after each show).
namespace Brisolen::Monetization::Sdk::AppLovin {

inline constexpr const char* kNetwork = "AppLovin";
// It does not declare itself fit for apps directed at children.
inline constexpr bool kFitForChildren = false;

void SetSdkKey(const char* key);
void InitializeSdk();
bool IsInterstitialReady();
void ShowInterstitial();

}  // namespace Brisolen::Monetization::Sdk::AppLovin
