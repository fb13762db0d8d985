/*
 * Tests overlap on both axes by comparing edges, each derived as the centre plus or minus half the
 * size.
 */
#include "generic/RectExt.h"

namespace Brisolen {

bool RectExt::Intersects(const Platform::Rect& r1, const Platform::Rect& r2) {
    return r1.x - r1.width * 0.5f <= r2.x + r2.width * 0.5f && r1.x + r1.width * 0.5f >= r2.x - r2.width * 0.5f &&
           r1.y + r1.height * 0.5f >= r2.y - r2.height * 0.5f && r1.y - r1.height * 0.5f <= r2.y + r2.height * 0.5f;
}

}  // namespace Brisolen
