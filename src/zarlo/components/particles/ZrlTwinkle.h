#pragma once
// Twinkles: appear at a random place in the area, brighten to full and dim back once per
// cycle by m_speed per 1/60 s, then end.
#include "zarlo/components/particles/ZrlParticle.h"

namespace Brisolen::Zarlo {

class ZrlTwinkle final : public ZrlParticle {
    BRISOLEN_COMPONENT(ZrlTwinkle)
public:
    void InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) override;
    void ResetParticle() override;
    void UpdateMove(float dt) override;

    float Speed() const { return m_speed; }

private:
    float m_posX = 0.f;
    float m_posY = 0.f;
    float m_speed = 0.f;  // opacity per 1/60 s: the first speed range's min / 100
};

}  // namespace Brisolen::Zarlo
