#include "monetization/ChildDirected.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "monetization/AdData.h"
#include "monetization/AdMobAds.h"
#include "monetization/AppLovinInterstitial.h"
#include "monetization/sdk/AppLovinSdk.h"
#include "monetization/sdk/StandInAds.h"
#include "support/TestWorld.h"

using namespace Brisolen::Monetization;
using Sdk::StandInAdHost;

namespace {

// The switch is static and outlives a test, so the destructor turns it back on, also after a
// failed assertion. The first test counts on finding it on.
struct Switch : ::testing::Test {
    Testing::TestWorld t;
    ~Switch() override { ChildDirected::Set(true); }
    // Matches a whole line exactly, so a changed value or prefix counts as not sent.
    static bool Sent(const std::string& line) {
        auto& sent = StandInAdHost::Get().Sent();
        return std::find(sent.begin(), sent.end(), line) != sent.end();
    }
};

TEST_F(Switch, OnItTagsEveryRequestSendsAFamilyAudienceAndRefusesUnfitNetworks) {
    ASSERT_TRUE(ChildDirected::IsOn());  // the default
    // The record asks for no child tag, yet True is sent: the switch wins over m_setTagChild.
    AdMobInterstitial admob(InterstitialAdmobData{.m_unitIdAndroid = "u", .m_setTagChild = false});
    EXPECT_TRUE(Sent("AdMob.tagForChildDirectedTreatment=True"));
    EngineAdsAudienceData{.m_audienceTarget = EngineAdsAudienceTarget::NonFamily}.Init(false);
    EXPECT_TRUE(t.Log().Contains("**** tavrim ads init audience Family"));
    EXPECT_TRUE(Sent("Tavrim Ads.privacy.mode=app"));
    EXPECT_TRUE(Sent("Tavrim Ads.user.nonbehavioral=true"));
    EXPECT_FALSE(ChildDirected::MayUse(Sdk::AppLovin::kNetwork, Sdk::AppLovin::kFitForChildren));
    EXPECT_TRUE(t.Log().Contains("AppLovin is not used in a child-directed app"));
    EXPECT_TRUE(ChildDirected::MayUse("AdMob", true));
}

TEST_F(Switch, OffTheRecordsDecide) {
    ChildDirected::Set(false);
    AdMobInterstitial admob(InterstitialAdmobData{.m_unitIdAndroid = "u", .m_setTagChild = false});
    EXPECT_TRUE(Sent("AdMob.tagForChildDirectedTreatment=Unspecified"));
    // The ad above has already sent lines, so only growth of the list can tell whether the
    // audience sends something.
    const std::size_t before = StandInAdHost::Get().Sent().size();
    EngineAdsAudienceData{.m_audienceTarget = EngineAdsAudienceTarget::NonFamily}.Init(false);
    EXPECT_EQ(StandInAdHost::Get().Sent().size(), before);  // nothing is sent for NonFamily
    EngineAdsAudienceData{.m_audienceTarget = EngineAdsAudienceTarget::Mixed}.Init(false);
    EXPECT_TRUE(Sent("Tavrim Ads.privacy.mode=mixed"));
    EXPECT_TRUE(ChildDirected::MayUse(Sdk::AppLovin::kNetwork, Sdk::AppLovin::kFitForChildren));
}

TEST_F(Switch, AnAmazonBuildSendsAndLogsNoAudience) {
    Platform::LogCapture log;
    EngineAdsAudienceData{}.Init(true);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(StandInAdHost::Get().Sent().empty());
}

TEST_F(Switch, AppLovinReportsAShowOnlyWhenItsSdkHadAnAdReady) {
    // AppLovin is refused while the switch is on, so it has to be off before this ad is made.
    ChildDirected::Set(false);
    AppLovinInterstitial applovin(InterstitialAppLovinData{.m_unitId = "key", .m_showOrder = 1});
    EXPECT_FALSE(applovin.ShowInterstitial());  // the SDK has not loaded one yet
    t.StepSeconds(1.f);
    EXPECT_TRUE(applovin.ShowInterstitial());
    EXPECT_TRUE(StandInAdHost::Get().IsShowing());
    EXPECT_FALSE(applovin.ShowInterstitial());  // used up; the next loads after this one closes
}

}  // namespace
