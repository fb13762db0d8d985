/*
 * Drives a strip through pointer drags and screen resizes and reads back its x position. The
 * limits come from half the difference between the content's width and the canvas's, shifted by
 * the content's own offset, and the strip starts at its left end. The fixture fixes the scale at
 * 1.28 pixels a unit, so the expected positions can be worked out by hand.
 */
#include "ui/UIScrollable.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "support/TestWorld.h"

using Brisolen::UI::UIScrollable;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::TestWorld;

namespace {

struct StripFixture : ::testing::Test {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas();
    SceneObject* strip = nullptr;
    SceneObject* content = nullptr;
    UIScrollable* scrollable = nullptr;
    const Vector2 c{640, 360};

    StripFixture() {
        // Matching the height, 562.5 units high: factor 1.28 on 1280 x 720, 1,000 units wide.
        auto* scaler = canvas->GetComponent<Platform::CanvasScaler>();
        scaler->referenceResolution = {1000, 562.5f};
        scaler->match = 1.f;
    }
    void MakeStrip(float contentWidth, float contentX) {
        strip = t.MakeObject("strip", canvas, {0, 0}, {1000, 200});
        strip->AddComponent<Platform::Image>();
        content = t.MakeObject("content", strip, {contentX, 0}, {contentWidth, 200});
        content->AddComponent<Platform::Image>();
        scrollable = strip->AddComponent<UIScrollable>();
        // Set before the first step, since the strip takes its limits and starting place from it
        // there; without it the strip reports an error and stays still.
        scrollable->m_reference = content->GetRect();
        t.Step();
    }
    float X() const { return strip->GetRect()->AnchoredPosition().x; }
};

}  // namespace

TEST_F(StripFixture, LimitsComeFromContentWidthAgainstTheCanvasAndStartAtTheLeftEnd) {
    struct Case {
        float contentWidth, contentX;
        float lowest, highest;
    };
    const Case cases[] = {
        {2000, 0, -500, 500},
        {2000, 100, -600, 400},
        {600, 0, -200, 200},  // narrower than the canvas: the same slack either way
    };
    for (const Case& k : cases) {
        // The content is a child of the strip and goes with it, so one case's objects cannot
        // affect the next.
        if (strip) t.World().DestroyImmediate(strip);
        MakeStrip(k.contentWidth, k.contentX);
        // For 2000 at 100 the slack is (2000 - 1000) / 2 = 500, so Right() is 500 + 100 = 600 and
        // Left() is 500 - 100 = 400.
        EXPECT_FLOAT_EQ(-scrollable->Right(), k.lowest) << k.contentWidth << " at " << k.contentX;
        EXPECT_FLOAT_EQ(scrollable->Left(), k.highest) << k.contentWidth << " at " << k.contentX;
        EXPECT_FLOAT_EQ(X(), k.highest);
    }
}

TEST_F(StripFixture, DragMovesOnlySidewaysInCanvasUnitsWithinTheLimits) {
    MakeStrip(2000, 0);
    ASSERT_EQ(X(), 500.f);
    // 20 pixels a frame: the drag starts at 20, the step to 40 is not beyond the threshold,
    // the next catches up with the finger; 640 pixels are 500 units.
    t.Drag(c, {c.x - 640, c.y}, 32);
    EXPECT_FLOAT_EQ(X(), 0.f);
    t.Step(30);
    EXPECT_FLOAT_EQ(X(), 0.f);        // no glide: it stays where the finger left it
    t.Drag(c, {c.x, c.y + 300}, 10);  // up and down do not move it
    EXPECT_EQ(strip->GetRect()->AnchoredPosition(), (Vector2{0.f, 0.f}));

    // 1280 pixels are 1000 units, twice the 500 left before the limit, so the strip must stop at
    // -500; the drag back is 1250 units and stops at 500.
    t.Drag(c, {c.x - 1280, c.y}, 20);
    EXPECT_EQ(X(), -500.f);
    t.Drag(c, {c.x + 1600, c.y}, 20);
    EXPECT_EQ(X(), 500.f);
}

TEST_F(StripFixture, ACanvasResizeSnapsBackToTheLeftEnd) {
    MakeStrip(2000, 0);
    t.Drag(c, {c.x - 400, c.y}, 20);
    // 400 pixels are 312.5 units, which puts the strip near 187.5, well away from the left end, so
    // the snap back can be told from no movement.
    ASSERT_LT(X(), 300.f);
    t.World().SetScreenSize(1536, 720);  // 1,200 units wide now
    t.Step();
    // The slack is now (2000 - 1200) / 2 = 400, and the strip goes to the new left end instead of
    // keeping its dragged place.
    EXPECT_FLOAT_EQ(X(), 400.f);
    EXPECT_FLOAT_EQ(scrollable->Right(), 400.f);
    t.Drag(c, {c.x - 1200, c.y}, 20);
    EXPECT_FLOAT_EQ(X(), -400.f);
    t.World().SetScreenSize(1280, 720);
    t.Step();
    EXPECT_FLOAT_EQ(X(), 500.f);
}

TEST_F(StripFixture, WithoutReferenceItReportsAndStaysStill) {
    // Built by hand because MakeStrip would set the reference.
    strip = t.MakeObject("strip", canvas, {0, 0}, {1000, 200});
    strip->AddComponent<Platform::Image>();
    strip->AddComponent<UIScrollable>();
    t.Step();
    t.Drag(c, {c.x - 400, c.y}, 20);
    EXPECT_EQ(X(), 0.f);
    // One error in total: the drag after the first step does not repeat it.
    ASSERT_EQ(t.Log().Errors().size(), 1u);
    EXPECT_EQ(t.Log().Count("/Canvas/strip: UIScrollable.m_reference: is not set; the strip does not scroll; "), 1u);
}
