// Steps, the lerper and CTween: timing quirks, clamped easing, loops, pause, stop, fast-forward.
#include "tween/CTween.h"
#include "tween/TweenSelfCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Brisolen;
using namespace Brisolen::Tween;

namespace {

using FloatTarget = RecordingFloatTarget;

// The delay comes last here and defaults to 0, but even a zero delay takes one update of its own,
// which the expected counts below include.
TweenLerpData Step(float from, float to, float duration, Easing ease = Easing::Linear, float delay = 0.f) {
    return TweenLerpData(from, to, TweenData(ease, TimeData(duration, delay)));
}

// Updates until the tween reports it has finished (at most limit times); the number of updates.
int RunToEnd(CTween<TweenNumberData>& tween, float dt, int limit = 10000) {
    // The update that returns false is counted too, so the result equals the number of writes when
    // each update writes once.
    for (int i = 1; i <= limit; ++i)
        if (!tween.UpdateTween(dt)) return i;
    // No real count is negative, so a tween that never ends fails the comparison instead of
    // hanging the test.
    return -1;
}

}  // namespace

TEST(CTween, ZeroDelayCostsOneUpdateAndTheUpdatePastTheDurationWritesTheEnd) {
    FloatTarget target;
    CTween<TweenNumberData> tween(&target, Step(0.f, 100.f, 1.f));
    EXPECT_TRUE(target.writes.empty()) << "nothing is written before the first update";
    // Six updates for 1 s at 0.25 s: the first passes the delay and writes 0, with none of its
    // time carried into the duration. The next four write 25 to 100. At exactly 1 s the tween
    // still reports that it runs; the sixth update goes past the end, writes 100 again and returns
    // false.
    EXPECT_EQ(RunToEnd(tween, 0.25f), 6);
    EXPECT_EQ(target.writes, (std::vector<float>{0.f, 25.f, 50.f, 75.f, 100.f, 100.f}));
    EXPECT_FALSE(tween.IsPlaying());
}

TEST(CTween, DelayRunsBeforeTheDurationStarts) {
    FloatTarget target;
    CTween<TweenNumberData> tween(&target, Step(0.f, 10.f, 0.5f, Easing::Linear, 0.5f));
    for (int i = 0; i < 3; ++i) tween.UpdateTween(0.25f);  // 0.75 s of delay (the last starts the duration)
    // The delay must be exceeded, not just reached: at 0.5 s the tween still waits, and at 0.75 s
    // it moves on. The extra 0.25 s is dropped, so the next update stands at 0.25 of 0.5 s, which
    // is half of 10.
    EXPECT_EQ(target.writes, (std::vector<float>{0.f, 0.f, 0.f}));
    tween.UpdateTween(0.25f);
    EXPECT_FLOAT_EQ(target.value[0], 5.f);
}

// OutBack first crosses 1 where 1 - t = s / (s + 1), with s = 1.70158, so at t of about 0.37. At p
// = 0.35 it is still below 1, and from p = 0.40 the clamp holds it there. InBack is the mirror
// image: it is negative until about 0.63, so p = 0.60 gives 0 and p = 0.65 gives the first
// positive value.
TEST(CTween, EasedProgressIsClampedSoBackCurvesNeverOvershoot) {
    FloatTarget out;
    CTween<TweenNumberData> outBack(&out, Step(0.f, 1.f, 1.f, Easing::OutBack));
    FloatTarget in;
    CTween<TweenNumberData> inBack(&in, Step(0.f, 1.f, 1.f, Easing::InBack));
    RunToEnd(outBack, 0.05f);
    RunToEnd(inBack, 0.05f);
    for (float v : out.writes) EXPECT_TRUE(v >= 0.f && v <= 1.f) << v;
    for (float v : in.writes) EXPECT_TRUE(v >= 0.f && v <= 1.f) << v;
    // writes[0] is the delay update; writes[k] is at p = 0.05 k.
    EXPECT_FLOAT_EQ(out.writes[8], 1.f) << "OutBack arrives by about 37 % and rests there";
    EXPECT_LT(out.writes[7], 1.f);
    EXPECT_FLOAT_EQ(in.writes[12], 0.f) << "InBack holds its start until about 63 %";
    EXPECT_GT(in.writes[13], 0.f);
}

TEST(CTween, ZeroDurationEndsOnItsFirstTimedUpdateAndAZeroDtIsNoNumber) {
    FloatTarget target;
    CTween<TweenNumberData> tween(&target, Step(3.f, 7.f, 0.f));
    EXPECT_TRUE(tween.UpdateTween(0.1f));  // the delay passes
    EXPECT_TRUE(tween.UpdateTween(0.f));   // 0 / 0 elapsed: still at the start, not NaN
    EXPECT_FLOAT_EQ(target.value[0], 3.f);
    // Any positive time is past a duration of 0, so this update writes the end and finishes
    // without passing through values in between.
    EXPECT_FALSE(tween.UpdateTween(0.1f));
    EXPECT_FLOAT_EQ(target.value[0], 7.f);
}

