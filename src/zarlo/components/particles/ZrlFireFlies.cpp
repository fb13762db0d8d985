/*
 * Drives a particle with two reusable tweens, one for position and one for opacity, and two timers
 * that decide when the opacity tween plays. ResetParticle draws the trip and the life length,
 * OnShow arms the first flicker, and UpdateMove advances tweens and timers. Flickers form a chain:
 * the timer runs out, PlayFade starts, and OnFadeEnd arms the timer again. The last fade breaks
 * the chain by calling OnHide instead.
 */
#include "zarlo/components/particles/ZrlFireFlies.h"

#include <cmath>

#include "scene/ComponentRegistry.h"
#include "tween/CTweenFade.h"
#include "tween/CTweenMove.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlFireFlies)

ZrlFireFlies::ZrlFireFlies() = default;
// Defined here because unique_ptr needs the complete tween types to delete them, and the header
// only declares them.
ZrlFireFlies::~ZrlFireFlies() = default;

void ZrlFireFlies::InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) {
    // Both tweens must exist before the base InitParticle, which calls ResetParticle, and that
    // writes into m_tweenMove.
    m_tweenMove = std::make_unique<Tween::CTweenMove>(Owner(), Platform::Vector2{}, 1.f, Tween::Easing::Linear,
                                                      Tween::TargetType::ElementRect);
    m_tweenFade = std::make_unique<Tween::CTweenFade>(Owner(), 0.f, 1.f, Tween::TargetType::Image, false);
    m_tweenFade->SetCompleteCallback([this] { OnFadeEnd(); });
    m_tweens.reserve(1);
    ZrlParticle::InitParticle(controller, area);
    SetShowDelay({0, 500});
    SetSpeed({1600, 2000}, {});
}

void ZrlFireFlies::ResetParticle() {
    StopTweens();
    m_fadeStateTimer.reset();
    const int halfW = static_cast<int>(std::trunc(AreaWidth() / 2.f));
    const int halfH = static_cast<int>(std::trunc(AreaHeight() / 2.f));
    const int x = Signed(Rand(0, halfW));
    const int y = Signed(Rand(0, halfH));
    SetPos(static_cast<float>(x), static_cast<float>(y));
    m_targetX = static_cast<float>(Signed(Rand(0, halfW)));
    m_targetY = static_cast<float>(Signed(Rand(0, halfH)));
    SetScale(static_cast<float>(Rand(20, 100)) / 100.f);
    SetRotation(static_cast<float>(Rand(0, 360)));
    m_alphaInc = static_cast<float>(Rand(1, 2));
    SetAlpha(0.f);
    const float a = static_cast<float>(Rand(m_speedXRange));
    // One draw sets both times: 1700 gives a 17 s trip and a last fade after 9 s, so the firefly
    // is still moving when it vanishes. The timer counts only in UpdateMove, so the show delay
    // does not use it up.
    m_fadehideTimer.emplace(a / 100.f - 8.f);
    Tween::MoveData& step = m_tweenMove->m_data.front();
    step.m_pos = {m_targetX, m_targetY};
    step.m_tween.m_timeData.m_duration = RangeData(a / 100.f);
    m_tweenMove->Play();
    m_tweens.push_back(m_tweenMove.get());
}

void ZrlFireFlies::OnShow() {
    ZrlParticle::OnShow();
    m_isBright = true;
    // 1 or 2 s, no shorter than the fade in takes at 1 per second, so the first flicker does not
    // compete with it for the opacity.
    m_fadeStateTimer.emplace(static_cast<float>(Rand(1, 3)));
}

void ZrlFireFlies::UpdateMove(float dt) {
    for (Tween::ITween* t : m_tweens) t->UpdateTween(dt);
    if (m_isFading) m_tweenFade->UpdateTween(dt);
    if (m_fadeStateTimer && !m_fadeStateTimer->UpdateTimer(dt)) {
        m_fadeStateTimer.reset();
        m_isBright = !m_isBright;
        const float duration = static_cast<float>(Rand(10, 21)) * 0.1f;
        // Bright draws 0.5, 0.6 or 0.7 and dim 0 or 0.1, reached in 1.0 to 2.0 s.
        const float alpha = static_cast<float>(m_isBright ? Rand(5, 8) : Rand(0, 2)) * 0.1f;
        PlayFade(alpha, duration, false);
    }
    if (m_fadehideTimer && !m_fadehideTimer->UpdateTimer(dt)) {
        m_fadehideTimer.reset();
        // Without this a pending flicker could restart the shared fade tween and clear
        // m_isLastFade, and the life would not end.
        m_fadeStateTimer.reset();
        PlayFade(0.f, 0.5f, true);
    }
}

void ZrlFireFlies::PlayFade(float alpha, float duration, bool isLast) {
    Tween::FadeData& step = m_tweenFade->m_data.front();
    step.m_alpha = alpha;
    step.m_tween.m_timeData.m_duration = RangeData(duration);
    m_tweenFade->Play();
    m_isFading = true;
    m_isLastFade = isLast;
}

void ZrlFireFlies::OnFadeEnd() {
    m_isFading = false;
    if (m_isLastFade) OnHide();
    else m_fadeStateTimer.emplace(static_cast<float>(Rand(2, 4)));
}

void ZrlFireFlies::StopTweens() {
    for (Tween::ITween* t : m_tweens) t->Stop();
    m_tweens.clear();
    if (m_tweenFade) m_tweenFade->Stop();
    m_isFading = false;
}

void ZrlFireFlies::OnDone() {
    StopTweens();
    m_fadeStateTimer.reset();
    m_fadehideTimer.reset();
    ZrlParticle::OnDone();
}

}  // namespace Brisolen::Zarlo
