#include "zarlo/components/ZrlGravityable.h"

#include <algorithm>
#include <cmath>

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlGravityable)

using Ext = ElementRectExtensions;

float ZrlGravityable::FrameSteps(float dt) {
    const float steps = dt * 60.f;
    return std::abs(steps - 1.f) < 1e-3f ? 1.f : steps;
}

void ZrlGravityable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentBase::InitComponent(sceneStarter, gameController);
    m_groundArea = Owner()->RootRect();
    // The generated area is used only when the data check passes; otherwise the whole object stays
    // the ground part.
    if (m_useOtherArea && LogDataProblems(*this, *this)) m_groundArea = m_otherArea.Generate().m_area;
    m_speed = m_initialSpeed;
}

void ZrlGravityable::CheckData(std::vector<DataProblem>& out) const {
    if (m_useOtherArea && (!m_otherArea.m_reference || !m_otherArea.m_parent))
        out.push_back({"m_otherArea", "needs m_reference and m_parent", "the whole object must touch the ground"});
}

Platform::ElementRect* ZrlGravityable::GroundedArea() const { return Owner()->RootRect(); }

Platform::Rect ZrlGravityable::GroundBound() const { return Ext::RectAgainstRoot(m_groundArea); }

void ZrlGravityable::SetShouldFall(bool fall) {
    m_shouldFall = fall;
    if (fall) return;
    m_speed = m_initialSpeed;
    m_beganLanded = false;
    m_shouldBounce = false;  // a bounce cut short must not carry over into the next fall
}

void ZrlGravityable::OnFalling(float dt) {
    // A frame of 1/30 s is two steps and adds 120, so a first such frame reaches speed 240 and
    // moves 8 units.
    m_speed += m_gravitySpeed * FrameSteps(dt);
    Ext::AddPosY(GroundedArea(), -m_speed * dt);
}

void ZrlGravityable::SetBeganLanded(bool landed) {
    m_beganLanded = landed;
    if (!landed) return;
    Platform::ElementRect* rt = GroundedArea();
    // Only a thing that landed too low is pushed up to rest above the screen's bottom. One
    // whose top reaches above the screen (a tall toy on a high shelf) rests where it landed:
    // the push towards the bottom would take it through its ground.
    const float restY = Ext::AnchoredPosFromRoot(rt, {0.f, -1.f}, {0.f, m_minDistanceFromBottom}).y;
    if (Ext::Y(rt) < restY) {
        m_shouldBounce = true;
        m_posY = restY;
        m_speed = std::min(-kPushUpFactor * (m_posY - Ext::Y(rt)), -m_minSpeedToPushUp);
    } else if (m_speed >= m_minSpeedToBounce) {
        m_shouldBounce = true;
        m_speed = -m_speed / kBounceDivider;
        m_posY = Ext::Y(rt);
    }
}

bool ZrlGravityable::HasGrounded(float dt) {
    Platform::ElementRect* rt = GroundedArea();
    const bool bouncing = m_shouldBounce;
    if (bouncing) {
        m_speed += m_gravitySpeed * FrameSteps(dt);
        float y = Ext::Y(rt) - m_speed * dt;
        // Only a downward move may end the bounce; on the way up, y can still be at or below
        // m_posY.
        if (m_speed > 0.f && y <= m_posY) {
            y = m_posY;
            m_speed = 0.f;
            m_shouldBounce = false;
        }
        Ext::SetY(rt, y);
    }
    if (Ext::IsOutOfWidth(rt)) {
        Ext::AddPosX(rt, (Ext::X(rt) <= 0.f ? 1.f : -1.f) * m_backSpeed * dt);
        return false;
    }
    // Uses the flag as it was on entry, so the call that ends a bounce still returns false and the
    // next one can report rest.
    return !bouncing;
}

}  // namespace Brisolen::Zarlo
