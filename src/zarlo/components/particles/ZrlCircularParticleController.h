#pragma once
// A ring of sprites circling the centre of its own scene object, spaced evenly at half m_area's
// width, with an optional fading trail. A start event shows the ring and sets it turning; it
// turns until a stop event hides it again ("PARTICLE DONE" is logged then).
#include <vector>

#include "generic/Random.h"
#include "platform/Math.h"
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/components/particles/ParticleSetup.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlCircularParticle;

class ZrlCircularParticleController final : public ZrlComponentActive, public IUpdateableComponent, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlCircularParticleController)
public:
    std::vector<Platform::Sprite*> m_sprites;
    std::vector<Platform::Color> m_colors;
    Platform::SceneObject* m_template = nullptr;
    BaseReceiverEv m_onStartParticleEv;
    BaseReceiverEv m_onStopParticleEv;
    Platform::ElementRect* m_area = nullptr;
    int m_total = 0;
    float m_nativeSizeRatio = 0.f;
    float m_speed = 0.f;
    float m_shadowInterval = 0.f;
    int m_shadowTotal = 0;
    float m_shadowHideSpeed = 0.f;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    void OnParticleStart();
    void OnParticleStop();
    const std::vector<ZrlCircularParticle*>& GetParticles() const { return m_particles; }
    bool IsAnimated() const { return m_isAnimated; }
    bool IsUsingShadowEffect() const { return m_isUsingShadowEffect; }

    void CheckData(std::vector<DataProblem>& out) const override {
        ParticleSetup::CheckData(m_sprites, m_template, m_total, out);
    }

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_sprites", m_sprites, "sprites picked at random for the particles");
        v("m_colors", m_colors, "optional tint per sprite index; white leaves the template's colour");
        v("m_template", m_template, "the particle image; one in the scene becomes particle 0, a prefab is copied");
        v("m_onStartParticleEv", m_onStartParticleEv, "shows the ring and sets it turning");
        v("m_onStopParticleEv", m_onStopParticleEv, "hides the ring");
        v("m_area", m_area, "half its width is the ring's radius; unset: the controller's own element");
        v("m_total", m_total, "number of particles, evenly spaced round the ring");
        v("m_nativeSizeRatio", m_nativeSizeRatio, "above 0: particle size is the sprite's natural size times this");
        v("m_speed", m_speed, "radians a second; 0 means 3");
        v("m_shadowInterval", m_shadowInterval, "seconds between trail images; 0 or less: no trail");
        v("m_shadowTotal", m_shadowTotal, "trail images per particle");
        v("m_shadowHideSpeed", m_shadowHideSpeed, "trail opacity lost a second; 0 means 1");
    }

private:
    std::vector<ZrlCircularParticle*> m_particles;  // in creation order
    Random m_rand{0};
    bool m_isAnimated = false;
    bool m_isUsingShadowEffect = false;
    int m_totalColor = -1;               // number of colours, -1 without any
    Platform::Image* m_image = nullptr;  // the particle image being set up
};

}  // namespace Brisolen::Zarlo
