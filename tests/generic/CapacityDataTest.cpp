/*
 * Checks a bounded counter: Add and Remove report whether the count changed and refuse to go past
 * the maximum or below zero. Reset goes back to the starting count.
 */
#include "generic/CapacityData.h"

#include <gtest/gtest.h>

using Brisolen::CapacityData;

TEST(CapacityData, AddStopsAtTheMaximum) {
    CapacityData c(3);
    EXPECT_FALSE(c.IsAny());
    EXPECT_TRUE(c.Add());
    EXPECT_TRUE(c.Add());
    EXPECT_TRUE(c.Add());
    EXPECT_FALSE(c.Add());
    EXPECT_EQ(c.Cur(), 3);
    EXPECT_TRUE(c.IsFull());
}

TEST(CapacityData, RemoveStopsAtZeroAndResetRestoresTheStart) {
    CapacityData empty(3);
    EXPECT_FALSE(empty.Remove());
    EXPECT_EQ(empty.Cur(), 0);

    CapacityData c(3, 2);
    EXPECT_TRUE(c.Remove());
    EXPECT_TRUE(c.Remove());
    EXPECT_EQ(c.Cur(), 0);
    c.Reset();
    EXPECT_EQ(c.Cur(), 2);

    c.Add();
    // The current count of 3 becomes the copy's starting count, whereas c itself would still reset
    // to 2.
    const CapacityData copy = CapacityData::CopyOf(c);  // Reset of the copy returns to 3
    EXPECT_EQ(copy.Max(), 3);
    CapacityData moved = copy;
    moved.Remove();
    moved.Reset();
    EXPECT_EQ(moved.Cur(), 3);
}
