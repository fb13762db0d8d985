/*
 * Checks a pair of numbers where index 0 means the first and other indices the second.
 */
#include "generic/GridData.h"

#include <gtest/gtest.h>

using Brisolen::GridData;

TEST(GridData, IndexerAndEquality) {
    GridData g(2, 5);
    EXPECT_EQ(g[0], 2);
    EXPECT_EQ(g[1], 5);
    EXPECT_EQ(g[7], 5);
    g[0] = 4;
    g[3] = 6;
    EXPECT_TRUE(g.IsEqual(GridData(4, 6)));
    EXPECT_FALSE(g.IsEqual(GridData(6, 4)));
}
