/*
 * Builds and plays a chain of colour steps for one element. The shorter constructors funnel into
 * the first, which passes id, target and loop to the base and keeps the records. Play builds the
 * steps anew from m_data, so edits to the records count from the next Play.
 */
#include "tween/CTweenColor.h"

#include <utility>

#include "generic/ColorExt.h"

#include "tween/TweenSteps.h"

namespace Brisolen::Tween {

CTweenColor::CTweenColor(std::string id, TargetType type, Platform::SceneObject* go, std::vector<ColorData> data,
                         const LoopData& loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {
    // The base initializer has moved id away by now, so the report asks TweenId().
    if (m_data.empty()) ReportNoSteps(TweenId(), go);
}

CTweenColor::CTweenColor(std::string id, TargetType type, Platform::SceneObject* go, std::vector<ColorData> data)
    : CTweenColor(std::move(id), type, go, std::move(data), LoopData(0)) {}

CTweenColor::CTweenColor(Platform::SceneObject* go, Platform::Color color, float duration, float delay, Easing ease,
                         TargetType type)
    : CTweenColor(ObjectId(go), type, go,
                  std::vector<ColorData>{ColorData(color, TweenData(ease, TimeData(duration, delay)))}) {}

void CTweenColor::Play() {
    if (!m_tween.HasTarget()) return;
    m_tween.Play(ChainSteps(m_tween.Values(), m_data, [](const ColorData& d) { return ColorExt::ToFloats(d.m_color); }),
                 m_loop);
}

}  // namespace Brisolen::Tween
