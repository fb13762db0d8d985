/*
 * Scales one element through a chain of x, y steps. The constructors wrap loose arguments into
 * ScaleData and pass them on until the first one stores the vector. Play passes m_data without
 * moving it and builds the steps from it and the current scale each time, so the tween can be
 * played again.
 */
#include "tween/CTweenScale.h"

#include <utility>

#include "generic/FloatExt.h"

#include "tween/TweenSteps.h"

namespace Brisolen::Tween {

CTweenScale::CTweenScale(std::string id, TargetType type, Platform::SceneObject* go, std::vector<ScaleData> data,
                         const LoopData& loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {
    if (m_data.empty()) ReportNoSteps(TweenId(), go);
}

CTweenScale::CTweenScale(std::string id, TargetType type, Platform::SceneObject* go, std::vector<ScaleData> data)
    : CTweenScale(std::move(id), type, go, std::move(data), LoopData(0)) {}

CTweenScale::CTweenScale(TargetType type, Platform::SceneObject* go, const ScaleData& data)
    : CTweenScale(ObjectId(go), type, go, std::vector<ScaleData>{data}) {}

// ease and delay change places here: this constructor takes delay first, ScaleData takes ease
// first.
CTweenScale::CTweenScale(std::string id, Platform::SceneObject* go, Platform::Vector2 scale, float duration,
                         float delay, Easing ease, TargetType type)
    : CTweenScale(std::move(id), type, go, std::vector<ScaleData>{ScaleData(scale, duration, ease, delay)}) {}

// With go right after the id, overload resolution picks the constructor above.
CTweenScale::CTweenScale(Platform::SceneObject* go, Platform::Vector2 scale, float duration, float delay, Easing ease,
                         TargetType type)
    : CTweenScale(ObjectId(go), go, scale, duration, delay, ease, type) {}

void CTweenScale::Play() {
    if (!m_tween.HasTarget()) return;
    m_tween.Play(
        ChainSteps(m_tween.Values(), m_data, [](const ScaleData& d) { return Vector2Ext::ToFloats(d.m_scale); }),
        m_loop);
}

}  // namespace Brisolen::Tween
