/*
 * Gives each splash drop a sideways and an upward launch speed, a spin and a gravity at every
 * reset, then moves it frame by frame. ResetParticle draws both launch speeds from the ranges set
 * in InitParticle, so initialisation has to come first.
 */
#include "zarlo/components/particles/ZrlSplash.h"

#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlSplash)

void ZrlSplash::InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) {
    ZrlParticle::InitParticle(controller, area);
    SetShowDelay({0, 300});
    SetSpeed({0, 180}, {220, 400});
    m_alphaInc = 4.f;
}

void ZrlSplash::ResetParticle() {
    SetPos(0.f, 0.f);
    m_speedX = static_cast<float>(Signed(Rand(m_speedXRange)));
    m_speedR = static_cast<float>(Signed(Rand(200, 400)));
    m_speedY = static_cast<float>(Rand(m_speedYRange));
    m_gravity = static_cast<float>(Rand(10, 20));
    SetScale(static_cast<float>(Rand(90, 100)) / 100.f);
    SetRotation(static_cast<float>(Rand(0, 360)));
    SetAlpha(0.f);
}

void ZrlSplash::OnShow() {
    ZrlParticle::OnShow();
    m_timer.emplace(static_cast<float>(Rand(100, 200) / 100));  // whole seconds: always 1
}

void ZrlSplash::UpdateMove(float dt) {
    AddRotation(m_speedR * dt);
    SetPos(X() + m_speedX * dt, Y() + m_speedY * dt);
    // Taken off after the move, so the first step uses the full launch speed: from 300 with
    // gravity 15 the drop peaks after 20 steps of 1/60 s, 52.5 units up.
    m_speedY -= m_gravity * Frames(dt);
}

}  // namespace Brisolen::Zarlo
