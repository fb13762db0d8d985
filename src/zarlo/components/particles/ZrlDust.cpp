/*
 * Scatters dust specks over the area, each with its own drift, size and rotation. A reset draws
 * these values, OnShow gives the speck a short life, and UpdateMove bends its path from sinking to
 * rising.
 */
#include "zarlo/components/particles/ZrlDust.h"

#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlDust)

void ZrlDust::InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) {
    ZrlParticle::InitParticle(controller, area);
    SetShowDelay({0, 60});
    SetSpeed({1, 40}, {20, 80});
    m_alphaInc = 4.f;
}

void ZrlDust::ResetParticle() {
    const int halfW = Near(AreaWidth() / 2.f), halfH = Near(AreaHeight() / 2.f);
    const int x = Rand(-halfW, halfW);
    const int y = Rand(-halfH, halfH);
    SetPos(static_cast<float>(x), static_cast<float>(y));
    m_speedX = static_cast<float>(Signed(Rand(m_speedXRange)));
    // The speck starts by sinking, since positive y points up.
    m_speedY = -static_cast<float>(Rand(m_speedYRange));
    m_speedDistance = static_cast<float>(Rand(2, 8));
    SetScale(static_cast<float>(Rand(20, 100)) / 100.f);
    SetRotation(static_cast<float>(Rand(0, 360)));
    SetAlpha(0.f);
}

void ZrlDust::OnShow() {
    ZrlParticle::OnShow();
    m_timer.emplace(static_cast<float>(Rand(100, 400) / 100));  // whole seconds: 1, 2 or 3
}

void ZrlDust::UpdateMove(float dt) {
    SetPos(X() + m_speedX * dt, Y() + m_speedY * dt);
    // The steady gain turns the fall into a climb: from -40 with a gain of 4, the speed reaches 0
    // once Frames has added up to 10.
    m_speedY += m_speedDistance * Frames(dt);
}

}  // namespace Brisolen::Zarlo
