/*
 * Moves along a segment by steps and checks the position, the stored progress from 0 to 1 and the
 * result that tells whether the walk goes on.
 */
#include "generic/Waypoint.h"

#include <gtest/gtest.h>

using Brisolen::Waypoint;
using Platform::Vector2;

TEST(Waypoint, WalksForwardsAndStopsAtTheEnd) {
    Waypoint w({0, 0}, {10, 20}, 1.f);
    EXPECT_EQ(w.Cur(), (Vector2{0, 0}));
    EXPECT_EQ(w.Mid(), (Vector2{5, 10}));
    EXPECT_TRUE(w.Moving(0.6f, false));
    EXPECT_FLOAT_EQ(w.Progress, 0.6f);
    // 0.6 + 0.6 passes 1, so progress is capped there and the segment ends.
    EXPECT_FALSE(w.Moving(0.6f, false));
    EXPECT_FLOAT_EQ(w.Progress, 1.f);
    EXPECT_EQ(w.Cur(), w.Max());
}

TEST(Waypoint, WalksBackAtTwiceTheRate) {
    Waypoint w({0, 0}, {8, 0}, 1.f);
    w.Progress = 1.f;
    // Going back uses twice the rate: 1 - 0.25 * 2 = 0.5.
    EXPECT_TRUE(w.Moving(0.25f, true));
    EXPECT_FLOAT_EQ(w.Progress, 0.5f);
    EXPECT_FLOAT_EQ(w.Cur().x, 4.f);
    EXPECT_FALSE(w.Moving(0.25f, true));  // reaching 0 going backwards ends the segment
    EXPECT_FLOAT_EQ(w.Progress, 0.f);
    EXPECT_EQ(w.Cur(), w.Min());
}

TEST(Waypoint, ExactlyOneIsStillOnTheSegment) {
    Waypoint w({1, 1}, {3, 1}, 0.5f);
    // 2 * 0.5 lands exactly on 1, which still counts as moving, whereas landing on 0 while going
    // back ends the segment.
    EXPECT_TRUE(w.Moving(2.f, false));
    EXPECT_EQ(w.Cur(), (Vector2{3, 1}));
    w.Reset();
    EXPECT_FLOAT_EQ(w.Progress, 0.f);
    EXPECT_EQ(w.Cur(), (Vector2{1, 1}));
}
