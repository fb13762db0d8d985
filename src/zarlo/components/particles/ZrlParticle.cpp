/*
 * Implements the shared particle life as a small state machine over m_timer and the playing,
 * showing and hiding flags. OnInitTimerShow arms the delay, its end calls OnShow, and OnHide later
 * starts the fade whose end either loops back or reports to the controller through OnDone. Kinds
 * hook in through the virtual calls, and position and opacity are kept in the element rect and the
 * image, not in members.
 */
#include "zarlo/components/particles/ZrlParticle.h"

#include "generic/ImageExtensions.h"
#include "generic/MathExtensions.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"

namespace Brisolen::Zarlo {

void ZrlParticle::InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) {
    m_controller = controller;
    m_area = area;
    m_rect = GetRect();
    m_image = Owner()->GetComponent<Platform::Image>();
    m_rand = MathExtensions::GetRandom();
    m_speedX = m_speedY = m_speedR = 0.f;
    m_isPlaying = m_isShowing = m_isHiding = false;
    SetShown(false);
    // Last, because a kind's reset may place the particle and draw numbers, which needs m_rect,
    // m_area and m_rand.
    ResetParticle();
}

void ZrlParticle::SetShowDelay(Range defaultRange) {
    const Range own = m_controller ? m_controller->m_showDelay : Range();
    m_showDelay = own.IsUnset() ? defaultRange : own;
}

void ZrlParticle::SetSpeed(Range defaultRangeSpeedX, Range defaultRangeSpeedY) {
    // The ranges are copied, so a later change to the controller's fields has no effect until this
    // runs again.
    const Range x = m_controller ? m_controller->m_speedXRange : Range();
    const Range y = m_controller ? m_controller->m_speedYRange : Range();
    m_speedXRange = x.IsUnset() ? defaultRangeSpeedX : x;
    m_speedYRange = y.IsUnset() ? defaultRangeSpeedY : y;
}

void ZrlParticle::UpdateParticle(float dt) {
    // The flags are tested one after another, so a delay that ends starts its fade in within the
    // same frame, and a fade out that ends clears m_isPlaying before UpdateMove could shift the
    // freshly reset particle.
    if (m_timer) UpdateTimer(dt);
    if (m_isShowing) UpdateShow(dt);
    if (m_isHiding) UpdateHide(dt);
    if (m_isPlaying) UpdateMove(dt);
}

void ZrlParticle::UpdateTimer(float dt) {
    if (m_timer->UpdateTimer(dt)) return;
    // Cleared before the calls below, so that a life timer set by an OnShow override is not wiped.
    m_timer.reset();
    if (m_isPlaying) OnHide();  // the life time is over
    else OnShow();              // the delay is over
}

void ZrlParticle::OnShow() {
    SetShown(true);
    m_isPlaying = true;
    m_isShowing = true;
}

void ZrlParticle::UpdateShow(float dt) {
    float a = Alpha() + m_alphaInc * dt;
    if (a >= 1.f) {
        a = 1.f;
        m_isShowing = false;
    }
    SetAlpha(a);
}

void ZrlParticle::OnHide() {
    // The fade out takes over from an unfinished fade in (both at once would cancel out).
    m_isShowing = false;
    m_isHiding = true;
}

void ZrlParticle::UpdateHide(float dt) {
    const float a = Alpha() - m_alphaInc * dt;
    if (a > 0.f) {
        SetAlpha(a);
        return;
    }
    SetAlpha(0.f);
    m_isHiding = false;
    m_isPlaying = false;
    // Looping is asked only here, at the end of the fade, so a stop request lets the current cycle
    // finish.
    if (m_controller && m_controller->IsLooping()) OnInitTimerShow();
    else OnDone();
}

void ZrlParticle::OnInitTimerShow() {
    // The reset comes before the opacity is cleared, so whatever opacity a kind sets there, the
    // wait is invisible. A looping particle's object stays active meanwhile.
    ResetParticle();
    SetAlpha(0.f);
    // A restart during a cycle sends a moving particle back to waiting too.
    m_isPlaying = m_isShowing = m_isHiding = false;
    m_timer.emplace(static_cast<float>(Rand(m_showDelay)) / 100.f);
}

void ZrlParticle::OnDone() {
    SetShown(false);
    m_isPlaying = false;
    m_timer.reset();
    if (m_controller) m_controller->OnParticleStop();
}

// Without an image this reads 0, so a fade out ends at its first step.
float ZrlParticle::Alpha() const { return m_image ? ImageExtensions::Alpha(m_image) : 0.f; }

float ZrlParticle::AreaWidth() const { return m_area ? m_area->RectSize().x : 0.f; }
float ZrlParticle::AreaHeight() const { return m_area ? m_area->RectSize().y : 0.f; }
float ZrlParticle::X() const { return m_rect->AnchoredPosition().x; }
float ZrlParticle::Y() const { return m_rect->AnchoredPosition().y; }
void ZrlParticle::SetPos(float x, float y) { m_rect->SetAnchoredPosition({x, y}); }
void ZrlParticle::SetX(float x) { SetPos(x, Y()); }
void ZrlParticle::SetY(float y) { SetPos(X(), y); }
void ZrlParticle::SetScale(float s) { m_rect->SetScale({s, s, 1.f}); }

void ZrlParticle::SetRotation(float degrees) {
    Platform::Vector3 r = m_rect->Rotation();
    r.z = degrees;
    m_rect->SetRotation(r);
}

void ZrlParticle::AddRotation(float degrees) { SetRotation(m_rect->Rotation().z + degrees); }

void ZrlParticle::SetAlpha(float a) {
    if (m_image) ImageExtensions::SetAlpha(m_image, a);
}

void ZrlParticle::SetShown(bool shown) {
    if (Owner()->Active() != shown) Owner()->SetActive(shown);
}

void ZrlParticle::NewSidewaysTarget(float& targetX) {
    targetX = static_cast<float>(Rand(300, 600));
    m_speedX = static_cast<float>(Rand(m_speedXRange));
    if (Rand(1, 3) == 1) {
        targetX = -targetX;
        m_speedX = -m_speedX;
    }
    // Added after the sign is chosen, so distance and speed flip together: at x 40, draws of 450
    // and 30 give target 490 at speed 30, or -410 at -30.
    targetX += X();
}

void ZrlParticle::FallAndDrift(float dt, float& targetX) {
    const float x = X();
    float y = Y() - m_speedY * dt;
    AddRotation(m_speedR * dt);
    const float step = m_speedX * dt;
    // Tested by direction of travel: at x 98 with step 5 and target 100, 103 lies beyond, so the
    // particle is put on 100. It must be placed before the new target is drawn, which is measured
    // from X().
    const bool passes = (step > 0.f && x + step > targetX) || (step < 0.f && x + step < targetX);
    if (passes) {
        SetPos(targetX, y);
        NewSidewaysTarget(targetX);
    } else {
        SetPos(x + step, y);
    }
}

}  // namespace Brisolen::Zarlo
