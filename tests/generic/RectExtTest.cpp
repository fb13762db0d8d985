/*
 * Checks that RectExt::Intersects counts shared edges and corners as overlap and gives the same
 * answer with its arguments swapped.
 */
#include "generic/RectExt.h"

#include <gtest/gtest.h>

using Brisolen::RectExt;
using Platform::Rect;

TEST(RectExt, CentreRectanglesOverlapIncludingTouchingEdges) {
    struct Case {
        Rect a, b;
        bool overlap;
    };
    // For positions 10 apart with both widths 10, the half widths add up to exactly 10, which
    // still overlaps; 10.01 does not. Two empty rectangles at the same point also touch.
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 10, 10}, true},  // touching right edge
        {{0, 0, 10, 10}, {10.01f, 0, 10, 10}, false},
        {{0, 0, 10, 10}, {-10, 0, 10, 10}, true},  // touching left edge
        {{0, 0, 10, 10}, {0, 10, 10, 10}, true},   // touching top edge
        {{0, 0, 10, 10}, {0, -10.01f, 10, 10}, false},
        {{0, 0, 10, 10}, {10, 10, 10, 10}, true},  // corners touching
        {{0, 0, 100, 100}, {5, 5, 2, 2}, true},    // one inside the other
        {{0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {{0, 0, 10, 10}, {3, 20, 4, 4}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RectExt::Intersects(c.a, c.b), c.overlap) << c.b.x << "," << c.b.y;
        EXPECT_EQ(RectExt::Intersects(c.b, c.a), c.overlap) << "swapped " << c.b.x << "," << c.b.y;
    }
}
