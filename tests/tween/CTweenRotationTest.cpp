/*
 * Turns one object through CTweenRotation and reads its angle back at the start, midway and at the
 * end. Play and then repeated updates drive each tween. The first update only uses up the empty
 * delay, so half of a 1 s turn is reached on the third 0.25 s update. To records pick the start
 * they turn from, while By records add their angle to it.
 */
#include "tween/CTweenRotation.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "generic/ElementRectExtensions.h"

using namespace Brisolen;
using namespace Brisolen::Tween;
using RotationTest = TweenTesting::TweenFixture;

TEST_F(RotationTest, StartsFromTheShorterSideAboveHalfATurn) {
    struct Row {
        float from;
        RotationData record;
        float start, mid, end;
    };  // as read: 0 up to 360, rounded
    const TweenData to(TimeData(1.f));
    const TweenData by(TweenType::By, Easing::Linear, TimeData(1.f));
    const Row rows[] = {
        {270.f, RotationData(0.f, to), 270.f, 315.f, 0.f},    // -90 to 0
        {350.f, RotationData(10.f, to), 350.f, 0.f, 10.f},    // forwards by 20 through 0
        {10.f, RotationData(350.f, to), 10.f, 180.f, 350.f},  // forwards by 340
        {12.6f, RotationData(21.f, to), 13.f, 17.f, 21.f},    // read rounded: starts from 13
        // By turns by exactly the record's angle, wherever it starts.
        {270.f, RotationData(10.f, by), 270.f, 275.f, 280.f},
        {30.f, RotationData(-40.f, by), 30.f, 10.f, 350.f},
    };
    // The rows share one object, so its angle is set afresh before each tween is built and played.
    for (const Row& r : rows) {
        obj->GetRect()->SetRotation({0, 0, r.from});
        CTweenRotation rot("tw_turn", TargetType::ElementRect, obj, r.record);
        rot.Play();
        const auto angle = [&] { return ElementRectExtensions::Rotation(obj->GetRect()); };
        rot.UpdateTween(0.25f);  // the delay update writes the step's start
        EXPECT_FLOAT_EQ(angle(), r.start) << r.from;
        rot.UpdateTween(0.25f);
        rot.UpdateTween(0.25f);
        EXPECT_FLOAT_EQ(angle(), r.mid) << r.from;
        RunToEnd(rot);
        EXPECT_FLOAT_EQ(angle(), r.end) << r.from;
    }
}

TEST_F(RotationTest, ValueFormHasNoDelay) {
    CTweenRotation rot(obj, 90.f, 0.5f, Easing::Linear, TargetType::Image);
    EXPECT_EQ(rot.TweenId(), "Cup");
    rot.Play();
    // Four updates fit steps of 0.25 s: one for the empty delay, two to reach 0.5 s and one to
    // pass it.
    EXPECT_EQ(RunToEnd(rot), 4);
    EXPECT_FLOAT_EQ(ElementRectExtensions::Rotation(obj->GetRect()), 90.f);
}
