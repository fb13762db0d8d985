/*
 * Plays one step between two numbers held in a NumberData record. Play takes both ends from that
 * record, so a Play in mid-count begins at m_from again.
 */
#include "tween/CTweenNumber.h"

#include <utility>

namespace Brisolen::Tween {

CTweenNumber::CTweenNumber(std::string id, TargetType type, Platform::SceneObject* go, const NumberData& data,
                           const LoopData& loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(data) {}

CTweenNumber::CTweenNumber(std::string id, TargetType type, Platform::SceneObject* go, const NumberData& data)
    : CTweenNumber(std::move(id), type, go, data, LoopData(0)) {}

void CTweenNumber::Play() {
    m_tween.Play(
        TweenLerpData(m_data.m_from, m_data.m_to, TweenData(TweenType::To, m_data.m_easeType, m_data.m_timeData)),
        m_loop);
}

}  // namespace Brisolen::Tween
