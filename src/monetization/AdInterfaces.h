#pragma once
// What the ads system and its managers see of the ad networks: an interstitial or a rewarded
// ad of one network, offered in order (a lower order is tried first), and the listener told
// when a reward is earned. The adapters wrap the networks' SDKs behind these.
#include <functional>

namespace Brisolen::Monetization {

// Called once an ad was offered, whether or not one was shown.
using OnSuccessShowingAd = std::function<void()>;

// A manager owned and ticked by the ads system.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual void UpdateAdManager(float dt) = 0;
};

class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    virtual int Order() const = 0;
    // True: an ad is being shown; false: none was ready (the next network is tried).
    virtual bool ShowInterstitial() = 0;
};

class IRewardAdListener {
public:
    virtual ~IRewardAdListener() = default;
    virtual void OnRewarded() = 0;
};

class IReward {
public:
    virtual ~IReward() = default;
    virtual int Order() const = 0;
    virtual bool ShowReward(IRewardAdListener* listener) = 0;
};

// Marks a banner network (driven by the studio layer; no operations of its own).
class IBanner {
public:
    virtual ~IBanner() = default;
};

}  // namespace Brisolen::Monetization
