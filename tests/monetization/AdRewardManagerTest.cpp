#include "monetization/AdRewardManager.h"

#include <gtest/gtest.h>

#include "monetization/AdMobAds.h"
#include "monetization/AdSystem.h"
#include "monetization/EngineAds.h"
#include "monetization/sdk/StandInAds.h"
#include "support/TestWorld.h"

using namespace Brisolen::Monetization;
using Sdk::StandInAdHost;

namespace {

struct Listener final : IRewardAdListener {
    int rewards = 0;
    void OnRewarded() override { ++rewards; }
};

// An ads system with a reward manager, ticked as the engine root ticks it.
struct Rewards : ::testing::Test {
    Testing::TestWorld t{{.contentRoot = BRISOLEN_SOURCE_DIR "/content"}};
    Platform::SceneObject* root = t.World().CreateObject("AdSystem");
    AdSystem* system = root->AddComponent<AdSystem>();
    AdRewardManager* manager = t.World().CreateObject("Rewards", root)->AddComponent<AdRewardManager>();
    Listener listener;

    Rewards() { system->InitSystem(); }
    // Frames of the game: the platform (where SDK callbacks arrive), then the ads tick.
    void Frames(float seconds) {
        for (float s = 0.f; s < seconds; s += t.Dt()) {
            t.Step();
            system->UpdateSystem(t.Dt());
        }
    }
    // Shows the ad, waits for the close button and taps it (skipping) or lets the ad run out.
    void Watch(bool toTheEnd) {
        StandInAdHost& host = StandInAdHost::Get();
        if (toTheEnd) {
            Frames(StandInAdHost::kShowFor + 0.05f);
        } else {
            Frames(StandInAdHost::kCloseAfter + 0.05f);
            t.Tap(host.CloseButton()->GetRect());
        }
        EXPECT_FALSE(host.IsShowing());
    }
};

TEST_F(Rewards, AFinishedAdRewardsOnceOnTheAdsTickAFifthOfASecondLaterAndASkippedOneNever) {
    EXPECT_EQ(system->GetManager<AdRewardManager>(), manager);
    manager->Show(&listener);  // no network: nothing is stored
    auto* ads = static_cast<EngineAdsReward*>(
        manager->Add(std::make_unique<EngineAdsReward>(EngineAdsData{.m_gameIdAndroid = "g"})));
    Frames(1.f);
    ASSERT_TRUE(ads->IsReady());

    manager->Show(&listener);
    Watch(false);
    Frames(1.f);
    EXPECT_EQ(listener.rewards, 0);
    EXPECT_FALSE(manager->IsRewardPending());

    ASSERT_TRUE(ads->IsReady());
    manager->Show(&listener);
    Frames(StandInAdHost::kShowFor + 0.05f);
    // The network's report arrived on a platform frame: only the timer started.
    for (int i = 0; i < 60 && !manager->IsRewardPending(); ++i) t.Step();
    ASSERT_TRUE(manager->IsRewardPending());
    EXPECT_EQ(listener.rewards, 0);
    system->UpdateSystem(AdRewardManager::kRewardDelay / 2.f);
    EXPECT_EQ(listener.rewards, 0);
    system->UpdateSystem(AdRewardManager::kRewardDelay);
    EXPECT_EQ(listener.rewards, 1);
    Frames(1.f);
    EXPECT_EQ(listener.rewards, 1);
}

TEST_F(Rewards, TheAdMobRewardOnlyRewardsAnAdWatchedToItsEnd) {
    RewardAdmobData data;
    data.m_unitIdAndroid = "reward-unit";
    manager->Add(std::make_unique<AdMobReward>(data));
    Frames(1.f);
    manager->Show(&listener);
    Watch(false);
    Frames(1.f);
    EXPECT_EQ(listener.rewards, 0);
    manager->Show(&listener);
    Watch(true);
    Frames(1.f);
    EXPECT_EQ(listener.rewards, 1);
}

}  // namespace
