#pragma once
// A one-axis scroller: the target follows drag steps within limits, its speed is measured
// while the finger is on it, and after release it glides on with an exponential slow-down.
// The owner forwards its gesture handler's drag callbacks and calls UpdateScroll(dt) once a
// frame.

#include "platform/Math.h"
#include "ui/SwipeEventData.h"

namespace Platform {
class ElementRect;
}

namespace Brisolen::UI {

class CScrollable {
public:
    // axis: 0 scrolls along x, 1 along y (anything else is logged as a data error once, and the
    // scroller then stays still). limit: lowest and highest anchored coordinate on that axis.
    CScrollable(Platform::ElementRect* target, int axis, Platform::Vector2 limit);
    CScrollable(Platform::ElementRect* target, SwipeAxis axis, Platform::Vector2 limit)
        : CScrollable(target, static_cast<int>(axis), limit) {}

    void OnBeginScroll();
    // delta in screen pixels; moved in canvas units along the axis and clamped to the limits.
    void OnScroll(Platform::Vector2 delta);
    void OnEndScroll();
    // Once a frame: measures the speed while scrolling, glides while not.
    void UpdateScroll(float dt);

    Platform::Vector2 Velocity() const { return m_velocity; }
    bool IsScrolling() const { return m_scrolling; }

private:
    bool AxisIsValid();
    float Clamp(float v) const;

    Platform::ElementRect* m_target = nullptr;
    int m_axisInt = 0;                       // 0: x, 1: y
    Platform::Vector2 m_limit;               // (lowest, highest) anchored coordinate on the axis
    Platform::Vector2 m_velocity{0.f, 0.f};  // canvas units per second
    Platform::Vector2 m_prevPos;             // the target's anchored position after the previous update
    float m_decelerationRate = 0.135f;       // fraction of the speed left after one second of gliding
    bool m_scrolling = false;                // a finger is on it
    bool m_axisReported = false;             // the bad-axis error has been logged
};

}  // namespace Brisolen::UI
