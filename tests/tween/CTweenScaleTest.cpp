/*
 * Plays two scale tweens in turn on the same rect, so the By tween starts from the first one's
 * end: (2, 3) plus (1, 1) gives (3, 4).
 */
#include "tween/CTweenScale.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace Brisolen::Tween;
using ScaleTest = TweenTesting::TweenFixture;

TEST_F(ScaleTest, ScalesXAndYAndWritesTheDepthAsZero) {
    CTweenScale grow(obj, Platform::Vector2{2, 3}, 1.f, 0.f, Easing::Linear, TargetType::ElementRect);
    grow.Play();
    grow.UpdateTween(0.25f);
    grow.UpdateTween(0.5f);
    // The first update went to the empty delay, so 0.5 s has run: x is halfway from 1 to 2 and y
    // halfway from 1 to 3.
    EXPECT_EQ(obj->GetRect()->Scale(), (Platform::Vector3{1.5f, 2, 0}));
    RunToEnd(grow);
    const Brisolen::TimeData half(0.5f);
    CTweenScale by("tw_pop", TargetType::Image, obj,
                   {ScaleData({1, 1}, TweenData(TweenType::By, Easing::InQuad, half))});
    by.Play();
    RunToEnd(by);
    EXPECT_EQ(obj->GetRect()->Scale(), (Platform::Vector3{3, 4, 0}));
}
