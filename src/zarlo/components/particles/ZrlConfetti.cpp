/*
 * Sets the ranges and path of a confetti piece: each reset draws a new place, fall speed, spin and
 * sideways target, and UpdateMove moves the piece until it has left the area.
 */
#include "zarlo/components/particles/ZrlConfetti.h"

#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlConfetti)

void ZrlConfetti::InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) {
    ZrlParticle::InitParticle(controller, area);
    SetShowDelay({1, 1});
    SetSpeed({20, 50}, {70, 400});
    m_alphaInc = 1.f;
}

void ZrlConfetti::ResetParticle() {
    const float w = AreaWidth(), h = AreaHeight();
    const int x = Signed(Rand(0, Near(w / 2.f)));
    // In an area 600 units high, pieces start at least 330 above the centre and begin to hide
    // below -330.
    const int y = Near(h / 2.f) + Rand(30, Near(h));  // above the area's top edge
    SetPos(static_cast<float>(x), static_cast<float>(y));
    m_speedY = static_cast<float>(Rand(m_speedYRange));
    m_speedR = static_cast<float>(Signed(Rand(100, 200)));
    SetRotation(0.f);
    NewSidewaysTarget(m_targetX);
}

void ZrlConfetti::OnShow() {
    ZrlParticle::OnShow();
    // Full opacity straight away, so the piece does not fade in.
    SetAlpha(1.f);
}

void ZrlConfetti::UpdateMove(float dt) {
    FallAndDrift(dt, m_targetX);
    if (Y() < -AreaHeight() / 2.f - 30.f) OnHide();
}

}  // namespace Brisolen::Zarlo
