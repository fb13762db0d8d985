/*
 * Fades one element through a chain of alpha steps, with an optional jump before the first.
 * Shorter constructors wrap their arguments into FadeData records and delegate until the first one
 * stores them. Play writes the jump to the target, then reads the target's values and chains the
 * steps from them, so that order must stay.
 */
#include "tween/CTweenFade.h"

#include <utility>

#include "tween/TweenSteps.h"

namespace Brisolen::Tween {

CTweenFade::CTweenFade(std::string id, TargetType type, Platform::SceneObject* go, std::vector<FadeData> data,
                       const LoopData& loopData, bool shouldFlipOnStart)
    : CTweenBase(std::move(id), type, go, loopData), m_data(std::move(data)), m_shouldFlipOnStart(shouldFlipOnStart) {
    if (m_data.empty()) ReportNoSteps(TweenId(), go);
}

CTweenFade::CTweenFade(std::string id, TargetType type, Platform::SceneObject* go, std::vector<FadeData> data,
                       bool shouldFlipOnStart)
    : CTweenFade(std::move(id), type, go, std::move(data), LoopData(0), shouldFlipOnStart) {}

CTweenFade::CTweenFade(TargetType type, Platform::SceneObject* go, std::vector<FadeData> data, bool shouldFlipOnStart)
    : CTweenFade(ObjectId(go), type, go, std::move(data), shouldFlipOnStart) {}

CTweenFade::CTweenFade(TargetType type, Platform::SceneObject* go, const FadeData& data)
    : CTweenFade(type, go, std::vector<FadeData>{data}, false) {}

CTweenFade::CTweenFade(Platform::SceneObject* go, float alpha, float duration, TargetType type, bool shouldFlipOnStart)
    : CTweenFade(type, go, std::vector<FadeData>{FadeData(alpha, duration, Easing::Linear, 0.f)}, shouldFlipOnStart) {}

CTweenFade::CTweenFade(Platform::SceneObject* go, float alpha, float duration, float delay, Easing ease,
                       TargetType type)
    : CTweenFade(type, go, FadeData(alpha, duration, ease, delay)) {}

void CTweenFade::Play() {
    // back() below is undefined on an empty vector, so a tween without records stops here.
    if (!m_tween.HasTarget() || m_data.empty()) return;
    // Only the last record counts: alphas 1 then 0 give a start of 1, alphas 0 then 1 a start of
    // 0.
    if (m_shouldFlipOnStart) m_tween.SetValues({m_data.back().m_alpha >= 1.f ? 0.f : 1.f});
    m_tween.Play(ChainSteps(m_tween.Values(), m_data, [](const FadeData& d) { return FloatArray{d.m_alpha}; }), m_loop);
}

}  // namespace Brisolen::Tween
