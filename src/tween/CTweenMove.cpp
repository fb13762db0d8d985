/*
 * Moves one element through a chain of position steps. Every constructor ends in the first, which
 * keeps the records; those that take a position wrap it in a single MoveData. Play reads the
 * target's present values and converts each record's m_pos to floats for ChainSteps, so a replay
 * starts from wherever the element then is.
 */
#include "tween/CTweenMove.h"

#include <utility>

#include "generic/FloatExt.h"

#include "tween/TweenSteps.h"

namespace Brisolen::Tween {

CTweenMove::CTweenMove(std::string id, TargetType type, Platform::SceneObject* go, std::vector<MoveData> data,
                       const LoopData& loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {
    if (m_data.empty()) ReportNoSteps(TweenId(), go);
}

CTweenMove::CTweenMove(std::string id, TargetType type, Platform::SceneObject* go, std::vector<MoveData> data)
    : CTweenMove(std::move(id), type, go, std::move(data), LoopData(0)) {}

// The braces copy data into the new vector, so the caller's record need not outlive the call.
CTweenMove::CTweenMove(TargetType type, Platform::SceneObject* go, const MoveData& data)
    : CTweenMove(ObjectId(go), type, go, std::vector<MoveData>{data}) {}

CTweenMove::CTweenMove(Platform::SceneObject* go, std::vector<MoveData> moves, TargetType type)
    : CTweenMove(ObjectId(go), type, go, std::move(moves)) {}

CTweenMove::CTweenMove(std::string id, Platform::SceneObject* go, Platform::Vector2 pos, float duration, Easing ease,
                       TargetType type)
    : CTweenMove(std::move(id), type, go, std::vector<MoveData>{MoveData(pos, duration, TweenType::To, ease, 0.f)}) {}

CTweenMove::CTweenMove(Platform::SceneObject* go, Platform::Vector2 pos, float duration, Easing ease, TargetType type)
    : CTweenMove(ObjectId(go), go, pos, duration, ease, type) {}

CTweenMove::CTweenMove(Platform::SceneObject* go, Platform::Vector2 pos, const RangeData& range, Easing ease,
                       TargetType type)
    : CTweenMove(ObjectId(go), type, go, std::vector<MoveData>{MoveData(pos, range, TweenType::To, ease)}) {}

void CTweenMove::Play() {
    // Values() below reads from the target, so this test has to come first.
    if (!m_tween.HasTarget()) return;
    m_tween.Play(ChainSteps(m_tween.Values(), m_data, [](const MoveData& d) { return Vector2Ext::ToFloats(d.m_pos); }),
                 m_loop);
}

}  // namespace Brisolen::Tween
