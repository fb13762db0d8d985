#pragma once
// Makes a thing fall when the child lets go of it in mid-air: it speeds up step by step until
// one of the room's groundables catches its ground area, bounces back up at a third of its
// speed when it came down fast, is pushed up when it landed too low (or too high) on the
// screen, and slides back inside the screen's width before it counts as settled. The ground
// controller drives it.
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/controllers/ColliderData.h"
#include "zarlo/controllers/IGravityable.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlGravityable final : public ZrlComponentBase, public IGravityable, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlGravityable)
public:
    // Speeds in canvas units per second, positive downwards; distances in canvas units.
    static constexpr float m_initialSpeed = 120.f;          // at the start of every fall
    static constexpr float m_gravitySpeed = 60.f;           // added per 1/60 s of falling
    static constexpr float m_minSpeedToBounce = 900.f;      // landing speed from which it bounces
    static constexpr float m_minDistanceFromBottom = 10.f;  // kept between its bottom and the screen's
    static constexpr float m_minSpeedToPushUp = 500.f;      // least upward speed of a push-up
    static constexpr float m_backSpeed = 350.f;             // sideways speed back onto the screen
    static constexpr float kPushUpFactor = 7.f;             // push-up speed per unit of distance to rest
    static constexpr float kBounceDivider = 3.f;            // bounce speed = landing speed / this

    bool m_useOtherArea = false;
    RuntimeColliderData m_otherArea;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void CheckData(std::vector<DataProblem>& out) const override;

    Platform::ElementRect* GroundedArea() const override;
    Platform::Rect GroundBound() const override;
    bool ShouldFall() const override { return m_shouldFall; }
    void SetShouldFall(bool fall) override;
    bool BeganLanded() const override { return m_beganLanded; }
    void SetBeganLanded(bool landed) override;
    void OnFalling(float dt) override;
    bool HasGrounded(float dt) override;

    float Speed() const { return m_speed; }
    bool IsBouncing() const { return m_shouldBounce; }

    // How many 1/60 s steps a frame of dt seconds is worth; a frame within a thousandth of
    // 1/60 s counts as exactly one, so fixed-step runs repeat the per-step figures exactly.
    static float FrameSteps(float dt);

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_useOtherArea", m_useOtherArea,
          "true: the part that must touch the ground is generated from m_otherArea; false: the whole object");
        v("m_otherArea", m_otherArea,
          "recipe of the generated ground part (reference, parent, id, size factor, anchor)");
    }

private:
    Platform::ElementRect* m_groundArea = nullptr;  // the part that must touch the ground
    bool m_shouldFall = false;
    bool m_beganLanded = false;
    bool m_shouldBounce = false;  // a bounce or push-up is in progress
    float m_speed = m_initialSpeed;
    float m_posY = 0.f;  // the height at which the current bounce ends
};

}  // namespace Brisolen::Zarlo
