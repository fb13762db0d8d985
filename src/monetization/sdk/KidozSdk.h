#pragma once
// Stand-in of the Kidoz SDK: initialisation with the publisher's id and token, interstitial and
// rewarded loads (never shown automatically here), is-loaded, show, and the SDK's global events.
#include <string>

#include "platform/Delegate.h"

namespace Brisolen::Monetization::Sdk::Kidoz {

inline constexpr const char* kNetwork = "Kidoz";
inline constexpr bool kFitForChildren = true;  // made for apps directed at children

void Init(const std::string& publisherId, const std::string& securityToken);
bool IsInitialised();

void LoadInterstitialAd(bool autoShow);
bool GetIsInterstitialLoaded();
void ShowInterstitial();
void LoadRewardedAd(bool autoShow);
bool GetIsRewardedLoaded();
void ShowRewarded();

enum class BannerPosition { Top, Bottom };
void LoadBanner(bool autoShow, BannerPosition position);
void ShowBanner();
void HideBanner();
bool IsBannerShowing();

// The SDK's events (of the current world); the text is the error for the failures, else empty.
Platform::Delegate<const std::string&>& InitSuccess();
Platform::Delegate<const std::string&>& InterstitialClosed();
Platform::Delegate<const std::string&>& InterstitialLoadFailed();
Platform::Delegate<const std::string&>& RewardedDone();
Platform::Delegate<const std::string&>& RewardedClosed();

}  // namespace Brisolen::Monetization::Sdk::Kidoz
