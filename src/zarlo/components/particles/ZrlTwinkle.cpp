/*
 * Fades a motionless particle in and out at a random spot by stepping its opacity with a signed
 * speed. UpdateMove turns the sign round at full opacity and ends the cycle at zero; ResetParticle
 * picks the next spot, scale and rotation.
 */
#include "zarlo/components/particles/ZrlTwinkle.h"

#include <cmath>

#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlTwinkle)

void ZrlTwinkle::InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) {
    ZrlParticle::InitParticle(controller, area);
    SetShowDelay({0, 250});
    SetSpeed({11, 11}, {11, 11});
    m_alphaInc = 0.f;  // the twinkle fades itself
    // Read after SetSpeed has filled the range: 11 / 100 gives 0.11, so the tenth step of 1/60 s
    // reaches 1.1 and turns the fade round.
    m_speed = static_cast<float>(m_speedXRange.min) / 100.f;
}

void ZrlTwinkle::ResetParticle() {
    const int y = Signed(Rand(0, static_cast<int>(std::trunc(AreaHeight() / 2.f))));
    const int x = Signed(Rand(0, static_cast<int>(std::trunc(AreaWidth() / 2.f))));
    m_posX = static_cast<float>(x);
    m_posY = static_cast<float>(y);
    SetPos(m_posX, m_posY);
    SetScale(static_cast<float>(Rand(20, 100)) / 100.f);
    SetRotation(static_cast<float>(Rand(0, 360)));
    SetAlpha(0.f);
    m_speed = std::fabs(m_speed);  // brightening first, also after a restart mid-dimming
}

void ZrlTwinkle::UpdateMove(float dt) {
    const float a = Alpha() + m_speed * Frames(dt);
    SetAlpha(a);
    // Turned before OnHide, so a cycle that ends at zero leaves the speed positive.
    if (a >= 1.f || a <= 0.f) m_speed = -m_speed;
    if (a <= 0.f) OnHide();  // ends at once: the opacity is already 0
}

}  // namespace Brisolen::Zarlo
