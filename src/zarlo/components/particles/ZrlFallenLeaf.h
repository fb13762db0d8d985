#pragma once
// Fallen leaves: start at the area's top edge, fall, spin and drift like confetti, come to rest
// on the area's bottom edge for 1.00 to 1.99 seconds, then fade out (1 per second).
#include <optional>

#include "zarlo/components/particles/ZrlParticle.h"

namespace Brisolen::Zarlo {

class ZrlFallenLeaf final : public ZrlParticle {
    BRISOLEN_COMPONENT(ZrlFallenLeaf)
public:
    void InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) override;
    void ResetParticle() override;
    void OnShow() override;
    void UpdateMove(float dt) override;

    bool OnGround() const { return m_onGround; }

private:
    float m_targetX = 0.f;
    std::optional<Chrono::Timer> m_onGroundTimer;  // the rest before the fade
    bool m_onGround = false;
};

}  // namespace Brisolen::Zarlo
