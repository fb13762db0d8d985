#pragma once
// The life of one particle, shared by the seven kinds: a random delay (hidden), a show (fade
// in at m_alphaInc per second), moving in the kind's way until its life is over, a fade out,
// then either a new cycle (the controller loops) or done. A kind sets its default delay and
// speed ranges at InitParticle and its start values at ResetParticle, and moves in UpdateMove.
// It sits on the particle's own scene object; the controller drives it.
//
// Random draws: Rand(a, b) is a whole number in [a, b) (a when b <= a); Signed(v) negates v
// with probability one half. Motions that the kinds add "per frame" are applied per 1/60 s of
// frame time (exactly once a frame at 60 frames a second).
#include <cmath>
#include <optional>

#include "generic/Random.h"
#include "generic/Timer.h"
#include "platform/Component.h"
#include "zarlo/components/particles/IParticle.h"
#include "zarlo/components/particles/ZrlParticleController.h"

namespace Brisolen::Zarlo {

class ZrlParticle : public Platform::Component, public IParticle {
public:
    using Range = ZrlParticleController::ParticleRangeCustomization;

    void InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) override;
    // The delay or life timer, then the fade in, the fade out and the motion, in that order.
    void UpdateParticle(float dt) override;
    virtual void UpdateMove(float /*dt*/) {}
    virtual void UpdateShow(float dt);
    virtual void UpdateHide(float dt);
    virtual void UpdateTimer(float dt);
    void OnHide() override;
    // Back to waiting (hidden, not moving) with a new delay of random [m_showDelay) / 100 s.
    void OnInitTimerShow() override;
    void OnShow() override;
    // The particle's cycle is over: hidden, counted by the controller.
    virtual void OnDone();
    void ResetParticle() override {}

    bool IsPlaying() const { return m_isPlaying; }
    bool IsShowing() const { return m_isShowing; }
    bool IsHiding() const { return m_isHiding; }
    // The running delay or life timer, or none.
    const Chrono::Timer* CurrentTimer() const { return m_timer ? &*m_timer : nullptr; }
    Range ShowDelay() const { return m_showDelay; }
    Range SpeedXRange() const { return m_speedXRange; }
    Range SpeedYRange() const { return m_speedYRange; }
    float SpeedX() const { return m_speedX; }
    float SpeedY() const { return m_speedY; }
    float Alpha() const;

    // 1 at 60 frames a second: how many 1/60 s steps dt seconds make.
    static float Frames(float dt) { return dt * 60.f; }

protected:
    // The controller's delay range unless both its values are 0, else defaultRange.
    void SetShowDelay(Range defaultRange);
    // The same for each speed range on its own.
    void SetSpeed(Range defaultRangeSpeedX, Range defaultRangeSpeedY);

    int Rand(int min, int max) { return m_rand.Next(min, max); }
    int Rand(Range r) { return m_rand.Next(r.min, r.max); }
    int Signed(int v) { return m_rand.Next(1, 3) == 1 ? -v : v; }
    // Nearest whole number, halves to even.
    static int Near(float v) { return static_cast<int>(std::nearbyint(v)); }
    float AreaWidth() const;
    float AreaHeight() const;
    float X() const;
    float Y() const;
    void SetPos(float x, float y);
    void SetX(float x);
    void SetY(float y);
    void SetScale(float s);
    void SetRotation(float degrees);
    void AddRotation(float degrees);
    void SetAlpha(float a);
    void SetShown(bool shown);

    // Confetti and leaves: a sideways target random [300, 600) away (either way) and a speed
    // random [first range) towards it.
    void NewSidewaysTarget(float& targetX);
    // Confetti and leaves: falls at m_speedY, turns at m_speedR, drifts towards targetX; one
    // that reaches it mid-step is placed on it and turns to a new one.
    void FallAndDrift(float dt, float& targetX);

    Platform::ElementRect* m_area = nullptr;
    Platform::ElementRect* m_rect = nullptr;  // the particle's own
    Platform::Image* m_image = nullptr;
    Random m_rand{0};
    std::optional<Chrono::Timer> m_timer;  // delay while waiting, life while living
    ZrlParticleController* m_controller = nullptr;
    bool m_isPlaying = false;
    bool m_isShowing = false;
    bool m_isHiding = false;
    float m_speedX = 0.f;    // units per second
    float m_speedY = 0.f;    // units per second
    float m_speedR = 0.f;    // degrees per second
    float m_alphaInc = 0.f;  // opacity per second while fading in or out
    Range m_showDelay;       // the ranges in force
    Range m_speedXRange;
    Range m_speedYRange;
};

}  // namespace Brisolen::Zarlo
