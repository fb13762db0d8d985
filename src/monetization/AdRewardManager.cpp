/*
 * Puts itself between the networks and the caller: Show passes this manager as the networks'
 * listener and keeps the caller's own. A network's report only starts a timer, and UpdateAdManager
 * passes the reward on when that runs out.
 */
#include "monetization/AdRewardManager.h"

#include <algorithm>

#include "monetization/AdInterstitialManager.h"
#include "scene/ComponentRegistry.h"

BRISOLEN_REGISTER_COMPONENT(Brisolen::Monetization::AdRewardManager)

namespace Brisolen::Monetization {

void AdRewardManager::Add(IReward* reward) {
    if (reward && std::find(m_rewards.begin(), m_rewards.end(), reward) == m_rewards.end()) m_rewards.push_back(reward);
}

IReward* AdRewardManager::Add(std::unique_ptr<IReward> reward) {
    IReward* raw = reward.get();
    if (!raw) return nullptr;
    m_owned.push_back(std::move(reward));
    Add(raw);
    return raw;
}

void AdRewardManager::Show(IRewardAdListener* listener) {
    if (m_rewards.empty()) return;
    m_rewardListener = listener;
    std::vector<IReward*> left = m_rewards;
    while (IReward* pick = LowestOrder(left)) {
        if (pick->ShowReward(this)) return;
        left.erase(std::find(left.begin(), left.end(), pick));
    }
}

void AdRewardManager::OnRewarded() { m_rewardedTimer.emplace(kRewardDelay); }

void AdRewardManager::UpdateAdManager(float dt) {
    // UpdateTimer returns true while time is left, so the code below runs once per report.
    if (!m_rewardedTimer || m_rewardedTimer->UpdateTimer(dt)) return;
    m_rewardedTimer.reset();
    if (IRewardAdListener* listener = m_rewardListener) {
        // Cleared before the call, so a listener that calls Show from OnRewarded keeps its new
        // registration.
        m_rewardListener = nullptr;
        listener->OnRewarded();
    }
}

}  // namespace Brisolen::Monetization
