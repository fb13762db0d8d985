/*
 * Keeps a running count that the first matching delta rule changes; maximum rules are tried only
 * when no delta rule matched.
 */
#include "zarlo/components/ZrlCounter.h"

#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlCounter)

bool ZrlCounter::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const CounterDeltaEv& rule : m_deltaEvs) {
        if (!rule.Matches(ev, scope, false)) continue;
        if (rule.m_resetFirst) m_cur = 0;
        m_cur += rule.m_delta;
        // With a maximum of 3 and deltas of 2, the event goes out at 4 and again at 6.
        if (m_hasMaxEv && m_cur >= m_maxCounter) BroadcastEvent(m_onExceedMaxEv);
        return true;
    }
    for (const CounterMaxEv& rule : m_maxEvs) {
        if (!rule.Matches(ev, scope, false)) continue;
        // The count is not compared with the new maximum until the next delta.
        m_maxCounter = rule.m_max;
        return true;
    }
    return false;
}

}  // namespace Brisolen::Zarlo
