/*
 * Runs a table of deltas through SwipeEventData and checks axis, direction and stored position.
 * The longer component picks the axis, so {-0.5, -0.6} is vertical.
 */
#include "ui/SwipeEventData.h"

#include <gtest/gtest.h>

using Brisolen::UI::SwipeAxis;
using Brisolen::UI::SwipeEventData;
using Platform::Vector2;

TEST(SwipeEventData, AxisAndDirectionFromDelta) {
    struct Case {
        Vector2 delta;
        SwipeAxis axis;
        int direction;
    };
    // Horizontal direction has the sign of x, vertical direction the opposite sign of y, and no
    // movement gives 0.
    const Case cases[] = {
        {{3, -3}, SwipeAxis::Vertical, +1},  // a tie is vertical; moving down gives +1
        {{-5, 2}, SwipeAxis::Horizontal, -1},      {{0, 0}, SwipeAxis::Vertical, 0},
        {{7, 1}, SwipeAxis::Horizontal, +1},       {{1, 4}, SwipeAxis::Vertical, -1},  // moving up gives -1
        {{-0.5f, -0.6f}, SwipeAxis::Vertical, +1},
    };
    for (const Case& c : cases) {
        const SwipeEventData ev(c.delta, {100, 200});
        EXPECT_EQ(ev.Axis(), c.axis) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(ev.Direction(), c.direction) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(ev.Pos, (Vector2{100, 200}));
    }
}
