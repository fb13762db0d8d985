#pragma once
// Dust motes: appear anywhere in the area, fade in (4 per second), drift sideways and sink,
// slowing as they go and then rising again, and fade out after exactly 1, 2 or 3 seconds.
#include "zarlo/components/particles/ZrlParticle.h"

namespace Brisolen::Zarlo {

class ZrlDust final : public ZrlParticle {
    BRISOLEN_COMPONENT(ZrlDust)
public:
    void InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) override;
    void ResetParticle() override;
    void OnShow() override;
    void UpdateMove(float dt) override;

private:
    float m_speedDistance = 0.f;  // added to the vertical speed per 1/60 s
};

}  // namespace Brisolen::Zarlo
