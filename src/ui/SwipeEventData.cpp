/*
 * Reduces a drag step to its dominant axis and a sign along it, computed from the delta alone.
 */
#include "ui/SwipeEventData.h"

#include <cmath>

namespace Brisolen::UI {

const Platform::EnumInfo& EnumInfoOf(SwipeAxis) {
    static const Platform::EnumInfo info{"SwipeAxis", {{"Horizontal", 0}, {"Vertical", 1}}};
    return info;
}

namespace {
int Sign(float v) { return (v > 0.f) - (v < 0.f); }
}  // namespace

SwipeAxis SwipeEventData::Axis() const {
    return std::fabs(Delta.x) > std::fabs(Delta.y) ? SwipeAxis::Horizontal : SwipeAxis::Vertical;
}

// A delta of (3, -8) is vertical and gives +1.
int SwipeEventData::Direction() const { return Axis() == SwipeAxis::Horizontal ? Sign(Delta.x) : -Sign(Delta.y); }

}  // namespace Brisolen::UI
