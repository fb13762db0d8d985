#pragma once
// Splash drops: burst upwards from the controller's centre, spin, fall back under their own
// gravity and fade out after exactly 1 second.
#include "zarlo/components/particles/ZrlParticle.h"

namespace Brisolen::Zarlo {

class ZrlSplash final : public ZrlParticle {
    BRISOLEN_COMPONENT(ZrlSplash)
public:
    void InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) override;
    void ResetParticle() override;
    void OnShow() override;
    void UpdateMove(float dt) override;

private:
    float m_gravity = 0.f;  // taken from the upward speed per 1/60 s
};

}  // namespace Brisolen::Zarlo
