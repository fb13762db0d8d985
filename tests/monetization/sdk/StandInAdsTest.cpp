#include "monetization/sdk/StandInAds.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/TestWorld.h"

using Brisolen::Monetization::Sdk::Lifeline;
using Brisolen::Monetization::Sdk::StandInAdHost;

namespace {

TEST(StandInAdsTest, CallbacksArriveOnALaterFrameAndNotAtAllOnceTheirReceiverIsGone) {
    Testing::TestWorld t;
    StandInAdHost& host = StandInAdHost::Get();
    // Even a delay of 0 must not run the callback inside Later; it waits for the next Step.
    host.Settings("Net").callbackDelay = 0.f;
    int calls = 0;
    host.Later("Net", [&calls] { ++calls; });
    EXPECT_EQ(calls, 0);  // never inside the caller's own call
    auto gone = std::make_unique<Lifeline>();
    // Adding 10 instead of 1 makes a stray call visible: the total would be 11, not 1.
    host.Later(
        "Net", [&calls] { calls += 10; }, gone->Watch());
    gone.reset();
    t.Step();
    EXPECT_EQ(calls, 1);
    t.Step();
    EXPECT_EQ(calls, 1);
}

TEST(StandInAdsTest, TheSettingsFileSetsEachNetworkAndABadOneIsReportedOnce) {
    struct Case {
        const char* text;
        bool fill;
        bool showFails;
        bool error;
    };
    const Case cases[] = {
        {R"({"Net": {"fill": false, "showFails": true}})", false, true, false},
        {R"({"Other": {"fill": false}, "Net": {"fill": "no"}})", true, false, false},  // wrong type: default kept
        {"[1, 2", true, false, true},
    };
    for (const Case& c : cases) {
        Testing::TestWorld t;
        ASSERT_TRUE(t.World().Data().Write(StandInAdHost::kSettingsFile, c.text));
        StandInAdHost& host = StandInAdHost::Get();
        EXPECT_EQ(host.Settings("Net").fill, c.fill) << c.text;
        EXPECT_EQ(host.Settings("Net").showFails, c.showFails) << c.text;
        // Settings has been called twice by now, so a count of 1 also shows that the second lookup
        // does not report again.
        EXPECT_EQ(t.Log().Errors().size(), c.error ? 1u : 0u) << c.text;
    }
}

TEST(StandInAdsTest, ALoadWithoutFillLeavesNothingToShow) {
    Testing::TestWorld t;
    StandInAdHost& host = StandInAdHost::Get();
    host.Settings("Net").fill = false;
    int failed = 0;
    host.Load("Net", "video", [&failed](bool ok) { failed += ok ? 0 : 1; });
    host.Load("Net", "video", [&failed](bool ok) { failed += ok ? 0 : 1; });  // joins the first
    t.StepSeconds(1.f);
    // The joined load still answers its own caller, so one refusal counts twice.
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(host.Show("Net", "video", false, nullptr));
    EXPECT_FALSE(host.IsShowing());
}

}  // namespace
