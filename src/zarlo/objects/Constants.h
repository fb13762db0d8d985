#pragma once
#include "platform/Math.h"

namespace Brisolen::Zarlo {

struct Constants {
    // Smallest width and height of a touch area, canvas units.
    static constexpr Platform::Vector2 TapAreaThreshold{50.f, 50.f};
};

}  // namespace Brisolen::Zarlo
