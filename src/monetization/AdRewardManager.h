#pragma once
// Rewarded ads of several networks. The caller's listener is told of an earned reward on the
// ads system's tick, 0.1 s after the network reported it, never from inside an SDK callback.
#include <memory>
#include <optional>
#include <vector>

#include "generic/Timer.h"
#include "monetization/AdInterfaces.h"
#include "platform/Component.h"

namespace Brisolen::Monetization {

class AdRewardManager final : public Platform::Component, public IAdsManager, public IRewardAdListener {
    BRISOLEN_COMPONENT(AdRewardManager)
public:
    static constexpr float kRewardDelay = 0.1f;  // seconds from the network's report to the caller's

    void Add(IReward* reward);
    IReward* Add(std::unique_ptr<IReward> reward);
    // Stores the listener and tries the networks from the lowest order up; with no network
    // nothing happens and the listener is not stored.
    void Show(IRewardAdListener* listener);
    void UpdateAdManager(float dt) override;
    // Called by a network when the child earned the reward: (re)starts the 0.1 s timer.
    void OnRewarded() override;

    bool IsRewardPending() const { return m_rewardedTimer.has_value(); }

private:
    std::vector<IReward*> m_rewards;
    std::vector<std::unique_ptr<IReward>> m_owned;
    IRewardAdListener* m_rewardListener = nullptr;
    std::optional<Chrono::Timer> m_rewardedTimer;
};

}  // namespace Brisolen::Monetization
