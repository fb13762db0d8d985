#pragma once
// Overlap of centre rectangles: x and y are the centre, width and height the size.
#include "platform/Math.h"

namespace Brisolen {

class RectExt {
public:
    // Whether r1 and r2 overlap; touching edges count as overlap.
    static bool Intersects(const Platform::Rect& r1, const Platform::Rect& r2);
};

}  // namespace Brisolen
