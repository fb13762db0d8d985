/*
 * Checks that relative and absolute colour records chain on an image, and that the same tween can
 * drive a text.
 */
#include "tween/CTweenColor.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace Brisolen::Tween;
using Platform::Color;
using ColorTest = TweenTesting::TweenFixture;

TEST_F(ColorTest, ToAndByComponentByComponent) {
    image->SetColor({0.f, 0.5f, 1.f, 1.f});
    const TweenData by(TweenType::By, Easing::Linear, Brisolen::TimeData(0.5f));
    const TweenData to(Brisolen::TimeData(0.5f));
    CTweenColor tint("tw_tint", TargetType::Image, obj,
                     {ColorData({0.2f, 0.2f, -0.5f, -0.5f}, by), ColorData({1, 0, 0, 1}, to)});
    tint.Play();
    for (int i = 0; i < 4; ++i) tint.UpdateTween(0.25f);  // the first record has ended
    // The relative record adds to each component the image had at Play: 0 + 0.2, 0.5 + 0.2, 1 -
    // 0.5 and 1 - 0.5, so alpha changes as well.
    EXPECT_EQ(image->GetColor(), (Color{0.2f, 0.7f, 0.5f, 0.5f}));
    RunToEnd(tint);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));

    auto* text = t.MakeObject("Label", canvas)->AddComponent<Platform::Text>();
    CTweenColor onText(text->Owner(), Color{0, 0, 1, 1}, 0.5f, 0.f, Easing::Linear, TargetType::Text);
    onText.Play();
    RunToEnd(onText);
    EXPECT_EQ(text->GetColor(), (Color{0, 0, 1, 1}));
}
