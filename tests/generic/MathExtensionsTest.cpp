/*
 * Checks the numeric helpers of MathExtensions through tables of inputs and results where the
 * answer is fixed. Random helpers are judged by properties of what they draw, such as range,
 * length and distinct values, or by comparing whole sequences. Tests that need repeatable numbers
 * construct a seeded TestWorld first, because the generators handed out while it lives follow from
 * its seed.
 */
#include "generic/MathExtensions.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

using Brisolen::MathExtensions;

TEST(MathExtensions, RoundsToTwoDecimalsHalvesToEven) {
    struct Case {
        float in;
        float out;
    };
    // The inputs 0.125, 0.375 and 0.625 are exact in binary, so they are true ties: 12.5
    // hundredths goes to 12, 37.5 to 38 and 62.5 to 62. The float nearest to 1.005 lies just below
    // it, so it is no tie and rounds down to 1.
    const Case cases[] = {
        {0.125f, 0.12f},   {0.375f, 0.38f}, {1.005f, 1.f},   {2.5f, 2.5f},     {0.f, 0.f},
        {-0.125f, -0.12f}, {1.234f, 1.23f}, {1.236f, 1.24f}, {99.995f, 100.f}, {0.625f, 0.62f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(MathExtensions::Round(c.in), c.out) << c.in;
}

TEST(MathExtensions, ClampOrdersNotANumberBelowEverything) {
    EXPECT_EQ(MathExtensions::Clamp(5, 0, 10), 5);
    EXPECT_EQ(MathExtensions::Clamp(-1, 0, 10), 0);
    EXPECT_EQ(MathExtensions::Clamp(11, 0, 10), 10);
    EXPECT_EQ(MathExtensions::Clamp(7, 5, 2), 2);  // crossed bounds: the rule order decides
    // The lower bound is tested first: 3 is below 5 and gives 5, although it is also above 2. In
    // the check before, 7 passes the lower bound and is then cut to 2.
    EXPECT_EQ(MathExtensions::Clamp(3, 5, 2), 5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(MathExtensions::Clamp(nan, 0.f, 1000.f), 0.f);
    EXPECT_FLOAT_EQ(MathExtensions::Clamp(3.f, nan, 1.f), 1.f);
    // With NaN ordered lowest, 3 lies above the upper bound and is replaced by it. NaN compares
    // unequal even to itself, so the result needs isnan instead of an equality check.
    EXPECT_TRUE(std::isnan(MathExtensions::Clamp(3.f, 0.f, nan)));
}

TEST(MathExtensions, NearestPointPrefersTheEarliestOnATie) {
    EXPECT_FLOAT_EQ(MathExtensions::GetNearestPointf(5.f, {0.f, 4.f, 6.f, 5.2f}), 5.2f);
    EXPECT_FLOAT_EQ(MathExtensions::GetNearestPointf(5.f, {6.f, 4.f}), 6.f);
    EXPECT_EQ(MathExtensions::GetNearestPointi(5, {4, 6}), 4);
    // The distance from 0 to the lowest int is 2147483648, one more than an int can hold, so it
    // must not be computed in int.
    EXPECT_EQ(MathExtensions::GetNearestPointi(0, {std::numeric_limits<int>::min(), 3}), 3);  // no overflow
}

TEST(MathExtensions, Angles) {
    struct Case {
        float x, y, offset, expect;
    };
    // The offset is added to the direction in degrees and the sum is wrapped into one turn: 90 +
    // 300 = 390 gives 30, and 0 - 90 gives 270.
    const Case cases[] = {
        {1, 0, 0, 0}, {0, 1, 0, 90}, {-1, 0, 0, 180}, {0, -1, 0, 270}, {0, 1, 300, 30}, {1, 0, -90, 270},
    };
    for (const auto& c : cases) EXPECT_NEAR(MathExtensions::AngleBetween(c.x, c.y, c.offset), c.expect, 1e-3f);
    EXPECT_FLOAT_EQ(MathExtensions::ClampAngle(-30.f, 0.f, 360.f), 330.f);
    EXPECT_FLOAT_EQ(MathExtensions::ClampAngle(400.f, 0.f, 360.f), 40.f);
    // Wrapping comes before clamping, which is why -30 above becomes 330 and not 0. Here 200 is
    // already within one turn, so only the upper bound acts.
    EXPECT_FLOAT_EQ(MathExtensions::ClampAngle(200.f, 0.f, 90.f), 90.f);
    EXPECT_EQ(MathExtensions::Flip(3), -3);
    EXPECT_TRUE(MathExtensions::IsWithin(3, 3, 5));
    EXPECT_FALSE(MathExtensions::IsWithin(6, 3, 5));
}

TEST(MathExtensions, SecToStringDropsHours) {
    struct Case {
        int sec;
        const char* text;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the hour is discarded. For -5 the
    // minutes truncate to 0 and the sign stays with the padded seconds.
    const Case cases[] = {{3725, "2:05"}, {59, "0:59"},    {0, "0:00"},  {600, "10:00"},
                          {3600, "0:00"}, {7199, "59:59"}, {-5, "0:-05"}};
    for (const auto& c : cases) EXPECT_EQ(MathExtensions::SecToString(c.sec), c.text) << c.sec;
}

TEST(MathExtensions, GeneratorsAreSeededAfresh) {
    // Two generators asked one after the other draw different streams.
    auto a = MathExtensions::GetRandom();
    auto b = MathExtensions::GetRandom();
    int same = 0;
    for (int i = 0; i < 8; ++i) same += a.Next(0, 1 << 30) == b.Next(0, 1 << 30);
    // A chance match of single draws is tolerated; only eight matches out of eight would mean that
    // both generators run the same stream.
    EXPECT_LT(same, 8);
}

TEST(MathExtensions, ASeedRepeatsTheSequenceOfGenerators) {
    // Every generator of a world seeded with n follows from n in order; another n, other draws.
    auto draws = [](std::uint64_t seed) {
        // The world lives for one call of the lambda, so each call starts the sequence of
        // generators again from its seed.
        Testing::TestWorld world{{.seed = seed}};
        std::vector<int> out;
        for (int g = 0; g < 3; ++g) {
            auto r = MathExtensions::GetRandom();
            for (int i = 0; i < 4; ++i) out.push_back(r.Next(0, 1 << 30));
        }
        return out;
    };
    const auto first = draws(5);
    EXPECT_EQ(draws(5), first);
    EXPECT_NE(draws(6), first);
    // Generators within one seeded sequence differ from each other.
    EXPECT_NE(std::vector<int>(first.begin(), first.begin() + 4),
              std::vector<int>(first.begin() + 4, first.begin() + 8));
}

TEST(MathExtensions, TwoWorldsDrawFromTheirOwnSeeds) {
    // A newer world does not move an older one's sequence on, and the older one's draws after
    // the newer one ends go on where they were.
    auto draw = [] { return MathExtensions::GetRandom().Next(0, 1 << 30); };
    std::vector<int> alone;
    {
        Testing::TestWorld world{{.seed = 9}};
        for (int i = 0; i < 3; ++i) alone.push_back(draw());
    }
    Testing::TestWorld older{{.seed = 9}};
    // Each draw() asks for a new generator, so the comparison is about the position in the world's
    // sequence of generators, not the state within one generator.
    std::vector<int> shared{draw()};
    {
        Testing::TestWorld newer{{.seed = 10}};
        draw();
    }
    shared.push_back(draw());
    shared.push_back(draw());
    EXPECT_EQ(shared, alone);
}

TEST(MathExtensions, RandomValuesStayInHalfOpenRanges) {
    const auto values = MathExtensions::GetRandomValue(3, 6, 300);
    ASSERT_EQ(values.size(), 300u);
    std::set<int> seen(values.begin(), values.end());
    // The upper bound 6 is excluded. With 300 draws from three values, missing one of them by
    // chance is practically impossible.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // An empty range yields its lower bound instead of failing.
    EXPECT_EQ(MathExtensions::GetRandomValue(4, 4, 3), (std::vector<int>{4, 4, 4}));
}

TEST(MathExtensions, UniqueRandomValuesAreDistinctAndSkipExceptions) {
    // Ten values less two exceptions leave eight candidates, so a request for seven can be met in
    // full.
    const auto values = MathExtensions::GetUniqueRandomValue(0, 10, 7, {2, 3});
    ASSERT_EQ(values.size(), 7u);
    std::set<int> seen(values.begin(), values.end());
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_FALSE(seen.count(2) || seen.count(3));
    for (int v : values) EXPECT_TRUE(v >= 0 && v < 10);
}

TEST(MathExtensions, UniqueRandomArrayKeepsTheRequestedLength) {
    // count 12 is clamped to 10 for the draw; the last two slots stay 0.
    const auto arr = MathExtensions::GetUniqueRandomValueArr(0, 10, 12);
    // This has to stop the test on a mismatch, since the checks below index up to element 11.
    ASSERT_EQ(arr.size(), 12u);
    EXPECT_EQ(std::set<int>(arr.begin(), arr.begin() + 10).size(), 10u);
    EXPECT_EQ(arr[10], 0);
    EXPECT_EQ(arr[11], 0);
}

TEST(MathExtensions, ImpossibleUniqueRequestReturnsWhatCanBeDrawn) {
    // Only 3 values of [5, 10) are outside the exception list: the draw stops instead of hanging.
    const auto values = MathExtensions::GetUniqueRandomValue(5, 10, 8, {5, 6});
    EXPECT_EQ(std::set<int>(values.begin(), values.end()), (std::set<int>{7, 8, 9}));
    // With the whole range excluded, the result is empty.
    EXPECT_TRUE(MathExtensions::GetUniqueRandomValue(0, 10, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}).empty());
}
