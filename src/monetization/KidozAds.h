#pragma once
// The Kidoz network's interstitial and rewarded ads. The SDK is initialised by the studio
// layer before these are made; each keeps one ad loaded ahead.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "monetization/AdInterfaces.h"
#include "platform/Delegate.h"

namespace Brisolen::Monetization {

// Subscriptions to the SDK's global events, dropped with their owner.
class KidozSubscriptions {
public:
    ~KidozSubscriptions();
    void Add(Platform::Delegate<const std::string&>& event, std::function<void(const std::string&)> fn);

private:
    const void* m_host = nullptr;  // the stand-in host the events belong to
    std::vector<std::pair<Platform::Delegate<const std::string&>*, std::uint64_t>> m_tokens;
};

class KidozInterstitial final : public IInterstitial {
public:
    explicit KidozInterstitial(int order);
    int Order() const override { return m_order; }
    bool ShowInterstitial() override;

private:
    int m_order = 0;
    KidozSubscriptions m_events;
};

class KidozReward final : public IReward {
public:
    explicit KidozReward(int order);
    int Order() const override { return m_order; }
    bool ShowReward(IRewardAdListener* listener) override;

private:
    IRewardAdListener* m_listener = nullptr;
    int m_order = 0;
    KidozSubscriptions m_events;
};

}  // namespace Brisolen::Monetization
