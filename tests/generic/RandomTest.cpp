/*
 * Checks that draws stay inside half-open ranges, down to empty and almost full-width ones, and
 * that equal seeds give equal streams.
 */
#include "generic/Random.h"

#include <gtest/gtest.h>

#include <limits>

using Brisolen::Random;

TEST(Random, DrawsStayInsideTheirRanges) {
    Random r(42);
    for (int i = 0; i < 1000; ++i) {
        const int n = r.Next(-3, 3);
        EXPECT_TRUE(n >= -3 && n < 3);
        const double d = r.NextDouble();
        EXPECT_TRUE(d >= 0.0 && d < 1.0);
        // The upper bound is the next float after 1, so 1 is the only legal result; rounding up
        // onto the excluded bound would show here.
        const float f = r.Range(1.f, 1.0000001f);
        EXPECT_TRUE(f >= 1.f && f < 1.0000001f);
    }
    EXPECT_EQ(r.Next(5, 5), 5);
    EXPECT_EQ(r.Next(0), 0);
    // The width of this range is 4294967295, which does not fit in an int.
    const int big = r.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(big, std::numeric_limits<int>::max());
}

TEST(Random, SameSeedSameStream) {
    Random a(7), b(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Next(0, 1000), b.Next(0, 1000));
}