TEST(CTween, Loops) {
    struct Row {
        const char* name;
        std::vector<std::pair<float, float>> steps;
        LoopData loop;
        std::vector<float> writes;  // dt 0.25, each step 0.5 s
    };
    // One pass over a step takes four updates: the delay, halfway, the full duration, then the
    // update past it. A row therefore holds 4 x steps x passes writes, and the loop count gives
    // the passes after the first: LoopData(2) on one step makes 4 x 1 x 3 = 12. Yoyo swaps start
    // and end and also reverses the order of the steps.
    const Row rows[] = {
        {"once", {{0, 1}}, LoopData(0), {0, .5f, 1, 1}},
        {"restart twice: three passes from the start",
         {{0, 1}},
         LoopData(2),
         {0, .5f, 1, 1, 0, .5f, 1, 1, 0, .5f, 1, 1}},
        {"yoyo once: forwards then back to the start", {{0, 1}}, LoopData(1, Loop::Yoyo), {0, .5f, 1, 1, 1, .5f, 0, 0}},
        {"two steps chained", {{0, 1}, {1, 3}}, LoopData(0), {0, .5f, 1, 1, 1, 2, 3, 3}},
        {"two steps, yoyo: backwards through both",
         {{0, 1}, {1, 3}},
         LoopData(1, Loop::Yoyo),
         {0, .5f, 1, 1, 1, 2, 3, 3, 3, 2, 1, 1, 1, .5f, 0, 0}},
    };
    for (const Row& row : rows) {
        FloatTarget target;
        std::vector<TweenLerpData> steps;
        for (auto [a, b] : row.steps) steps.push_back(Step(a, b, 0.5f));
        CTween<TweenNumberData> tween(&target, std::move(steps), row.loop);
        EXPECT_EQ(RunToEnd(tween, 0.25f), static_cast<int>(row.writes.size())) << row.name;
        // Exact comparison works because each expected value is a multiple of one half, which a
        // float holds without rounding.
        EXPECT_EQ(target.writes, row.writes) << row.name;
    }
}

TEST(CTween, EndlessLoopPlaysUntilStoppedAndStopKeepsTheValues) {
    FloatTarget target;
    CTween<TweenNumberData> tween(&target, {Step(0.f, 1.f, 0.5f)}, LoopData(-1, Loop::Yoyo));
    // A loop count of -1 has no last pass. With four updates a pass, 1001 updates make 250 full
    // passes and begin another, so the tween is tested well beyond a single turn back.
    for (int i = 0; i < 1001; ++i) ASSERT_TRUE(tween.UpdateTween(0.25f));
    EXPECT_TRUE(tween.IsPlaying());
    const float at = target.value[0];
    tween.Stop();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tween.UpdateTween(0.25f));
    EXPECT_EQ(target.value[0], at);
}

TEST(CTween, PausedTweenMovesNothingThenContinuesWhereItWas) {
    FloatTarget target;
    CTween<TweenNumberData> tween(&target, Step(0.f, 100.f, 1.f, Easing::Linear, 0.5f));
    tween.UpdateTween(0.25f);
    tween.Pause();
    // A paused tween still returns true, so a caller that drops tweens on false keeps it.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(tween.UpdateTween(0.25f));
    EXPECT_EQ(target.writes.size(), 1u) << "nothing advances while paused, delays included";
    tween.Resume();
    tween.UpdateTween(0.25f);  // 0.5 s of the 0.5 s delay: not past it yet
    tween.UpdateTween(0.25f);  // the delay passes
    tween.UpdateTween(0.25f);
    EXPECT_FLOAT_EQ(target.value[0], 25.f);
}

