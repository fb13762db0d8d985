/*
 * Spaces particles evenly on a circle at room start, then passes start, stop and update calls on
 * to them. InitComponent fills in defaults, makes the particles and leaves the scene object
 * hidden. OnReceiveEvent turns matching events into OnParticleStart and OnParticleStop, which
 * switch the object and m_isAnimated together; UpdateComponent turns the ring only while that flag
 * is set.
 */
#include "zarlo/components/particles/ZrlCircularParticleController.h"

#include <cmath>
#include <numbers>

#include "generic/MathExtensions.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/components/particles/ParticleSetup.h"
#include "zarlo/components/particles/ZrlCircularParticle.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlCircularParticleController)

namespace {

bool AboutZero(float v) { return std::fabs(v) < 1e-6f; }

}  // namespace

void ZrlCircularParticleController::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_rand = MathExtensions::GetRandom();
    if (!m_area) m_area = GetRect();
    // Has to be settled before InitParticle, since each particle keeps its own copy of the value.
    // A negative speed is kept and turns the ring the other way.
    if (AboutZero(m_speed)) m_speed = 3.f;
    if (AboutZero(m_shadowHideSpeed)) m_shadowHideSpeed = 1.f;
    m_isUsingShadowEffect = m_shadowInterval > 0.f && m_shadowTotal > 0;
    // With interval 0 and 5 images there is no trail: passing 0 on makes the particles create no
    // images and arm no timer.
    if (!m_isUsingShadowEffect) m_shadowTotal = 0;
    m_totalColor = m_colors.empty() ? -1 : static_cast<int>(m_colors.size());
    Platform::SceneObject* own = OwnerObject();
    LogDataProblems(*this, *this);
    if (ParticleSetup::CanMake(m_sprites, m_template, m_total)) {
        const float radius = m_area->RectSize().x / 2.f;
        const int count = static_cast<int>(m_sprites.size());
        m_particles.reserve(static_cast<std::size_t>(m_total));
        const std::vector<Platform::SceneObject*> objects = ParticleSetup::MakeObjects(m_template, own, m_total);
        for (int i = 0; i < m_total; ++i) {
            Platform::SceneObject* obj = objects[static_cast<std::size_t>(i)];
            auto* particle = obj->GetComponent<ZrlCircularParticle>();
            if (!particle) particle = obj->AddComponent<ZrlCircularParticle>();
            m_image = obj->GetComponent<Platform::Image>();
            ParticleSetup::SetImage(m_image, m_sprites, m_colors, m_nativeSizeRatio, m_rand, 0, count);
            // Divided by the count, not the count less one, so the last particle does not land on
            // the first: 4 particles stand at 0, 90, 180 and 270 degrees. CanMake has ruled out a
            // count of 0.
            const float angle = static_cast<float>(i) * 2.f * std::numbers::pi_v<float> / static_cast<float>(m_total);
            particle->InitParticle(this, m_area, angle, radius, m_speed, m_shadowInterval, m_shadowHideSpeed,
                                   m_shadowTotal);
            m_particles.push_back(particle);
        }
    }
    own->SetActive(false);
}

bool ZrlCircularParticleController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (m_onStartParticleEv.Matches(ev, scope, false)) {
        OnParticleStart();
        return true;
    }
    if (m_onStopParticleEv.Matches(ev, scope, false)) {
        OnParticleStop();
        return true;
    }
    return false;
}

void ZrlCircularParticleController::OnParticleStart() {
    if (m_particles.empty()) return;  // reported at room start
    OwnerObject()->SetActive(true);
    m_isAnimated = true;
    // Each particle goes back to its start angle, so a start event while the ring turns restarts
    // it with the spacing intact.
    for (ZrlCircularParticle* p : m_particles) p->OnStart();
}

void ZrlCircularParticleController::OnParticleStop() {
    OwnerObject()->SetActive(false);
    m_isAnimated = false;
    for (ZrlCircularParticle* p : m_particles) p->OnStop();
    Platform::Log::Info("PARTICLE DONE");
}

void ZrlCircularParticleController::UpdateComponent(float dt) {
    // While IsActive() is false the ring freezes, and it later goes on from the same angles, as
    // nothing is reset.
    if (!IsActive() || !m_isAnimated) return;
    for (ZrlCircularParticle* p : m_particles) p->UpdateParticle(dt);
}

}  // namespace Brisolen::Zarlo
