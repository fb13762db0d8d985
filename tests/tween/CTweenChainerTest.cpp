// Playing by id, groups and their callbacks, step-by-step players, stop, fast-forward, clear.
#include "tween/CTweenChainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/FakeTween.h"

using namespace Brisolen::Tween;
using Testing::FakeTween;

TEST(CTweenChainer, IdsMatchIgnoringCaseAndAnEmptyIdPlaysNothing) {
    // The tweens are declared before the chainer, here and in the tests below, because it is given
    // their addresses: locals are destroyed in reverse order, so the chainer goes first.
    FakeTween a("Pop", 1.f), b("pop", 1.f), c("tw_other", 1.f);
    CTweenChainer chainer;
    chainer.Add({&a, &b, &c});
    EXPECT_FALSE(chainer.PlayExistingTween(""));
    EXPECT_FALSE(chainer.PlayExistingTween(std::vector<std::string>{}));
    EXPECT_FALSE(chainer.IsPlaying());
    // An unknown id forms no group, so the callback passed with it must not run, neither now nor
    // later.
    EXPECT_FALSE(chainer.PlayExistingTween("tw_unknown", [] { FAIL() << "no group, no callback"; }));
    EXPECT_TRUE(chainer.PlayExistingTween("POP"));
    EXPECT_EQ(a.plays, 1);
    EXPECT_EQ(b.plays, 1);
    EXPECT_EQ(c.plays, 0);
    EXPECT_TRUE(chainer.IsTweenPlaying("pop"));
    EXPECT_TRUE(chainer.IsTweensPlaying({"x", "POP"}));
    EXPECT_FALSE(chainer.IsTweenPlaying("tw_other"));
    // Two tweens share this id once case is ignored. The single lookup gives the one added first,
    // and the list keeps the order of adding.
    EXPECT_EQ(chainer.GetExistingTween("pOp"), &a);
    EXPECT_EQ(chainer.GetExistingTweens("pop"), (std::vector<ITween*>{&a, &b}));
    EXPECT_EQ(chainer.GetExistingTween("nope"), nullptr);
}

TEST(CTweenChainer, ARunningTweenIsNeverRestartedById) {
    FakeTween a("tw_a", 1.f);
    CTweenChainer chainer;
    chainer.Add(&a);
    ASSERT_TRUE(chainer.PlayExistingTween("tw_a"));
    chainer.Update(0.5f);
    // Playing by id skips a tween that is still running, so the call reports false and the elapsed
    // 0.5 s is not reset.
    EXPECT_FALSE(chainer.PlayExistingTween("tw_a"));
    EXPECT_EQ(a.plays, 1);
    EXPECT_FLOAT_EQ(a.elapsed, 0.5f);
    // The fake tween ends on the update that reaches its duration, here 0.5 + 0.5 = 1 s.
    chainer.Update(0.5f);
    EXPECT_FALSE(chainer.IsPlaying());
    EXPECT_TRUE(chainer.PlayExistingTween("tw_a")) << "once it has finished it plays again";
    EXPECT_EQ(a.plays, 2);
}

