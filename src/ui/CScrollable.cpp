/*
 * Drag steps and the glide both write the target's anchored position along one axis, and both pass
 * through the same clamp. Begin and end only flip a flag, which decides whether the per-frame
 * update measures velocity or spends it. The position is read from the target on every call, so
 * moves made elsewhere are taken into account.
 */
#include "ui/CScrollable.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "generic/ElementRectExtensions.h"
#include "generic/MathExtensions.h"
#include "platform/DesignerError.h"
#include "platform/ElementRect.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace Brisolen::UI {

namespace {
// Returns a reference so callers can write through it; any axis but 0 means y, hence the validity
// check beforehand.
float& AxisOf(Platform::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

CScrollable::CScrollable(Platform::ElementRect* target, int axis, Platform::Vector2 limit)
    : m_target(target), m_axisInt(axis), m_limit(limit) {
    assert(target && "CScrollable needs a target element");
    // Measured from where the target is now, so the first update does not see a jump from (0, 0).
    m_prevPos = ElementRectExtensions::Pos(m_target);
}

bool CScrollable::AxisIsValid() {
    if (m_axisInt == 0 || m_axisInt == 1) return true;
    if (!m_axisReported) {
        m_axisReported = true;
        Platform::ReportDesignerError(m_target->Owner(), "CScrollable", "axis",
                                      std::to_string(m_axisInt) + " is neither 0 (x) nor 1 (y)",
                                      "use 0 to scroll sideways, 1 to scroll up and down");
    }
    return false;
}

float CScrollable::Clamp(float v) const { return MathExtensions::Clamp(v, m_limit.x, m_limit.y); }

void CScrollable::OnBeginScroll() { m_scrolling = true; }

void CScrollable::OnEndScroll() { m_scrolling = false; }

void CScrollable::OnScroll(Platform::Vector2 delta) {
    if (!AxisIsValid()) return;
    Platform::Vector2 scaled = ElementRectExtensions::GetScaledPos(m_target, delta);
    Platform::Vector2 pos = ElementRectExtensions::Pos(m_target);
    // Overshoot is dropped: with limits 0 to 100, a step of +20 from 95 stops at 100, and a
    // following -5 gives 95 at once.
    AxisOf(pos, m_axisInt) = Clamp(AxisOf(pos, m_axisInt) + AxisOf(scaled, m_axisInt));
    ElementRectExtensions::SetPos(m_target, pos);
}

void CScrollable::UpdateScroll(float dt) {
    Platform::Vector2 pos = ElementRectExtensions::Pos(m_target);
    if (m_scrolling) {
        // The velocity follows the finger's speed, smoothed (no measurement in a zero-length frame).
        if (dt > 0.f) {
            // At dt 0.02 the velocity closes 4% of the gap to the measured speed; the cap prevents
            // overshooting it in frames longer than half a second.
            const float follow = std::clamp(2.f * dt, 0.f, 1.f);
            m_velocity += ((pos - m_prevPos) / dt - m_velocity) * follow;
        }
    } else if (AxisIsValid()) {
        float& v = AxisOf(m_velocity, m_axisInt);
        // The power makes the slow-down independent of frame rate: two half-second steps leave
        // 0.135, as one full second does.
        v *= std::pow(m_decelerationRate, dt);
        float& coord = AxisOf(pos, m_axisInt);
        if (std::fabs(v) < 1.f) {
            v = 0.f;
            coord = Clamp(coord);
        } else {
            coord = Clamp(coord + v * dt);
        }
        ElementRectExtensions::SetPos(m_target, pos);
    }
    m_prevPos = ElementRectExtensions::Pos(m_target);
}

}  // namespace Brisolen::UI
