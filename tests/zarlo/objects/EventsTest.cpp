/*
 * Checks when a sender event counts as sendable and when a receiver record matches one. Matching
 * runs from a table in which each row pairs a receiver with the scope the event arrives in, while
 * the event stays the same, ev_put_flour from Kettle. A row matches when the scope, the event id
 * and, outside Internal, the sender id all fit.
 */
#include "zarlo/objects/Events.h"

#include <gtest/gtest.h>

using namespace Brisolen;
using namespace Brisolen::Zarlo;

namespace {

// Rows for Internal can leave the sender out, since it is not tested there. Rows for the other
// scopes give a sender id or a sender comparison of their own.
BaseReceiverEv Receiver(EventScope type, std::string ev, ComparisonType evCmp, std::string sender = "",
                        ComparisonType senderCmp = ComparisonType::Match) {
    BaseReceiverEv r;
    r.m_type = type;
    r.m_eventId = std::move(ev);
    r.m_compareEvType = evCmp;
    r.m_senderId = std::move(sender);
    r.m_compareSenderType = senderCmp;
    return r;
}

}  // namespace

TEST(Events, SendableNeedsAnId) {
    EXPECT_FALSE(BaseSenderEv().IsSendable());
    EXPECT_TRUE(BaseSenderEv("ev_done").IsSendable());
    // A sender id with an empty event id is enough: one of the two ids has to be filled, not both.
    EXPECT_TRUE(BaseSenderEv("cup", "").IsSendable());
}

TEST(Events, MatchesByScopeAndComparison) {
    const BaseSenderEv ev("Kettle", "ev_put_flour");
    struct Case {
        const char* what;
        BaseReceiverEv receiver;
        EventScope scope;
        bool expected;
    };
    // Letter case counts differently by comparison: NotEqual takes EV_PUT_FLOUR for the same id
    // and so rejects it, while the prefix EV_PUT fails under StartsWith. In that StartsWith row
    // the sender kettle does match, so the event prefix alone makes it fail.
    const Case cases[] = {
        {"internal ignores the sender id",
         Receiver(EventScope::Internal, "ev_put_flour", ComparisonType::Match, "nobody"), EventScope::Internal, true},
        {"internal receiver on an unrelated object",
         Receiver(EventScope::Internal, "ev_put_flour", ComparisonType::Match), EventScope::Global, false},
        {"global, sender in other letter case, event prefix",
         Receiver(EventScope::Global, "ev_put", ComparisonType::StartsWith, "KETTLE"), EventScope::Global, true},
        {"StartsWith is case-sensitive", Receiver(EventScope::Global, "EV_PUT", ComparisonType::StartsWith, "kettle"),
         EventScope::Global, false},
        {"empty expected id with Contain matches all",
         Receiver(EventScope::Sibling, "", ComparisonType::Contain, "", ComparisonType::Contain), EventScope::Sibling,
         true},
        {"empty expected id with Match matches nothing", Receiver(EventScope::Internal, "", ComparisonType::Match),
         EventScope::Internal, false},
        {"NotEqual with empty expected id matches all", Receiver(EventScope::Internal, "", ComparisonType::NotEqual),
         EventScope::Internal, true},
        {"NotEqual of the same id", Receiver(EventScope::Internal, "EV_PUT_FLOUR", ComparisonType::NotEqual),
         EventScope::Internal, false},
        {"EndsWith",
         Receiver(EventScope::Global, "flour", ComparisonType::EndsWith, "Kett", ComparisonType::StartsWith),
         EventScope::Global, true},
        {"sibling receiver hears no global event",
         Receiver(EventScope::Sibling, "ev_put_flour", ComparisonType::Match, "Kettle"), EventScope::Global, false},
        {"sender id must match outside Internal",
         Receiver(EventScope::Global, "ev_put_flour", ComparisonType::Match, "Pot"), EventScope::Global, false},
    };
    // The third argument is ignoreScope, off for the whole table.
    for (const auto& c : cases) EXPECT_EQ(c.receiver.Matches(ev, c.scope, false), c.expected) << c.what;
    // With ignoreScope neither the scope nor the sender id is tested.
    EXPECT_TRUE(Receiver(EventScope::Sibling, "ev_put_flour", ComparisonType::Match, "Pot")
                    .Matches(ev, EventScope::Global, true));
}
