#pragma once
// Which element of a scene object a tween reads and writes.
#include "platform/Fields.h"

namespace Brisolen::Tween {

// Stored in scene files by number.
enum class TargetType {
    Image = 0,         // the image element: move, rotation, scale, fade, colour
    OpacityGroup = 1,  // the opacity group (added when missing): fade
    ElementRect = 2,   // the element rect: move, rotation, scale
    Text = 3,          // the text element: number, colour, fade
};
const Platform::EnumInfo& EnumInfoOf(TargetType);

}  // namespace Brisolen::Tween
