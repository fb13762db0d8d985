#pragma once
// Event records: what a component raises (a sender record) and what it listens for (a
// receiver record), and how the two are compared.
#include <string>

#include "generic/ComparisonType.h"
#include "platform/Fields.h"

namespace Brisolen::Zarlo {

// The relation of a receiving object to the sending object. Stored in scene files.
enum class EventScope {
    Internal = 0,  // the receiving object is the sender's own object
    Global = 1,    // any other object that is not related to the sender
    Sibling = 2,   // an object related to the sender (ZrlObject::IsSibling)
};
const Platform::EnumInfo& EnumInfoOf(EventScope);

// A raised event: who sends (a free designer string, not the object id) and what happened.
// Derived sender records copy these ids and add a payload; receivers read it by dynamic_cast.
struct BaseSenderEv {
    using FieldRecordKind = BaseSenderEv;  // field visitors know sender records, derived ones too
    std::string m_senderId;
    std::string m_eventId;

    BaseSenderEv() = default;
    explicit BaseSenderEv(std::string eventId) : m_eventId(std::move(eventId)) {}
    BaseSenderEv(std::string senderId, std::string eventId)
        : m_senderId(std::move(senderId)), m_eventId(std::move(eventId)) {}
    BaseSenderEv(const BaseSenderEv&) = default;
    BaseSenderEv& operator=(const BaseSenderEv&) = default;
    virtual ~BaseSenderEv() = default;

    // False when both ids are empty: an unset sender record never travels.
    bool IsSendable() const { return !m_senderId.empty() || !m_eventId.empty(); }

    template <class V>
    void Fields(V& v) {
        v("m_senderId", m_senderId,
          "who raises the event: a free name that receivers outside the raising object compare");
        v("m_eventId", m_eventId, "what happened: the id receivers compare (\"ev_\" + a name)");
    }
};

// What a component listens for: one scope, an expected event id and an expected sender id,
// each with its comparison.
struct BaseReceiverEv {
    using FieldRecordKind = BaseReceiverEv;  // field visitors know receiver records, derived ones too
    EventScope m_type = EventScope::Internal;
    std::string m_eventId;
    ComparisonType m_compareEvType = ComparisonType::Match;
    std::string m_senderId;
    ComparisonType m_compareSenderType = ComparisonType::Match;

    virtual ~BaseReceiverEv() = default;

    // Unless ignoreScope: the scope must equal m_type, and outside Internal the sender id must
    // match. Then the event id decides. The sender's ids are always the left-hand side.
    bool Matches(const BaseSenderEv& sender, EventScope scope, bool ignoreScope) const;

    template <class V>
    void Fields(V& v) {
        v("m_type", m_type, "the scope the event must come from: Internal (same object), Sibling or Global");
        v("m_eventId", m_eventId, "the event's id; compared with m_compareEvType");
        v("m_compareEvType", m_compareEvType,
          "how m_eventId is compared (Match, Contain, StartsWith, EndsWith or NotEqual)");
        v("m_senderId", m_senderId, "the sender's id; compared with m_compareSenderType");
        v("m_compareSenderType", m_compareSenderType,
          "how m_senderId is compared (Match, Contain, StartsWith, EndsWith or NotEqual)");
    }
};

}  // namespace Brisolen::Zarlo