TEST(CTween, FastForwardWritesTheLastStepsEndAndStops) {
    FloatTarget target;
    CTween<TweenNumberData> tween(&target, {Step(0.f, 1.f, 1.f), Step(1.f, 5.f, 1.f)}, LoopData(3));
    tween.UpdateTween(0.25f);
    tween.UpdateTween(0.25f);
    // The three loops still to come are skipped as well: the value goes straight from the first
    // step to the end of the second, without another update.
    tween.FastForward();
    EXPECT_FLOAT_EQ(target.value[0], 5.f);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST(CTween, PlayAgainStartsOverAndValuesWriteAtOnce) {
    FloatTarget target;
    CTween<TweenNumberData> tween(&target, "tw_count");
    EXPECT_FALSE(tween.IsPlaying());
    tween.SetValues({42.f});
    EXPECT_FLOAT_EQ(target.value[0], 42.f);
    EXPECT_FLOAT_EQ(tween.Values()[0], 42.f);
    // A tween built with just an id has no steps and stays idle until it is given some here.
    tween.Play(Step(0.f, 10.f, 1.f), LoopData(0));
    tween.UpdateTween(0.5f);
    tween.UpdateTween(0.5f);
    // The new step replaces the running one along with its elapsed time. The old step stood at 5,
    // yet the next update passes the new delay and writes 20, not a value further along.
    tween.Play(Step(20.f, 30.f, 1.f), LoopData(0));
    tween.UpdateTween(0.5f);
    EXPECT_FLOAT_EQ(target.value[0], 20.f);
}

// Both cases must be harmless to drive: a null target turns each call into a no-op with no values
// to return, and an empty step list leaves a real target unwritten.
TEST(CTween, WithoutTargetOrStepsNothingPlays) {
    CTween<TweenNumberData> noTarget(nullptr, "tw_none");
    noTarget.Play(Step(0.f, 1.f, 1.f), LoopData(0));
    EXPECT_FALSE(noTarget.IsPlaying());
    EXPECT_FALSE(noTarget.UpdateTween(0.1f));
    noTarget.FastForward();
    EXPECT_TRUE(noTarget.Values().empty());

    FloatTarget target;
    CTween<TweenNumberData> noSteps(&target, std::vector<TweenLerpData>{});
    EXPECT_FALSE(noSteps.IsPlaying());
    EXPECT_FALSE(noSteps.UpdateTween(0.1f));
    EXPECT_TRUE(target.writes.empty());
}

TEST(TweenLerpData, ConstructorsSwapAndDone) {
    TweenLerpData v2(Platform::Vector2{1, 2}, Platform::Vector2{3, 4}, 1.f, 0.f);
    StepValues out;
    // Swap exchanges the ends before the step runs, so it now goes from (3, 4) to (1, 2).
    v2.Swap();
    EXPECT_TRUE(v2.Lerping(0.1f, out));  // the delay passes: the start values, swapped
    EXPECT_EQ(out, (FloatArray{3, 4}));
    v2.Done(out);
    EXPECT_EQ(out, (FloatArray{1, 2}));
    EXPECT_FALSE(v2.Lerping(0.1f, out)) << "a step that is done runs no more";
    EXPECT_EQ(out, (FloatArray{1, 2}));

    TweenLerpData t(0.f, 1.f, TimeData(2.f, 0.5f));  // To, Linear
    EXPECT_TRUE(t.Lerping(0.5f, out)) << "0.5 s of the 0.5 s delay: still waiting";
    EXPECT_EQ(out, (FloatArray{0})) << "the carrier takes the step's length";
    EXPECT_TRUE(t.Lerping(0.25f, out));  // the delay passes
    EXPECT_TRUE(t.Lerping(1.f, out));
    // 1 s of the 2 s duration has run since the delay passed, hence 0.5; the waiting time does not
    // count.
    EXPECT_EQ(out, (FloatArray{0.5f}));
}

// The carrier's old contents and length must not survive: the nines stand out if a value is left
// over, and a result of the wrong length fails the comparison. The rows mix inline and heap
// storage on both sides because copying between them takes different routes.
TEST(TweenLerpData, CarriersOfAnotherLengthOrOnTheHeapGetTheStepsValues) {
    struct Row {
        const char* name;
        FloatArray start, end, carrier, halfway;
    };
    const Row rows[] = {
        {"inline step, shorter carrier", {0, 0}, {2, 4}, {9}, {1, 2}},
        {"inline step, longer carrier", {0}, {2}, {9, 9, 9}, {1}},
        {"step on the heap", {0, 0, 0, 0, 0}, {2, 4, 6, 8, 10}, {9}, {1, 2, 3, 4, 5}},
        {"heap carrier, inline step", {0, 0}, {2, 4}, {9, 9, 9, 9, 9, 9}, {1, 2}},
    };
    for (const Row& row : rows) {
        TweenLerpData step(row.start, row.end, 1.f, 0.f);
        StepValues out(row.carrier);
        step.Lerp(0.5f, out);
        EXPECT_EQ(out, row.halfway) << row.name;
        // Lerp has already given the carrier the step's length, so it is reset to make Done face
        // the mismatch too.
        out = row.carrier;
        step.Done(out);
        EXPECT_EQ(out, row.end) << row.name;
    }
}
