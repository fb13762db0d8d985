/*
 * Steps a point along a segment and reports whether it has room left.
 */
#include "generic/Waypoint.h"

#include "generic/MathExtensions.h"

namespace Brisolen {

bool Waypoint::Moving(float dt, bool isBackwards) {
    const float p = Progress + (isBackwards ? -2.f : 1.f) * m_speed * dt;
    const float t = MathExtensions::Clamp(p, 0.f, 1.f);
    m_cur = m_min + (m_max - m_min) * t;
    Progress = t;
    // Uses p, not t, since clamping would hide an overshoot past 1.
    return p > 0.f && p <= 1.f;
}

void Waypoint::Reset() {
    Progress = 0.f;
    m_cur = m_min;
}

}  // namespace Brisolen
