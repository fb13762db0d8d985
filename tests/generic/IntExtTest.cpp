/*
 * Checks the power-of-two test and the rounding down to a power of two at the edges of the int
 * range.
 */
#include "generic/IntExt.h"

#include <gtest/gtest.h>

#include <limits>

using Brisolen::IntExt;

TEST(IntExt, PowersOfTwo) {
    struct Case {
        int v;
        bool isPow;
        int prev;
    };
    // Zero and -3 have no power below them and give 0. The smallest int has a single bit set, so
    // it counts as a power and returns itself.
    const Case cases[] = {
        {0, false, 0},
        {1, true, 1},
        {2, true, 2},
        {3, false, 2},
        {5, false, 4},
        {64, true, 64},
        {100, false, 64},
        {1 << 30, true, 1 << 30},
        {std::numeric_limits<int>::max(), false, 1 << 30},
        {-3, false, 0},
        {std::numeric_limits<int>::min(), true, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntExt::IsPowerOfTwo(c.v), c.isPow) << c.v;
        EXPECT_EQ(IntExt::PrevPowerOfTwo(c.v), c.prev) << c.v;
    }
}
