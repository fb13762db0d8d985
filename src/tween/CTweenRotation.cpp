/*
 * Turns one element through a chain of angle steps. Constructors with a single angle or record
 * wrap it in a vector and delegate down to the first. Play hands ChainSteps two functions: one
 * reads a record's angle, the other shifts the angle a step starts from.
 */
#include "tween/CTweenRotation.h"

#include <utility>

#include "tween/TweenSteps.h"

namespace Brisolen::Tween {

CTweenRotation::CTweenRotation(std::string id, TargetType type, Platform::SceneObject* go,
                               std::vector<RotationData> data, const LoopData& loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {
    if (m_data.empty()) ReportNoSteps(TweenId(), go);
}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Platform::SceneObject* go,
                               std::vector<RotationData> data)
    : CTweenRotation(std::move(id), type, go, std::move(data), LoopData(0)) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Platform::SceneObject* go, const RotationData& data)
    : CTweenRotation(std::move(id), type, go, std::vector<RotationData>{data}) {}

CTweenRotation::CTweenRotation(TargetType type, Platform::SceneObject* go, const RotationData& data)
    : CTweenRotation(ObjectId(go), type, go, data) {}

CTweenRotation::CTweenRotation(Platform::SceneObject* go, float rotation, float duration, Easing ease, TargetType type)
    : CTweenRotation(type, go, RotationData(rotation, duration, ease, 0.f)) {}

void CTweenRotation::Play() {
    if (!m_tween.HasTarget()) return;
    const auto valueOf = [](const RotationData& d) { return FloatArray{d.m_rotation}; };
    const auto startOf = [](FloatArray cur) {
        // The empty test guards cur[0]. Exactly 180 stays and 181 becomes -179; one turn at most
        // comes off, so 800 would become 440.
        if (!cur.empty() && cur[0] > 180.f) cur[0] -= 360.f;
        return cur;
    };
    m_tween.Play(ChainSteps(m_tween.Values(), m_data, valueOf, startOf), m_loop);
}

}  // namespace Brisolen::Tween
