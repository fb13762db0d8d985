/*
 * Steps timers by hand with fixed time slices, so no real clock is involved. UpdateTimer adds the
 * slice times the multiplier and tells whether the timer is still within its maximum; the getters
 * then read the same stored time.
 */
#include "generic/Timer.h"

#include <gtest/gtest.h>

#include <cmath>

using Brisolen::TimerData;
using Brisolen::Chrono::Timer;

TEST(Timer, CountsPastItsMaximum) {
    Timer t(1.f);
    EXPECT_TRUE(t.UpdateTimer(0.5f));
    // Halves add up exactly in binary, so the time is precisely 1 and the limit is inclusive.
    EXPECT_TRUE(t.UpdateTimer(0.5f));  // exactly at Max still runs
    EXPECT_FALSE(t.UpdateTimer(0.5f));
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 1.5f);
    // The delta is the maximum minus the current time, 1 - 1.5, and turns negative once the timer
    // has run over.
    EXPECT_FLOAT_EQ(t.GetDeltaTime(), -0.5f);
    EXPECT_FLOAT_EQ(t.GetPercentage(), 1.5f);
    EXPECT_FALSE(t.UpdateTimer(0.5f));  // not capped
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 2.f);
    t.Reset();
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 0.f);
}

TEST(Timer, MultiplierScalesTime) {
    Timer t(TimerData(1.f, 2.f));
    EXPECT_TRUE(t.UpdateTimer(0.25f));
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 0.5f);
    // 0.5 + 0.3 * 2 = 1.1, past the maximum of 1.
    EXPECT_FALSE(t.UpdateTimer(0.3f));
}

TEST(Timer, AddTimeGivesTimeBackWithinZeroAndMax) {
    Timer t(5);
    t.UpdateTimer(3.f);
    // Added time is subtracted from the elapsed time: 3 - 10 would be negative and stops at 0.
    t.AddTime(10.f);
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 0.f);
    t.UpdateTimer(3.f);
    t.AddTime(1.f);
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 2.f);
    t.AddTime(-10.f);  // taking time away stops at Max
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 5.f);
}

TEST(Timer, KeepsItsOwnCopyOfTheRecord) {
    TimerData data(2.f);
    Timer t(data);
    t.UpdateTimer(1.f);
    EXPECT_FLOAT_EQ(data.Cur, 0.f);
    EXPECT_FLOAT_EQ(t.Data().Cur, 1.f);
}

TEST(Timer, ZeroMaximumEndsOnTheFirstTimedUpdate) {
    Timer t(0.f);
    EXPECT_FALSE(t.UpdateTimer(0.016f));
    // The percentage divides by the maximum, and 0.016 / 0 is infinity in floating point.
    EXPECT_TRUE(std::isinf(t.GetPercentage()));
}
