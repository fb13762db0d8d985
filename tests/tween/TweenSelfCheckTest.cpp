// The tween engine's self-checks pass here and look at every curve.
#include "tween/TweenSelfCheck.h"

#include <gtest/gtest.h>

#include "tween/Easing.h"

using namespace Brisolen::Tween;

TEST(TweenSelfCheck, PassesAndChecksEveryCurve) {
    const SelfCheckReport report = RunSelfChecks();
    for (const auto& failure : report.failures) ADD_FAILURE() << failure;
    // Each curve: its two ends, its function at three points, a tween's first and last value.
    const int curves = static_cast<int>(EnumInfoOf(Easing{}).entries.size());
    EXPECT_EQ(curves, 25);
    EXPECT_GE(report.checks, curves * 9);
}
