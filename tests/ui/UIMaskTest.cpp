/*
 * Shows that the mask cuts off pointer hits on its children, not just their drawing. The child is
 * 400 wide in a window of 100, so a point 150 pixels right of the middle hits it until the mask
 * has started, while one 20 pixels right still hits it afterwards.
 */
#include "ui/UIMask.h"

#include <gtest/gtest.h>

#include "platform/Graphic.h"
#include "platform/PointerEvents.h"
#include "support/TestWorld.h"

using Brisolen::UI::UIMask;
using Platform::SceneObject;
using Testing::TestWorld;

TEST(UIMask, ClipsItsChildrenOnceStarted) {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas();
    SceneObject* window = t.MakeObject("window", canvas, {0, 0}, {100, 100});
    window->AddComponent<UIMask>();
    SceneObject* inside = t.MakeObject("wide", window, {0, 0}, {400, 100});
    inside->AddComponent<Platform::Image>();
    inside->AddComponent<Platform::PointerEventTrigger>();
    auto& pointer = t.World().Pointer();
    EXPECT_NE(pointer.TargetAt({790, 360}), nullptr);  // not clipped before it starts

    t.Step(2);
    // Still a single mask after two steps: a further frame adds no second one.
    EXPECT_EQ(window->GetComponents<Platform::RectMask>().size(), 1u);
    EXPECT_NE(pointer.TargetAt({660, 360}), nullptr);
    EXPECT_EQ(pointer.TargetAt({790, 360}), nullptr);  // the child reaches here, the mask does not
}
