#pragma once
// Confetti: pieces start above the area's top edge, fall, spin and drift from side to side
// towards targets 300 to 600 units away, appear at once and fade out (1 per second) once they
// are 30 units below the area. No life timer.
#include "zarlo/components/particles/ZrlParticle.h"

namespace Brisolen::Zarlo {

class ZrlConfetti final : public ZrlParticle {
    BRISOLEN_COMPONENT(ZrlConfetti)
public:
    void InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) override;
    void ResetParticle() override;
    void OnShow() override;
    void UpdateMove(float dt) override;

    float TargetX() const { return m_targetX; }

private:
    float m_targetX = 0.f;
};

}  // namespace Brisolen::Zarlo
