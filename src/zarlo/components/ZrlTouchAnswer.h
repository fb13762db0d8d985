#pragma once
// The answer every touchable thing gives the moment a finger lands on it, before any drag or
// tap is recognised: it lifts a little (its scale grows by m_lift over m_liftTime) with the
// press sound, and settles back with the release sound when the finger leaves, wherever the
// thing has been carried by then. Put it beside a ZrlDraggable (whose own drag sounds it
// replaces) or on anything a child may poke.
#include "audio/SfxData.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Audio {
class SfxManager;
}

namespace Brisolen::Zarlo {

class ZrlTouchAnswer final : public ZrlComponentActive, public IUpdateableComponent, public ISettlingComponent {
    BRISOLEN_COMPONENT(ZrlTouchAnswer)
public:
    Audio::SfxData m_pressSfx;
    Audio::SfxData m_releaseSfx;
    float m_lift = 0.12f;
    float m_liftTime = 0.08f;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void UpdateComponent(float dt) override;
    // Back at the resting scale at once.
    bool Settle() override;

    bool IsPressed() const { return m_pressed; }

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_pressSfx", m_pressSfx, "played the moment a finger lands on the thing; an empty name plays nothing");
        v("m_releaseSfx", m_releaseSfx,
          "played when the finger lifts, after a tap or a drag; an empty name plays nothing");
        v("m_lift", m_lift, "how much the thing grows while pressed, as a share of its size (0.12: 12 %; 0: no lift)");
        v("m_liftTime", m_liftTime, "seconds the lift takes, and the settling back");
    }

private:
    void OnPress();
    void OnRelease();
    // Scales the thing from the lift it has to `amount` of the full lift.
    void SetAmount(float amount);

    Audio::SfxManager* m_sfxManager = nullptr;
    bool m_pressed = false;
    float m_amount = 0.f;  // 0 resting .. 1 fully lifted
};

}  // namespace Brisolen::Zarlo
