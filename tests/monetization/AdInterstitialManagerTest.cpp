#include "monetization/AdInterstitialManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetization/AdMobAds.h"
#include "monetization/EngineAds.h"
#include "monetization/KidozAds.h"
#include "monetization/sdk/KidozSdk.h"
#include "monetization/sdk/StandInAds.h"
#include "support/TestWorld.h"

using namespace Brisolen::Monetization;
using Sdk::StandInAdHost;

namespace {

// A network whose readiness the test sets; it writes down every offer.
struct FakeInterstitial final : IInterstitial {
    // Keeps a reference to the caller's list, so several fakes write into the same one and the
    // list shows the order across networks.
    FakeInterstitial(std::string networkName, int showOrder, bool isReady, std::vector<std::string>& offers)
        : name(std::move(networkName)), order(showOrder), ready(isReady), tried(offers) {}
    int Order() const override { return order; }
    bool ShowInterstitial() override {
        // Noted before the answer is given, so a network that is not ready still appears in the
        // list.
        tried.push_back(name);
        return ready;
    }
    std::string name;
    int order;
    bool ready;
    std::vector<std::string>& tried;
};

struct Ads : ::testing::Test {
    Testing::TestWorld t{{.contentRoot = BRISOLEN_SOURCE_DIR "/content"}};
    AdInterstitialManager* manager = t.World().CreateObject("Ads")->AddComponent<AdInterstitialManager>();
    std::vector<std::string> tried;
    int shown = 0;
    OnSuccessShowingAd onShow = [this] { ++shown; };
};

TEST_F(Ads, TheWaterfallTriesLowerOrdersFirstAndCallsOnShowOnce) {
    StandInAdHost& host = StandInAdHost::Get();
    // Without fill these two networks are asked but can show nothing, so the waterfall has to go
    // on to the third.
    host.Settings(Sdk::Kidoz::kNetwork).fill = false;
    host.Settings(Sdk::AdMob::kNetwork).fill = false;
    Sdk::Kidoz::Init("publisher", "token");
    manager->Init(3);
    // Added in the order 2, 1, 3, so trying them as 1, 2, 3 shows that the show order counts and
    // not the order of adding.
    manager->Add(
        std::make_unique<AdMobInterstitial>(InterstitialAdmobData{.m_unitIdAndroid = "unit-a", .m_showOrder = 2}));
    manager->Add(std::make_unique<KidozInterstitial>(1));
    manager->Add(std::make_unique<EngineAdsInterstitial>(EngineAdsData{.m_gameIdAndroid = "game", .m_showOrder = 3}));
    t.StepSeconds(1.f);  // the engine network initialises and loads; the others find no fill

    // Capturing starts only after the loading time, so the list below holds nothing but the
    // messages of this one Show.
    Platform::LogCapture log;
    manager->Show(onShow);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(host.IsShowing());
    EXPECT_EQ(host.ShowingNetwork(), Sdk::EngineAds::kNetwork);
    const std::vector<std::string> expected = {"show kidoz interstitial", "unable to load kidoz interstitial",
                                               "****** try show admob interstitial ads : unit-a", "load admob ads",
                                               "tavrim ads : try show tavrim interstitial ads"};
    EXPECT_EQ(log.Infos(), expected);
}

TEST_F(Ads, EqualOrdersGoToTheFirstAddedAndNoneReadyStillCallsOnShow) {
    // These fakes belong to the test and are added by address, unlike the networks above, which
    // are handed over to the manager.
    FakeInterstitial a("a", 1, false, tried), b("b", 1, false, tried), c("c", 0, false, tried);
    manager->Init(0);
    manager->Add(&a);
    manager->Add(&b);
    manager->Add(&a);  // not twice
    manager->Add(&c);
    manager->Show(onShow);
    // c has order 0 and goes first although it was added last. a and b share order 1 and keep the
    // order in which they were added, and the second adding of a leaves no second offer.
    EXPECT_EQ(tried, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(shown, 1);
}

TEST_F(Ads, WithAMaximumOfThreeEveryFourthSceneChangeOffersAnAd) {
    FakeInterstitial a("a", 1, true, tried);
    manager->AddInterval(onShow);  // before Init: not counted
    manager->Show(onShow);         // before Init: nothing, and onShow is not called
    EXPECT_TRUE(tried.empty());
    EXPECT_EQ(shown, 0);
    manager->Init(3);
    manager->Show(onShow);  // no network yet
    // With no network added, onShow is not called, unlike the case where networks exist but none
    // is ready.
    EXPECT_EQ(shown, 0);
    manager->Add(&a);
    std::vector<int> offers;
    // With a maximum of 3, calls 1 to 3 only count, and call 4 offers an ad and starts the count
    // again. Call 8 does the same, and call 9 leaves the count at 1.
    for (int call = 1; call <= 9; ++call) {
        const std::size_t before = tried.size();
        manager->AddInterval(onShow);
        if (tried.size() > before) offers.push_back(call);
    }
    EXPECT_EQ(offers, (std::vector<int>{4, 8}));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(manager->IntervalCount(), 1);
}

TEST_F(Ads, AfterAShowStartsTheEngineNetworkIsNotReadyUntilItsNextLoad) {
    EngineAdsInterstitial ads(EngineAdsData{.m_gameIdAndroid = "game", .m_showOrder = 1});
    EXPECT_FALSE(ads.ShowInterstitial());  // not initialised yet: loads instead
    t.StepSeconds(1.f);
    ASSERT_TRUE(ads.IsReady());
    StandInAdHost& host = StandInAdHost::Get();
    host.Settings(Sdk::EngineAds::kNetwork).callbackDelay = 0.5f;
    EXPECT_TRUE(ads.ShowInterstitial());
    t.StepSeconds(0.6f);  // the show has started: the next load is under way
    EXPECT_FALSE(ads.IsReady());
    EXPECT_FALSE(ads.ShowInterstitial());
    t.StepSeconds(0.6f);
    EXPECT_TRUE(ads.IsReady());
}

TEST_F(Ads, TheStandInCloseButtonAppearsAfterTwoSecondsAndClosesTheAd) {
    EngineAdsInterstitial ads(EngineAdsData{.m_gameIdAndroid = "game"});
    t.StepSeconds(1.f);
    ASSERT_TRUE(ads.ShowInterstitial());
    StandInAdHost& host = StandInAdHost::Get();
    // One frame is run before the button is looked for. It then exists but stays hidden until the
    // waiting time is over.
    t.Step();
    ASSERT_NE(host.CloseButton(), nullptr);
    EXPECT_FALSE(host.CloseButton()->ActiveInHierarchy());
    t.StepSeconds(StandInAdHost::kCloseAfter);
    ASSERT_TRUE(host.CloseButton()->ActiveInHierarchy());
    t.Tap(host.CloseButton()->GetRect());
    EXPECT_FALSE(host.IsShowing());

    t.StepSeconds(1.f);  // the next ad is loaded; unanswered, it closes by itself
    ASSERT_TRUE(ads.ShowInterstitial());
    // Waits a little past the full showing time, so rounding in the frame times cannot leave the
    // ad open.
    t.StepSeconds(StandInAdHost::kShowFor + 0.1f);
    EXPECT_FALSE(host.IsShowing());
}

}  // namespace
