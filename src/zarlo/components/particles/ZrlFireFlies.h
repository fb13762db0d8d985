#pragma once
// Fireflies: wander in a straight line between two random points of the area over 16 to 20
// seconds, fade in (1 per second), flicker between dim and bright every few seconds, and after
// 8 to 12 seconds fade out over half a second.
#include <memory>
#include <optional>
#include <vector>

#include "zarlo/components/particles/ZrlParticle.h"

namespace Brisolen::Tween {
class CTweenFade;
class CTweenMove;
class ITween;
}  // namespace Brisolen::Tween

namespace Brisolen::Zarlo {

class ZrlFireFlies final : public ZrlParticle {
    BRISOLEN_COMPONENT(ZrlFireFlies)
public:
    ZrlFireFlies();
    ~ZrlFireFlies() override;

    void InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) override;
    void ResetParticle() override;
    void OnShow() override;
    void UpdateMove(float dt) override;
    void OnDone() override;

    bool IsBright() const { return m_isBright; }

private:
    // Fades to alpha over duration seconds; the last fade of a life ends it.
    void PlayFade(float alpha, float duration, bool isLast);
    void OnFadeEnd();
    void StopTweens();

    // Both made once and played again as the cycles need them.
    std::unique_ptr<Tween::CTweenMove> m_tweenMove;
    std::unique_ptr<Tween::CTweenFade> m_tweenFade;
    bool m_isFading = false;    // m_tweenFade is playing
    bool m_isLastFade = false;  // the fade playing is the one that ends the life
    float m_targetX = 0.f;
    float m_targetY = 0.f;
    std::optional<Chrono::Timer> m_fadehideTimer;   // life until the last fade
    std::optional<Chrono::Timer> m_fadeStateTimer;  // until the next flicker
    bool m_isBright = false;
    std::vector<Tween::ITween*> m_tweens;  // the tweens of the current cycle
};

}  // namespace Brisolen::Zarlo
