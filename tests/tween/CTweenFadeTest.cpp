/*
 * Checks where an alpha fade begins: snapped to 0 or 1 with the flip flag, or at the image's
 * current alpha without it.
 */
#include "tween/CTweenFade.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace Brisolen;
using namespace Brisolen::Tween;
using FadeTest = TweenTesting::TweenFixture;

TEST_F(FadeTest, FlipOnStartSnapsToTheOppositeEndOfTheLastRecord) {
    struct Row {
        float lastAlpha;
        float snapped;
    };
    // A last alpha of 1 or more snaps to 0, and the lower values, even 0.9, snap to 1. The end
    // value 1.5 is reached unclamped.
    for (Row r : {Row{1.f, 0.f}, Row{1.5f, 0.f}, Row{0.f, 1.f}, Row{0.9f, 1.f}}) {
        image->SetColor({1, 1, 1, 0.5f});
        CTweenFade fade("tw_fade", TargetType::Image, obj,
                        {FadeData(0.3f, 1.f, Easing::Linear, 0.f), FadeData(r.lastAlpha, 1.f, Easing::Linear, 0.f)},
                        true);
        fade.Play();
        EXPECT_FLOAT_EQ(image->GetColor().a, r.snapped) << "at once, before any update";
        fade.UpdateTween(0.25f);
        EXPECT_FLOAT_EQ(image->GetColor().a, r.snapped) << "and the steps chain from there";
        RunToEnd(fade);
        EXPECT_FLOAT_EQ(image->GetColor().a, r.lastAlpha);
    }
}

TEST_F(FadeTest, WithoutFlipFadesFromTheCurrentAlpha) {
    image->SetColor({1, 1, 1, 0.5f});
    CTweenFade fade(obj, 0.f, 1.f, 0.f, Easing::Linear, TargetType::Image);
    fade.Play();
    fade.UpdateTween(0.25f);
    // The first update only started the fade, so half the duration has passed: 0.5 falls halfway
    // to 0.
    fade.UpdateTween(0.5f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.25f);
}
