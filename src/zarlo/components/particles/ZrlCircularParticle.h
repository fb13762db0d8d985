#pragma once
// One sprite of a ring: circles its controller's centre at a fixed radius and, with a trail,
// leaves a fading copy of itself behind at every trail interval. The trail images are made
// once, beside the particle, and reused in turn; one that has not faded out when its turn
// comes again is skipped until the next interval.
#include <optional>
#include <vector>

#include "generic/Timer.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace Brisolen::Zarlo {

class ZrlCircularParticleController;

class ZrlCircularParticle final : public Platform::Component {
    BRISOLEN_COMPONENT(ZrlCircularParticle)
public:
    // angle in radians from the x axis, radius in canvas units, speed in radians per second,
    // shadowInterval seconds between trail images, shadowHideSpeed trail opacity lost per
    // second, totalShadow trail images (0: no trail). controller and area are not used.
    void InitParticle(ZrlCircularParticleController* controller, Platform::ElementRect* area, float angle, float radius,
                      float speed, float shadowInterval, float shadowHideSpeed, int totalShadow);
    void UpdateParticle(float dt);
    // Back to the start angle and home position, the trail hidden and starting over.
    void ResetParticle();
    void OnStart();
    void OnStop();

    const std::vector<Platform::Image*>& Shadows() const { return m_shadows; }
    int ShadowIndex() const { return m_shadowIndex; }
    bool IsAnimating() const { return m_isAnimating; }

private:
    Platform::Vector2 GetPosByAngle() const;
    void UpdateShadow(float dt);
    void CreateShadow();
    void ResetShadow(Platform::Image* shadow);

    Platform::Image* m_image = nullptr;
    Platform::Vector2 m_originalPos;  // the home position, at the start angle
    float m_startAngle = 0.f;         // radians
    float m_angle = 0.f;              // radians
    float m_radius = 0.f;
    float m_speed = 0.f;            // radians per second
    float m_shadowInterval = 0.f;   // seconds
    float m_shadowHideSpeed = 0.f;  // opacity per second
    bool m_isAnimating = false;
    int m_totalShadow = 0;
    int m_shadowIndex = 0;  // the trail image whose turn is next
    std::vector<Platform::Image*> m_shadows;
    std::optional<Chrono::Timer> m_timer;  // until the next trail image
};

}  // namespace Brisolen::Zarlo
