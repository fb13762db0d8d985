/*
 * Draws a whole number from a range and appends it to an event id, so that listeners can react to
 * a single outcome. One draw can happen at game start, under the owner object's name; others
 * answer incoming events with the sender and id given in the matching rule. Ranges whose maximum
 * is below the minimum are reported by CheckData and skipped before a draw. ListRaisedEvents
 * describes the same events without drawing.
 */
#include "zarlo/components/ZrlRandomNumber.h"

#include <random>

#include "generic/MathExtensions.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlRandomNumber)

void ZrlRandomNumber::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    LogDataProblems(*this, *this);
}

int ZrlRandomNumber::GetRandom(int min, int max) {
    Random random = MathExtensions::GetRandom();
    // The distribution requires min <= max and is undefined otherwise, so callers test the range
    // first. Equal bounds are fine and give that one number.
    return std::uniform_int_distribution<int>(min, max)(random.Engine());  // inclusive, also at INT_MAX
}

void ZrlRandomNumber::OnStartGame() {
    if (!m_randomOnStart || !IsActive() || m_maxNumber < m_minNumber) return;
    // A range of 1 to 3 raises "ev_startrandom1", "ev_startrandom2" or "ev_startrandom3".
    BroadcastEvent(
        BaseSenderEv(OwnerObject()->Name(), "ev_startrandom" + std::to_string(GetRandom(m_minNumber, m_maxNumber))));
}

bool ZrlRandomNumber::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const RandomNumberEvent& rule : m_randomNumberEvs) {
        if (!rule.Matches(ev, scope, false)) continue;
        const RandomNumberSenderEv& range = rule.m_onRandomNumberEv;
        // The first matching rule decides: if its range is empty, later rules are not tried and
        // the event counts as unanswered.
        if (range.m_maxNumber < range.m_minNumber) return false;  // reported at room start
        GenerateRandomEvent(rule, GetRandom(range.m_minNumber, range.m_maxNumber));
        return true;
    }
    return false;
}

void ZrlRandomNumber::GenerateRandomEvent(const RandomNumberEvent& ev, int number) {
    const RandomNumberSenderEv& answer = ev.m_onRandomNumberEv;
    // The number follows the id without a separator: "ball" and 2 give "ball2". An id that itself
    // ends in a digit can collide, as "ball1" with 2 and "ball" with 12 both give "ball12".
    BroadcastEvent(BaseSenderEv(answer.m_senderId, answer.m_eventId + std::to_string(number)));
}

void ZrlRandomNumber::CheckData(std::vector<DataProblem>& out) const {
    auto range = [](int min, int max) {
        return "the maximum " + std::to_string(max) + " is below the minimum " + std::to_string(min);
    };
    // The start range is checked only when a start number is wanted, as its bounds are not used
    // otherwise.
    if (m_randomOnStart && m_maxNumber < m_minNumber)
        out.push_back({"m_maxNumber", range(m_minNumber, m_maxNumber), "no start number is drawn"});
    for (std::size_t i = 0; i < m_randomNumberEvs.size(); ++i) {
        const RandomNumberSenderEv& r = m_randomNumberEvs[i].m_onRandomNumberEv;
        if (r.m_maxNumber < r.m_minNumber)
            out.push_back({"m_randomNumberEvs[" + std::to_string(i) + "].m_onRandomNumberEv.m_maxNumber",
                           range(r.m_minNumber, r.m_maxNumber), "the rule answers nothing"});
    }
}

}  // namespace Brisolen::Zarlo

namespace Brisolen::Zarlo {

// The ids listed here have to follow the ones built in OnStartGame and GenerateRandomEvent; the
// "ev_startrandom" prefix is written out in both places and must be changed in both. The prefix
// goes in without a number, with the bounds beside it. Whether the component is active plays no
// part.
void ZrlRandomNumber::ListRaisedEvents(std::vector<RaisedEvent>& out) const {
    if (m_randomOnStart)
        AppendNumbered(out, "m_randomOnStart", BaseSenderEv(OwnerObject()->Name(), "ev_startrandom"), m_minNumber,
                       m_maxNumber);
    for (std::size_t i = 0; i < m_randomNumberEvs.size(); ++i) {
        const RandomNumberSenderEv& r = m_randomNumberEvs[i].m_onRandomNumberEv;
        AppendNumbered(out, "m_randomNumberEvs[" + std::to_string(i) + "].m_onRandomNumberEv", r, r.m_minNumber,
                       r.m_maxNumber);
    }
}

}  // namespace Brisolen::Zarlo
