/*
 * Sends each piece from the centre to a random target with one linear move tween. InitParticle
 * makes the tween, ResetParticle aims and starts it, UpdateMove advances it, and its completion
 * calls OnHide. m_tweenMove owns the tween, while m_tweens holds a plain pointer to it for the
 * running cycle.
 */
#include "zarlo/components/particles/ZrlSpread.h"

#include <cmath>

#include "scene/ComponentRegistry.h"
#include "tween/CTweenMove.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlSpread)

ZrlSpread::ZrlSpread() = default;
// Defined here, where CTweenMove is a complete type: unique_ptr needs that to delete it, and the
// header has just a forward declaration.
ZrlSpread::~ZrlSpread() = default;

void ZrlSpread::InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) {
    // Made before the base initialisation, so a reset from there on has a tween to dereference.
    m_tweenMove = std::make_unique<Tween::CTweenMove>(Owner(), Platform::Vector2{}, 1.f, Tween::Easing::Linear,
                                                      Tween::TargetType::ElementRect);
    m_tweenMove->SetCompleteCallback([this] { OnHide(); });
    m_tweens.reserve(1);
    ZrlParticle::InitParticle(controller, area);
    SetShowDelay({0, 200});
    SetSpeed({100, 250}, {});
    m_alphaInc = 20.f;
}

void ZrlSpread::ResetParticle() {
    SetPos(0.f, 0.f);
    const int w = static_cast<int>(std::trunc(AreaWidth() / 2.f));
    const int h = static_cast<int>(std::trunc(AreaHeight() / 2.f));
    if (Rand(1, 3) == 1) {
        m_targetX = static_cast<float>(Signed(Rand(h + 50, h + 100)));
        m_targetY = static_cast<float>(Signed(Rand(0, w + 100)));
    } else {
        m_targetY = static_cast<float>(Signed(Rand(w + 50, w + 100)));
        m_targetX = static_cast<float>(Signed(Rand(0, h + 100)));
    }
    SetScale(static_cast<float>(Rand(20, 100)) / 100.f);
    SetRotation(static_cast<float>(Rand(0, 360)));
    SetAlpha(0.f);
    // The first speed range serves as a duration in hundredths of a second: a draw of 175 gives
    // 1.75 s, whatever the distance.
    const float duration = static_cast<float>(Rand(m_speedXRange)) / 100.f;
    Tween::MoveData& step = m_tweenMove->m_data.front();
    step.m_pos = {m_targetX, m_targetY};
    step.m_tween.m_timeData.m_duration = RangeData(duration);
    m_tweenMove->Play();
    m_tweens.clear();
    m_tweens.push_back(m_tweenMove.get());
}

void ZrlSpread::UpdateMove(float dt) {
    for (Tween::ITween* t : m_tweens) t->UpdateTween(dt);
}

void ZrlSpread::OnDone() {
    for (Tween::ITween* t : m_tweens) t->Stop();
    m_tweens.clear();
    ZrlParticle::OnDone();
}

}  // namespace Brisolen::Zarlo
