/*
 * Names the event scopes for the field system and decides whether a receiver record accepts a
 * raised event.
 */
#include "zarlo/objects/Events.h"

#include "generic/StringExt.h"

namespace Brisolen::Zarlo {

const Platform::EnumInfo& EnumInfoOf(EventScope) {
    static const Platform::EnumInfo info{"EventScope", {{"Internal", 0}, {"Global", 1}, {"Sibling", 2}}};
    return info;
}

bool BaseReceiverEv::Matches(const BaseSenderEv& sender, EventScope scope, bool ignoreScope) const {
    if (!ignoreScope) {
        if (scope != m_type) return false;
        // An Internal receiver skips the sender id, so its m_senderId has no effect here.
        if (scope != EventScope::Internal && !StringExt::Matches(sender.m_senderId, m_senderId, m_compareSenderType))
            return false;
    }
    return StringExt::Matches(sender.m_eventId, m_eventId, m_compareEvType);
}

}  // namespace Brisolen::Zarlo
