/*
 * Checks the random draw of RangeData and how TimeData builds its duration and delay from such
 * ranges. The first GetRand clamps the bounds in place and sets m_hasClamped, and later draws use
 * the bounds as they stand.
 */
#include "generic/RangeData.h"

#include <gtest/gtest.h>

#include "generic/TimeData.h"

using Brisolen::RangeData;
using Brisolen::TimeData;

TEST(RangeData, ClampsOnceOnTheFirstDraw) {
    struct Case {
        float min, max, expectMin, expectMax;
    };
    // Both bounds are limited to 0..1000 and the maximum is raised to at least the minimum: 5..2
    // becomes 5..5, and 2000..3000 becomes 1000..1000.
    const Case cases[] = {{5, 2, 5, 5}, {-1, 2000, 0, 1000}, {2000, 3000, 1000, 1000}, {1, 3, 1, 3}, {-5, -1, 0, 0}};
    for (const auto& c : cases) {
        RangeData r(c.min, c.max);
        const float v = r.GetRand();
        EXPECT_FLOAT_EQ(r.m_min, c.expectMin) << c.min << ".." << c.max;
        EXPECT_FLOAT_EQ(r.m_max, c.expectMax) << c.min << ".." << c.max;
        EXPECT_TRUE(r.m_hasClamped);
        EXPECT_GE(v, r.m_min);
        if (r.m_max > r.m_min) EXPECT_LT(v, r.m_max);
        else EXPECT_FLOAT_EQ(v, r.m_max);
    }
    // Once clamped, later changes are not clamped again.
    RangeData r(1, 2);
    r.GetRand();
    // Equal bounds make the draw predictable, and a second clamp would have turned -7 into 0.
    r.m_min = r.m_max = -7;
    EXPECT_FLOAT_EQ(r.GetRand(), -7.f);
}

TEST(RangeData, NearlyEqualBoundsGiveTheMaximum) {
    RangeData r(100.f, 100.00001f);
    EXPECT_FLOAT_EQ(r.GetRand(), 100.00001f);
    RangeData one(5.f);
    EXPECT_FLOAT_EQ(one.GetRand(), 5.f);
}

TEST(RangeData, DrawsSpreadOverTheRange) {
    RangeData r(0.f, 10.f);
    // Each starts at the opposite end of the range, so the first draw already replaces both.
    float lo = 10.f, hi = 0.f;
    for (int i = 0; i < 200; ++i) {
        const float v = r.GetRand();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The chance that 200 even draws all miss the lowest or highest fifth is negligible.
    EXPECT_LT(lo, 2.f);
    EXPECT_GT(hi, 8.f);
}

TEST(TimeData, ConstructorsFillBothRanges) {
    const TimeData a(2.f);
    EXPECT_FLOAT_EQ(a.m_duration.m_min, 2.f);
    EXPECT_FLOAT_EQ(a.m_duration.m_max, 2.f);
    EXPECT_FLOAT_EQ(a.m_delay.m_max, 0.f);
    const TimeData b(2.f, 0.5f);
    EXPECT_FLOAT_EQ(b.m_delay.m_min, 0.5f);
    const TimeData c(RangeData(1.f, 3.f), RangeData(0.1f, 0.2f));
    EXPECT_FLOAT_EQ(c.m_duration.m_max, 3.f);
    EXPECT_FLOAT_EQ(c.m_delay.m_min, 0.1f);
}
