/*
 * Builds a run of events from one sender record: id "ev" with 3..5 gives "ev3", "ev4", "ev5", and
 * an empty range adds nothing.
 */
#include "zarlo/objects/IRaisedEvents.h"

namespace Brisolen::Zarlo {

void AppendNumbered(std::vector<RaisedEvent>& out, const std::string& field, const BaseSenderEv& ev, int first,
                    int last) {
    constexpr long long kMost = 100;
    // Counting in long long keeps ++n and n - first from overflowing when the range touches the
    // limits of int.
    for (long long n = first; n <= last && n - first < kMost; ++n)
        out.push_back({field, BaseSenderEv(ev.m_senderId, ev.m_eventId + std::to_string(n))});
}

}  // namespace Brisolen::Zarlo