TEST(CTweenChainer, GroupCallbackRunsOnceWhenItsLastTweenEnds) {
    FakeTween shortOne("tw_a", 1.f), longOne("tw_b", 2.f);
    CTweenChainer chainer;
    chainer.Add({&shortOne, &longOne});
    int calls = 0;
    ASSERT_TRUE(chainer.PlayExistingTween(std::vector<std::string>{"tw_a", "tw_b"}, [&] { ++calls; }));
    int shortFinishedUpdates = 0;
    shortOne.onFinishedUpdate = [&] { ++shortFinishedUpdates; };
    // Three updates reach 1.5 s: the short tween ended on the second, but the long one still holds
    // the group open, so no callback yet.
    for (int i = 0; i < 3; ++i) chainer.Update(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(chainer.Update(0.5f) == false);  // the 2 s tween ends here
    EXPECT_EQ(calls, 1);
    // The finished 1 s tween kept being updated (and its own callback ran) until the group ended.
    EXPECT_EQ(shortOne.updates, 4);
    // The second update ended the short tween, and only the third and fourth found it already
    // finished, which makes two.
    EXPECT_EQ(shortFinishedUpdates, 2);
    // The group is gone after its callback, so a further update must not call it again.
    chainer.Update(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST(CTweenChainer, StepByStepAdvancesOnlyTheFirstGroupAndHandsOverTheSameFrame) {
    FakeTween a("tw_a", 1.f), b("tw_b", 1.f);
    CTweenChainer chainer(TweenerType::StepByStep);
    chainer.Add({&a, &b});
    chainer.PlayExistingTween("tw_a");
    chainer.PlayExistingTween("tw_b");
    EXPECT_EQ(b.plays, 1) << "a group added behind another is started at once";
    chainer.Update(0.5f);
    // The second tween counts as playing, yet gets no time while the first group is unfinished.
    EXPECT_EQ(b.updates, 0);
    chainer.Update(0.5f);  // A finishes: B advances by the same dt in this frame
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(b.updates, 1);
    EXPECT_FLOAT_EQ(b.elapsed, 0.5f);
    EXPECT_TRUE(chainer.IsPlaying());
    // The handover gave the second tween a full 0.5 s, not a remainder, so this update completes
    // its 1 s. Two 1 s tweens thus take 1.5 s in all.
    chainer.Update(0.5f);
    EXPECT_FALSE(chainer.IsPlaying());
}

// The counterpart of the step-by-step test: each play call makes its own group, and with the
// default type both groups receive the whole 0.25 s.
TEST(CTweenChainer, SimultaneousAdvancesEveryGroup) {
    FakeTween a("tw_a", 1.f), b("tw_b", 1.f);
    CTweenChainer chainer;
    chainer.Add({&a, &b});
    chainer.PlayExistingTween("tw_a");
    chainer.PlayExistingTween("tw_b");
    chainer.Update(0.25f);
    EXPECT_FLOAT_EQ(a.elapsed, 0.25f);
    EXPECT_FLOAT_EQ(b.elapsed, 0.25f);
}

TEST(CTweenChainer, StopAndFastForwardNeverRunGroupCallbacks) {
    FakeTween a("tw_a", 1.f), b("tw_b", 1.f);
    CTweenChainer chainer;
    chainer.Add({&a, &b});
    int calls = 0;
    chainer.PlayExistingTween("tw_a", [&] { ++calls; });
    chainer.Stop();
    EXPECT_EQ(a.stops, 1);
    EXPECT_FALSE(chainer.IsPlaying());
    chainer.PlayExistingTween("tw_b", [&] { ++calls; });
    chainer.FastForward();
    EXPECT_EQ(b.fastForwards, 1);
    EXPECT_FALSE(chainer.IsPlaying());
    // A group left behind would call back on this update, as the emptied group in the next test
    // does, so the count is checked only after it.
    chainer.Update(0.1f);
    EXPECT_EQ(calls, 0);
}

// Stopping tweens one by one differs from Stop: the group itself stays, and having nothing left to
// wait for it counts as finished on the next update and runs its callback.
TEST(CTweenChainer, StopTweenOfEveryIdLeavesAnEmptyGroupThatCallsBackOnTheNextUpdate) {
    FakeTween a("tw_a", 1.f), b("tw_b", 1.f);
    CTweenChainer chainer;
    chainer.Add({&a, &b});
    int calls = 0;
    chainer.PlayExistingTween(std::vector<std::string>{"tw_a", "tw_b"}, [&] { ++calls; });
    chainer.StopTween("TW_A");
    chainer.StopTween("tw_b");
    EXPECT_EQ(a.stops, 1);
    EXPECT_TRUE(chainer.IsPlaying()) << "the emptied group stays until the next update";
    EXPECT_EQ(calls, 0);
    chainer.Update(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a.updates, 0);
    EXPECT_FALSE(chainer.IsPlaying());
}

TEST(CTweenChainer, AddingTwiceSetsUpTwiceButRegistersOnce) {
    FakeTween a("tw_a", 1.f);
    CTweenChainer chainer;
    // Add returns the chainer, so calls can be chained. Each call sets the tween up again, but the
    // registry holds it once.
    chainer.Add(&a).Add(&a);
    EXPECT_EQ(a.setups, 2);
    EXPECT_EQ(chainer.Tweens().Count(), 1u);
    // This form hands over ownership, so the tween needs no local variable and is reached by id
    // instead.
    chainer.Add(std::make_unique<FakeTween>("tw_owned", 1.f));
    EXPECT_NE(chainer.GetExistingTween("tw_owned"), nullptr);
}

TEST(CTweenChainer, ATweenInTwoGroupsAdvancesOncePerGroup) {
    FakeTween a("tw_a", 1.f);
    CTweenChainer chainer;
    chainer.Add(&a);
    chainer.PlayExistingTween("tw_a");
    // Unlike playing by id, this does not skip a running tween. The tween now sits in two groups,
    // and each adds 0.25 s in the update below, giving 0.5 s.
    chainer.PlayExistingAll();  // restarts it in a second group
    EXPECT_EQ(a.plays, 2);
    chainer.Update(0.25f);
    EXPECT_FLOAT_EQ(a.elapsed, 0.5f);
}

// Clear drops the groups without stopping their tweens. A cleared tween therefore still reports
// that it plays, is skipped when played by id and gets no more time, even from an update five
// times its length.
TEST(CTweenChainer, ClearForgetsGroupsButLeavesTheirTweensPlaying) {
    FakeTween a("tw_a", 1.f);
    CTweenChainer chainer;
    chainer.Add(&a);
    int calls = 0;
    chainer.PlayExistingTween("tw_a", [&] { ++calls; });
    chainer.Clear();
    EXPECT_FALSE(chainer.IsPlaying());
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FALSE(chainer.PlayExistingTween("tw_a")) << "still playing, so skipped";
    chainer.Update(5.f);
    EXPECT_TRUE(a.IsPlaying()) << "unadvanced";
    EXPECT_EQ(calls, 0);
}

TEST(CTweenChainer, PlayOnlyTakesUnregisteredTweens) {
    FakeTween a("tw_a", 0.5f);
    CTweenChainer chainer;
    int calls = 0;
    // The tween was never added, so no id could find it; the group is formed straight from the
    // pointer.
    chainer.PlayOnly({&a}, [&] { ++calls; });
    chainer.Update(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST(CTweenChainer, GroupCallbacksMayPlayStopOrClearTheSameChainer) {
    FakeTween a("tw_a", 0.5f), b("tw_b", 0.5f), c("tw_c", 5.f);
    CTweenChainer chainer;
    chainer.Add({&a, &b, &c});
    // a's group callback plays b; b's group callback stops everything, c included.
    chainer.PlayExistingTween("tw_c");
    chainer.PlayExistingTween("tw_a", [&] { EXPECT_TRUE(chainer.PlayExistingTween("tw_b", [&] { chainer.Stop(); })); });
    chainer.Update(0.5f);  // a ends, b starts and is reached in the same frame
    // The group added from inside the callback gets the full 0.5 s in the same pass, so b also
    // ends here and its callback stops c, which had run 0.5 s of its 5 s.
    EXPECT_FLOAT_EQ(b.elapsed, 0.5f);
    EXPECT_FALSE(chainer.IsPlaying());
    EXPECT_EQ(c.stops, 1);

    // Here the callback clears the very chainer that is finishing its group, then fast-forwards
    // when no group is left. The update must still return normally.
    chainer.PlayExistingTween("tw_a", [&] {
        chainer.Clear();
        chainer.FastForward();
    });
    chainer.Update(0.5f);
    EXPECT_FALSE(chainer.IsPlaying());
}

TEST(CTweenChainer, ATweensOwnCallbackMayStopItsGroupMidUpdate) {
    FakeTween a("tw_a", 0.25f), b("tw_b", 1.f), c("tw_c", 1.f);
    CTweenChainer chainer;
    chainer.Add({&a, &b, &c});
    chainer.PlayExistingTween(std::vector<std::string>{"tw_a", "tw_b", "tw_c"});
    // The fake tween runs this only on updates that find it already finished, so not on the first
    // one, which merely brings a to its 0.25 s.
    a.onFinishedUpdate = [&] { chainer.StopTween("tw_b"); };
    chainer.Update(0.25f);
    chainer.Update(0.25f);  // a's callback takes b out while the group is being updated
    EXPECT_EQ(b.stops, 1);
    // Taking b out shortens the group during the pass, and c behind it must still get its turn:
    // 0.25 + 0.25 = 0.5 s.
    EXPECT_FLOAT_EQ(c.elapsed, 0.5f);
    chainer.Update(0.25f);
    EXPECT_EQ(b.updates, 1);
}

TEST(CTweenChainer, TweensItMakesAreRegisteredPlayedAndDestroyedWithIt) {
    // The count covers all living tweens, so the test compares with a starting value rather than
    // with zero.
    const long long aliveBefore = ITween::Alive();
    {
        CTweenChainer chainer;
        // Make creates, sets up and registers the tween in one call. The chainer owns it, so the
        // reference is good only inside this block.
        FakeTween& a = chainer.Make<FakeTween>("tw_a", 1.f);
        FakeTween& b = chainer.Make<FakeTween>("tw_b", 1.f);
        EXPECT_EQ(a.setups, 1);
        EXPECT_EQ(chainer.GetExistingTweens("tw_b"), (std::vector<ITween*>{&b}));
        ASSERT_TRUE(chainer.PlayExistingTween("tw_a"));
        chainer.Update(0.5f);
        EXPECT_FLOAT_EQ(a.elapsed, 0.5f);
        EXPECT_EQ(b.plays, 0);
        EXPECT_EQ(ITween::Alive(), aliveBefore + 2);
    }
    EXPECT_EQ(ITween::Alive(), aliveBefore);
}
