#pragma once
// One drag step as the gesture handler reports it: the pointer's movement and its position.
#include "platform/Fields.h"
#include "platform/Math.h"

namespace Brisolen::UI {

// Stored as its number in scene data: Horizontal 0, Vertical 1.
enum class SwipeAxis { Horizontal = 0, Vertical = 1 };
const Platform::EnumInfo& EnumInfoOf(SwipeAxis);

struct SwipeEventData {
    Platform::Vector2 Delta;  // movement since the previous pointer event, screen pixels
    Platform::Vector2 Pos;    // pointer position on the screen, pixels (y up)

    SwipeEventData() = default;
    SwipeEventData(Platform::Vector2 delta, Platform::Vector2 pos) : Delta(delta), Pos(pos) {}

    // Horizontal when |Delta.x| > |Delta.y|; ties (also no movement) are vertical.
    SwipeAxis Axis() const;
    // -1, 0 or +1. Horizontal: the sign of Delta.x. Vertical: the negated sign of Delta.y, so
    // moving up (positive y) gives -1 and moving down +1.
    int Direction() const;
};

}  // namespace Brisolen::UI
