/*
 * Checks the timing and end positions of move tweens on the fixture's element, whose position
 * carries over within a test. The expected update counts rest on one rule: the first update starts
 * the clock without moving anything, and a tween finishes only on an update past its duration, not
 * on the one that reaches it.
 */
#include "tween/CTweenMove.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace Brisolen::Tween;
using Platform::Vector2;
using MoveTest = TweenTesting::TweenFixture;

TEST_F(MoveTest, ToEndsExactlyOnTheUpdatePastTheDuration) {
    CTweenMove move(obj, Vector2{100, 0}, 1.f, Easing::Linear, TargetType::ElementRect);
    EXPECT_EQ(move.TweenId(), "Cup") << "without an id the object's name is the id";
    move.Start();
    EXPECT_TRUE(move.UpdateTween(0.25f));
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{0, 0})) << "the first update only starts the duration";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(move.UpdateTween(0.25f));
    // Three updates after the starting one make 0.75 s of 1 s, so 75 of 100 units.
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{75, 0}));
    EXPECT_TRUE(move.UpdateTween(0.25f));   // elapsed exactly 1 s
    EXPECT_FALSE(move.UpdateTween(0.25f));  // past it
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{100, 0}));
}

TEST_F(MoveTest, ByRecordsChainFromWherePlayFoundTheElement) {
    obj->GetRect()->SetAnchoredPosition({5, 5});
    const TweenData by(TweenType::By, Easing::OutQuad, Brisolen::TimeData(0.5f));
    CTweenMove move("tw_walk", TargetType::Image, obj, {MoveData({10, 0}, by), MoveData({10, 0}, by)});
    move.Play();
    obj->GetRect()->SetAnchoredPosition({-50, -50});  // read once, at Play
    EXPECT_GT(RunToEnd(move), 0);
    // Each record adds 10 to where the one before it ended: 5 + 10 + 10 = 25. The jump to -50
    // after Play is overwritten.
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{25, 5}));
    EXPECT_FALSE(move.Tween().IsPlaying());
}

TEST_F(MoveTest, CompletionCallbackRunsOnEveryUpdateThatFindsItFinished) {
    int calls = 0;
    CTweenMove move(TargetType::ElementRect, obj, MoveData({1, 1}, 0.25f, TweenType::To, Easing::Linear, 0.f));
    move.SetLoop(0, Loop::Restart).SetCompleteCallback([&] { ++calls; }).Start();
    // One update starts the tween, one reaches 0.25 s and one goes past it. Only that third update
    // finds it finished, hence a single call so far.
    EXPECT_EQ(RunToEnd(move), 3);
    EXPECT_EQ(calls, 1);
    move.UpdateTween(0.25f);
    move.UpdateTween(0.25f);
    EXPECT_EQ(calls, 3);
    move.Play();
    move.FastForward();
    EXPECT_EQ(calls, 3) << "fast-forward does not call back";
}

TEST_F(MoveTest, RangeDurationAndLoopForms) {
    // Equal range ends fix the duration at 0.5 s, so the count can be exact: one starting update,
    // two to reach 0.5 s and one past it.
    CTweenMove ranged(obj, Vector2{10, 0}, Brisolen::RangeData(0.5f, 0.5f), Easing::Linear, TargetType::ElementRect);
    ranged.Play();
    EXPECT_EQ(RunToEnd(ranged), 4);
    CTweenMove looped("tw_loop", TargetType::ElementRect, obj,
                      {MoveData({20, 0}, 0.5f, TweenType::To, Easing::Linear, 0.f)}, LoopData(1, Loop::Yoyo));
    looped.Play();
    RunToEnd(looped);
    // The first tween left the element at x 10, so this one goes from 10 to 20 and its one repeat
    // brings it back.
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{10, 0})) << "a yoyo ends where it began";
}
