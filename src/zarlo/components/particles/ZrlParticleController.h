#pragma once
// Plays a particle effect of one kind (confetti, dust, splash, spread, twinkle, fallen leaf,
// fireflies) on its own scene object: the particles are made once from a template image at
// room start and reused by every cycle. A start event shows the object and lets every particle
// wait a random delay, appear, move in its kind's way and fade; without looping each particle
// then stops, and when the last has, "PARTICLE DONE" is logged and the object hidden again.
// Looping particles start over until a stop event, after which they finish and stop. Whether a
// looping effect runs is kept in the owner's record (SaveKeys::ParticlesOn + component id), so
// it runs again after a reload when its object is saveable.
// Particle positions are anchored positions inside the controller's element rect, canvas
// units, y up; m_area's size bounds where they appear.
#include <vector>

#include "generic/Random.h"
#include "platform/Math.h"
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlParticle;

class ZrlParticleController final : public ZrlComponentActive, public IUpdateableComponent, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlParticleController)
public:
    // Stored in scene files by number.
    enum class ParticleType {
        Confetti = 0,
        Dust = 1,
        Splash = 2,
        Spread = 3,
        Twinkle = 4,
        FallenLeaf = 5,
        FireFlies = 6,
        Circular = 7,  // played by ZrlCircularParticleController, not by this one
    };

    // A whole-number range [min, max) of a kind's delay or speed; (0, 0) keeps the kind's own.
    struct ParticleRangeCustomization {
        int min = 0;
        int max = 0;

        ParticleRangeCustomization() = default;
        ParticleRangeCustomization(int minRange, int maxRange) : min(minRange), max(maxRange) {}
        bool IsUnset() const { return min == 0 && max == 0; }

        template <class V>
        void Fields(V& v) {
            v("min", min, "lowest whole number drawn");
            v("max", max, "drawn numbers stay below it");
        }
    };

    // Re-picks every particle's sprite from indexes m_limitStart to m_limitEnd, both included.
    struct LimitSpriteSelectionEv : BaseReceiverEv {
        int m_limitStart = 0;
        int m_limitEnd = 0;

        template <class V>
        void Fields(V& v) {
            BaseReceiverEv::Fields(v);
            v("m_limitStart", m_limitStart, "first sprite index of the range");
            v("m_limitEnd", m_limitEnd, "last sprite index of the range, included");
        }
    };

    ParticleType m_type = ParticleType::Confetti;
    std::vector<Platform::Sprite*> m_sprites;
    std::vector<Platform::Color> m_colors;
    Platform::SceneObject* m_template = nullptr;
    BaseReceiverEv m_onStartParticleEv;
    BaseReceiverEv m_onStopParticleEv;
    std::vector<LimitSpriteSelectionEv> m_limitSpriteSelectionEvs;
    Platform::ElementRect* m_area = nullptr;
    bool m_isLoop = false;
    int m_total = 0;
    float m_nativeSizeRatio = 0.f;
    ParticleRangeCustomization m_showDelay;
    ParticleRangeCustomization m_speedXRange;
    ParticleRangeCustomization m_speedYRange;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // When active and playing, advances every particle in creation order.
    void UpdateComponent(float dt) override;

    // A looping effect that was running when the room was saved starts again, without events.
    void OnLoaded() override;
    // Shows the object and starts a cycle on every particle (also when one is running).
    void OnParticleStart();
    // Counts one particle's end of cycle; the last one ends the cycle.
    void OnParticleStop();
    const std::vector<ZrlParticle*>& GetParticles() const { return m_particles; }

    bool IsAnimated() const { return m_isAnimated; }
    bool IsLooping() const { return m_isLoop; }
    int TotalDone() const { return m_totalDone; }

    void CheckData(std::vector<DataProblem>& out) const override;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_type", m_type, "the kind of particle: Confetti, Dust, Splash, Spread, Twinkle, FallenLeaf or FireFlies");
        v("m_sprites", m_sprites, "sprites picked at random for the particles");
        v("m_colors", m_colors, "optional tint per sprite index; white leaves the template's colour");
        v("m_template", m_template, "the particle image; one in the scene becomes particle 0, a prefab is copied");
        v("m_onStartParticleEv", m_onStartParticleEv, "starts a cycle (again, when one is running)");
        v("m_onStopParticleEv", m_onStopParticleEv, "looping particles finish their cycle and stop");
        v("m_limitSpriteSelectionEvs", m_limitSpriteSelectionEvs,
          "re-picks every particle's sprite from m_limitStart to m_limitEnd, both included");
        v("m_area", m_area, "the element whose size bounds the particles; unset: the controller's own");
        v("m_isLoop", m_isLoop, "particles start over after they fade, until the stop event");
        v("m_total", m_total, "number of particles, made once at room start");
        v("m_nativeSizeRatio", m_nativeSizeRatio, "above 0: particle size is the sprite's natural size times this");
        v("m_showDelay", m_showDelay, "delay range in hundredths of a second; 0, 0 keeps the kind's own");
        v("m_speedXRange", m_speedXRange,
          "the kind's first speed range (units a second, or hundredths of a second of flight); 0, 0 keeps its own");
        v("m_speedYRange", m_speedYRange, "the kind's second speed range in units a second; 0, 0 keeps its own");
    }

private:
    void ParticlesDone();
    // Writes whether the looping effect runs into the owner's record.
    void KeepRunning(bool running);
    // The particle component of m_type added to obj (or the one of that kind already there).
    ZrlParticle* AddParticleScript(Platform::SceneObject* obj);
    void SetImage(int min, int max);

    int m_totalDone = 0;                    // particles finished in the current cycle
    std::vector<ZrlParticle*> m_particles;  // in creation order
    Random m_rand{0};
    bool m_isAnimated = false;
    bool m_isRestartLoop = false;        // the designer's m_isLoop, restored at every start
    int m_totalColor = -1;               // number of colours, -1 without any
    Platform::Image* m_image = nullptr;  // the particle image being set up
};

const Platform::EnumInfo& EnumInfoOf(ZrlParticleController::ParticleType);

}  // namespace Brisolen::Zarlo
