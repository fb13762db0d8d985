/*
 * Collects ingredient events until a recipe is complete, and tests whether scene items lie at
 * their set positions. The two components share no state. The recipe side keeps a list of accepted
 * ids between events, and that list empties itself when a round ends. The position side keeps
 * nothing and looks its items up afresh on each check event.
 */
#include "home/MiniMaker.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::MiniMakerController)
BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::Mixable)

namespace Tanglepod::Nestwick {

using Brisolen::Zarlo::BaseSenderEv;
using Brisolen::Zarlo::EventScope;

// Starts the visit with an empty round. The pattern's size is an upper bound for the done list,
// since duplicates are refused, so the reserve covers a whole round.
void MiniMakerController::InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                                        Brisolen::Zarlo::IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_combinationDone.clear();
    m_combinationDone.reserve(m_combinationPattern.size());
}

bool MiniMakerController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_onPutCombination.Matches(ev, scope, false)) return false;
    const auto has = [&ev](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), ev.m_eventId) != list.end();
    };
    // An id outside the recipe, or one already accepted this round, changes nothing and is
    // returned as not handled.
    if (!has(m_combinationPattern) || has(m_combinationDone)) return false;
    m_combinationDone.push_back(ev.m_eventId);
    // Repeats in the pattern count once, so the round ends when every distinct id has come.
    std::size_t distinct = 0;
    // An id counts when the search before position i finds no earlier copy. For the pattern a, b,
    // a, positions 0 and 1 count and position 2 finds a at 0, so two accepted ids end the round.
    for (std::size_t i = 0; i < m_combinationPattern.size(); ++i)
        if (std::find(m_combinationPattern.begin(), m_combinationPattern.begin() + static_cast<std::ptrdiff_t>(i),
                      m_combinationPattern[i]) == m_combinationPattern.begin() + static_cast<std::ptrdiff_t>(i))
            ++distinct;
    if (m_combinationDone.size() < distinct) return true;
    // Emptied before the broadcast, so whatever the event sets off already meets a new round.
    m_combinationDone.clear();
    BroadcastEvent(BaseSenderEv(m_done));
    return true;
}

Platform::ElementRect* Mixable::GetChildRectWithName(Platform::SceneObject* obj, const std::string& name) {
    if (!obj || name.empty()) return nullptr;
    Platform::SceneObject* found = obj->Find(name);
    return found ? found->GetRect() : nullptr;
}

// True when no entry fails, so an empty list counts as complete. A missing parent, an empty name
// or an item not found fails the check.
bool Mixable::CheckMixComplete() const {
    for (const MixContent& c : m_contentMix) {
        Platform::ElementRect* rect = GetChildRectWithName(c.m_checkParent, c.m_checkObjName);
        if (!rect) return false;
        const Platform::Vector2 d = rect->AnchoredPosition() - c.m_checkPos;
        // Compares squared distance, so the tolerance is 0.00001 units: an item 0.001 off gives
        // 1e-6 and fails.
        if (d.x * d.x + d.y * d.y >= 1e-10f) return false;
    }
    return true;
}

// The result tells whether a check event matched, even if the items were not in place. Two
// matching entries can raise the mix event twice.
bool Mixable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    bool matched = false;
    for (const auto& r : m_startCheckEvent) {
        if (!r.Matches(ev, scope, false)) continue;
        matched = true;
        if (CheckMixComplete()) BroadcastEvent(m_onMix);
    }
    return matched;
}

}  // namespace Tanglepod::Nestwick
