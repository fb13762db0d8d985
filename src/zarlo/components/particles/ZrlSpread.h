#pragma once
// Spread: pieces fly outwards in straight lines from the controller's centre to a random point
// beyond the area's edges, fading in quickly (20 per second), and fade out when they arrive.
#include <memory>
#include <vector>

#include "zarlo/components/particles/ZrlParticle.h"

namespace Brisolen::Tween {
class CTweenMove;
class ITween;
}  // namespace Brisolen::Tween

namespace Brisolen::Zarlo {

class ZrlSpread final : public ZrlParticle {
    BRISOLEN_COMPONENT(ZrlSpread)
public:
    ZrlSpread();
    ~ZrlSpread() override;

    void InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) override;
    void ResetParticle() override;
    void UpdateMove(float dt) override;
    void OnDone() override;

    Platform::Vector2 Target() const { return {m_targetX, m_targetY}; }

private:
    // Made once and played again at every reset.
    std::unique_ptr<Tween::CTweenMove> m_tweenMove;
    float m_targetX = 0.f;
    float m_targetY = 0.f;
    std::vector<Tween::ITween*> m_tweens;  // the tweens of the current cycle
};

}  // namespace Brisolen::Zarlo
