/*
 * Turns a stored angle into a position on every update, so that one image circles, and drops
 * fading copies of it on the way. InitParticle has to run first, and once: it stores the settings
 * and appends to the pool of trail images that the other methods reuse. OnStart arms the trail
 * timer, UpdateParticle moves, drops and fades, and OnStop hides everything. A trail image counts
 * as in use while its scene object is active.
 */
#include "zarlo/components/particles/ZrlCircularParticle.h"

#include <cmath>

#include "generic/ImageExtensions.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlCircularParticle)

void ZrlCircularParticle::InitParticle(ZrlCircularParticleController*, Platform::ElementRect*, float angle,
                                       float radius, float speed, float shadowInterval, float shadowHideSpeed,
                                       int totalShadow) {
    m_image = Owner()->GetComponent<Platform::Image>();
    m_startAngle = m_angle = angle;
    m_radius = radius;
    m_speed = speed;
    m_shadowInterval = shadowInterval;
    m_shadowHideSpeed = shadowHideSpeed;
    // Clamped because CreateShadow casts it to std::size_t, where -1 would ask for a huge reserve.
    m_totalShadow = totalShadow > 0 ? totalShadow : 0;
    m_originalPos = GetPosByAngle();
    Owner()->SetActive(false);
    CreateShadow();
    GetRect()->SetAnchoredPosition(m_originalPos);
    m_shadowIndex = 0;
    m_timer.reset();
}

Platform::Vector2 ZrlCircularParticle::GetPosByAngle() const {
    return {std::cos(m_angle) * m_radius, std::sin(m_angle) * m_radius};
}

void ZrlCircularParticle::CreateShadow() {
    Platform::SceneObject* parent = Owner()->Parent();
    m_shadows.reserve(static_cast<std::size_t>(m_totalShadow));
    for (int i = 0; i < m_totalShadow; ++i) {
        Platform::SceneObject* copy = Platform::World::Current()->Instantiate(*Owner(), parent, false);
        copy->SetName("particleShadow" + std::to_string(i));
        auto* image = copy->GetComponent<Platform::Image>();
        image->SetCatchesTouches(false);
        image->SetSprite(m_image->GetSprite());
        copy->GetRect()->SetScale({1.f, 1.f, 1.f});
        ResetShadow(image);
        m_shadows.push_back(image);
    }
    // The ring is drawn in front of what was beside it.
    if (parent) parent->GetRect()->SetAsLastSibling();
}

void ZrlCircularParticle::ResetShadow(Platform::Image* shadow) {
    shadow->GetRect()->SetAnchoredPosition({0.f, 0.f});
    ImageExtensions::SetAlpha(shadow, 0.f);
    shadow->Owner()->SetActive(false);
}

void ZrlCircularParticle::ResetParticle() {
    m_angle = m_startAngle;
    GetRect()->SetAnchoredPosition(m_originalPos);
    m_shadowIndex = 0;
    m_timer.reset();
    for (Platform::Image* s : m_shadows) ResetShadow(s);
}

void ZrlCircularParticle::OnStart() {
    ResetParticle();
    m_isAnimating = true;
    Owner()->SetActive(true);
    ImageExtensions::SetAlpha(m_image, 1.f);
    // Without trail images the timer stays empty, which keeps UpdateParticle from indexing an
    // empty m_shadows and taking a remainder by 0.
    if (m_totalShadow > 0) m_timer.emplace(m_shadowInterval);
}

void ZrlCircularParticle::OnStop() {
    m_isAnimating = false;
    Owner()->SetActive(false);
    ImageExtensions::SetAlpha(m_image, 0.f);
    m_timer.reset();
    for (Platform::Image* s : m_shadows) ResetShadow(s);
}

void ZrlCircularParticle::UpdateParticle(float dt) {
    if (!m_isAnimating) return;
    m_angle += m_speed * dt;
    GetRect()->SetAnchoredPosition(GetPosByAngle());
    if (m_timer && !m_timer->UpdateTimer(dt)) {
        // Starts a full interval again: time past the end is not carried over, and one update
        // drops at most one image.
        m_timer.emplace(m_shadowInterval);
        Platform::Image* shadow = m_shadows[static_cast<std::size_t>(m_shadowIndex)];
        // A trail image still fading is skipped: the trail waits for the next interval.
        if (!shadow->Owner()->Active()) {
            shadow->Owner()->SetActive(true);
            ImageExtensions::SetAlpha(shadow, 1.f);
            shadow->GetRect()->SetWorldPosition(GetRect()->WorldPosition());
            // Moves on only after a drop. With 3 images, interval 0.3 s and fade 1 per second,
            // drops come at about 0.3, 0.6 and 0.9 s; at 1.2 s image 0 still has about 0.1
            // opacity, so it is tried again at 1.5 s.
            m_shadowIndex = (m_shadowIndex + 1) % m_totalShadow;
        }
    }
    // Comes after the drop, so a new image loses one step at once: at 1 per second and dt 0.02 it
    // starts at 0.98.
    UpdateShadow(dt);
}

void ZrlCircularParticle::UpdateShadow(float dt) {
    for (Platform::Image* s : m_shadows) {
        if (!s->Owner()->Active()) continue;
        const float a = ImageExtensions::Alpha(s) - m_shadowHideSpeed * dt;
        // An image at exactly 0 stays in use until the next step takes it below.
        if (a < 0.f) ResetShadow(s);
        else ImageExtensions::SetAlpha(s, a);
    }
}

}  // namespace Brisolen::Zarlo
