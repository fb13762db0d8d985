#include "ui/UIDraggable.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "support/TestWorld.h"

using Brisolen::UI::UIDraggable;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::TestWorld;

TEST(UIDraggable, StaysUnderTheFingerOnceTheDragPassesTheThreshold) {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas({640, 360});  // factor 2: a pixel is half a unit
    SceneObject* square = t.MakeObject("square", canvas, {0, 0}, {100, 100});
    square->AddComponent<Platform::Image>();
    square->AddComponent<UIDraggable>();
    t.Step();
    const Vector2 c{640, 360};
    t.Press(c);
    t.Move({c.x + 12, c.y});  // the drag starts here
    t.Move({c.x + 24, c.y});  // 12 from the start: not yet a swipe
    EXPECT_EQ(square->GetRect()->AnchoredPosition(), (Vector2{0, 0}));
    t.Move({c.x + 36, c.y});  // 24 from the start: it catches up, 36 pixels from the press
    EXPECT_EQ(square->GetRect()->AnchoredPosition(), (Vector2{18, 0}));
    t.Move({c.x + 48, c.y + 30});
    t.Release({c.x + 48, c.y + 30});
    EXPECT_EQ(square->GetRect()->AnchoredPosition(), (Vector2{24, 15})) << "as far as the finger went";

    // No limits: it follows beyond the canvas's edge.
    t.Drag(t.ScreenPointOf(square->GetRect()), {1600, 360}, 20);
    EXPECT_GT(square->GetRect()->AnchoredPosition().x, 320.f);
}
