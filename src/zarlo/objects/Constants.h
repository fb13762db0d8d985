#pragma once
#include "platform/Math.h"

namespace Brisolen::Zarlo {

struct Constants {
    // Smallest width and height of a touch area, canvas units.
    static constexpr Platform::Vector2 TapAreaThreshold{50.f, 50.f};
    // Smallest width and height, canvas units, of anything a child is to tap or drag: what the
    // room checks ask for (a fingertip at the reference resolution of 1920 x 1080).
    static constexpr float MinTouchSide = 96.f;
};

}  // namespace Brisolen::Zarlo
