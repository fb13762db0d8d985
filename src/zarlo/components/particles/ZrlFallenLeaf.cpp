/*
 * Runs a leaf in two phases split by m_onGround: FallAndDrift until it drops below the bottom
 * edge, then a rest timer whose end calls OnHide, after which the base class fades it and decides
 * on another cycle.
 */
#include "zarlo/components/particles/ZrlFallenLeaf.h"

#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlFallenLeaf)

void ZrlFallenLeaf::InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) {
    ZrlParticle::InitParticle(controller, area);
    // The base call above already runs ResetParticle while the speed ranges are still (0, 0), so
    // that draw gives speed 0; OnInitTimerShow resets again before a cycle starts, with these
    // ranges in force.
    SetShowDelay({1, 1});
    SetSpeed({20, 50}, {100, 150});
    m_alphaInc = 1.f;
}

void ZrlFallenLeaf::ResetParticle() {
    m_onGround = false;
    m_onGroundTimer.reset();
    const int x = Signed(Rand(0, Near(AreaWidth() / 2.f)));
    SetScale(static_cast<float>(Rand(50, 100)) / 100.f);
    SetPos(static_cast<float>(x), static_cast<float>(Near(AreaHeight() / 2.f)));
    m_speedY = static_cast<float>(Rand(m_speedYRange));
    m_speedR = static_cast<float>(Signed(Rand(100, 200)));
    SetRotation(0.f);
    NewSidewaysTarget(m_targetX);
}

void ZrlFallenLeaf::OnShow() {
    ZrlParticle::OnShow();
    // Full opacity at once, so the base fade in ends at its first step and m_alphaInc only paces
    // the fade out.
    SetAlpha(1.f);
}

void ZrlFallenLeaf::UpdateMove(float dt) {
    if (!m_onGround) {
        FallAndDrift(dt, m_targetX);
        if (Y() < -AreaHeight() / 2.f) {
            m_onGround = true;
            m_onGroundTimer.emplace(static_cast<float>(Rand(100, 200)) / 100.f);
        }
        return;
    }
    if (m_onGroundTimer && !m_onGroundTimer->UpdateTimer(dt)) {
        m_onGroundTimer.reset();
        OnHide();
    }
}

}  // namespace Brisolen::Zarlo
