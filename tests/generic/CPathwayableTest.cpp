#include "generic/CPathwayable.h"

#include <gtest/gtest.h>

using Brisolen::CPathwayable;
using Platform::Vector2;

namespace {
// An L-shaped path: (0,0) -> (10,0) -> (10,10) -> (0,10).
CPathwayable MakePath(float speed = 1.f) { return CPathwayable({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, speed); }
}  // namespace

TEST(CPathwayable, WalksSegmentBySegmentWithoutCarryingTheExcess) {
    CPathwayable p = MakePath();
    ASSERT_EQ(p.WayPoints().size(), 3u);
    EXPECT_TRUE(p.Moving(0.5f, false));
    EXPECT_EQ(p.Cur(), (Vector2{5, 0}));
    EXPECT_TRUE(p.Moving(0.75f, false));  // ends segment 0 at its end, steps on
    EXPECT_EQ(p.Cur(), (Vector2{10, 0}));
    EXPECT_EQ(p.CurrentIndex(), 1);
    EXPECT_TRUE(p.Moving(0.5f, false));  // segment 1 starts from its own progress 0
    EXPECT_EQ(p.Cur(), (Vector2{10, 5}));
}

TEST(CPathwayable, EndsAtTheLastSegmentForwardsAndTheFirstBackwards) {
    CPathwayable p = MakePath(2.f);
    std::vector<bool> results;
    for (int i = 0; i < 8; ++i) results.push_back(p.Moving(0.3f, false));
    // 0.6, then past 1 (step), 0.6, step, 0.6, past 1 on the last segment: end.
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, true, true, false, false, false}));
    EXPECT_EQ(p.Cur(), (Vector2{0, 10}));
    EXPECT_EQ(p.CurrentIndex(), 2);

    // Backwards at twice the rate: segment 2 back to 0, step, and so on down to segment 0.
    int steps = 0;
    while (p.Moving(0.1f, true) && steps < 100) ++steps;
    EXPECT_EQ(p.CurrentIndex(), 0);
    EXPECT_EQ(p.Cur(), (Vector2{0, 0}));
}

TEST(CPathwayable, ResetKeepsThePathsCurrentPoint) {
    CPathwayable p = MakePath();
    p.Moving(1.5f, false);
    p.Moving(0.5f, false);
    const Vector2 cur = p.Cur();
    p.Reset();
    EXPECT_EQ(p.CurrentIndex(), 0);
    EXPECT_EQ(p.Cur(), cur);
    for (const auto& w : p.WayPoints()) {
        EXPECT_FLOAT_EQ(w.Progress, 0.f);
        EXPECT_EQ(w.Cur(), w.Min());
    }
}

TEST(CPathwayable, SetProgressPicksTheSegmentWithTheNearestMiddle) {
    CPathwayable p = MakePath();
    p.SetProgress({10, 7});  // nearest middle: segment 1's (10, 5)
    EXPECT_EQ(p.CurrentIndex(), 1);
    EXPECT_FLOAT_EQ(p.WayPoints()[1].Progress, 0.7f);
    EXPECT_TRUE(p.Moving(0.1f, false));
    EXPECT_NEAR(p.Cur().y, 8.f, 1e-5f);

    p.SetProgress({20, -20});  // far outside: the fraction is clamped
    EXPECT_EQ(p.CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(p.WayPoints()[0].Progress, 1.f);

    // A tie between two middles keeps the earlier segment.
    CPathwayable line({{0, 0}, {2, 0}, {4, 0}}, 1.f);
    line.SetProgress({2, 5});
    EXPECT_EQ(line.CurrentIndex(), 0);
}

TEST(CPathwayable, FewerThanTwoPointsDoNotMove) {
    CPathwayable one({{3, 4}}, 1.f);
    EXPECT_FALSE(one.Moving(0.5f, false));
    one.SetProgress({0, 0});
    one.Reset();
    EXPECT_EQ(one.Cur(), (Vector2{0, 0}));
    CPathwayable none({}, 1.f);
    EXPECT_FALSE(none.Moving(0.5f, true));
}
