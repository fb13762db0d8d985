#pragma once
// One straight segment from Min to Max, walked by a progress value (0 at Min, 1 at Max).
#include "platform/Math.h"

namespace Brisolen {

class Waypoint {
public:
    float m_speed = 0.f;  // segment lengths per second (1: the whole segment in one second)
    float Progress = 0.f;

    Waypoint() = default;
    Waypoint(Platform::Vector2 start, Platform::Vector2 end, float speed) : m_speed(speed), m_min(start), m_max(end) {}

    Platform::Vector2 Cur() const { return m_cur; }  // (0, 0) until the first Moving or Reset
    Platform::Vector2 Min() const { return m_min; }
    Platform::Vector2 Max() const { return m_max; }
    Platform::Vector2 Mid() const { return (m_min + m_max) * 0.5f; }

    // Advances forwards, or backwards at twice the rate; Cur and Progress follow, clamped to
    // the segment. True while the segment still has room in the direction of travel (the new
    // raw progress is in (0, 1]); false once it passed 1 forwards or reached 0 backwards.
    bool Moving(float dt, bool isBackwards);
    // Progress 0, Cur at Min.
    void Reset();

private:
    Platform::Vector2 m_cur;
    Platform::Vector2 m_min;
    Platform::Vector2 m_max;
};

}  // namespace Brisolen
