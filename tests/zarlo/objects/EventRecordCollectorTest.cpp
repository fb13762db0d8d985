/*
 * Walks one component's field list with the collector and checks which event records it reports,
 * under which path and in which of two lists, senders or receivers. Wired offers fields of
 * different shapes: a bare sender, a list of receiver records that each carry a sender, a
 * look-alike, a record around a sender and an empty list. The names passed along in Fields and
 * VisitFields are what the expected paths are built from.
 */
#include "zarlo/objects/EventRecordCollector.h"

#include <gtest/gtest.h>

#include "platform/Component.h"

using namespace Brisolen;
using namespace Brisolen::Zarlo;

namespace {

// A receiver record that also holds a sender, so one list entry has to show up twice: as
// m_rules[0] among the receivers and as m_rules[0].m_then among the senders.
struct Rule : BaseReceiverEv {
    int m_priority = 0;
    BaseSenderEv m_then;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_priority", m_priority);
        v("m_then", m_then);
    }
};

// Has a sender's field names but is not a sender record.
struct LookAlike {
    std::string m_senderId = "fake";
    std::string m_eventId = "ev_fake";
    template <class V>
    void Fields(V& v) {
        v("m_senderId", m_senderId);
        v("m_eventId", m_eventId);
    }
};

struct Holder {
    float m_x = 0.f;
    BaseSenderEv m_inner;
    template <class V>
    void Fields(V& v) {
        v("m_x", m_x);
        v("m_inner", m_inner);
    }
};

class Wired final : public Platform::Component {
    BRISOLEN_COMPONENT(Wired)
public:
    BaseSenderEv m_plain{"Cup", "ev_plain"};
    std::vector<Rule> m_rules;
    LookAlike m_fake;
    Holder m_holder;
    std::vector<BaseSenderEv> m_empty;
    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_plain", m_plain);
        v("m_rules", m_rules);
        v("m_fake", m_fake);
        v("m_holder", m_holder);
        v("m_empty", m_empty);
    }
};

}  // namespace

TEST(EventRecordCollector, FindsRecordsInListsAndNestedRecordsByKind) {
    Wired w;
    w.m_rules.resize(2);
    w.m_rules[0].m_type = EventScope::Sibling;
    w.m_rules[0].m_eventId = "ev_a";
    w.m_rules[0].m_compareEvType = ComparisonType::StartsWith;
    w.m_rules[0].m_senderId = "Kettle";
    w.m_rules[0].m_compareSenderType = ComparisonType::NotEqual;
    w.m_rules[0].m_then = BaseSenderEv("Cup", "ev_after_a");
    w.m_rules[1].m_eventId = "ev_b";
    w.m_holder.m_inner = BaseSenderEv("", "ev_inner");

    EventRecordCollector c;
    c.Collect(w);

    // One from m_plain, one from each of the two rules and one from m_holder; m_fake and m_empty
    // add none.
    ASSERT_EQ(c.senders.size(), 4u);
    // The order is that of VisitFields, and of the index within a list. The second rule's m_then
    // was never filled in, yet it is reported with an empty event id: records are found by type,
    // not by whether they could be sent.
    const std::pair<const char*, const char*> senders[] = {{"m_plain", "ev_plain"},
                                                           {"m_rules[0].m_then", "ev_after_a"},
                                                           {"m_rules[1].m_then", ""},
                                                           {"m_holder.m_inner", "ev_inner"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c.senders[i].field, senders[i].first);
        EXPECT_EQ(c.senders[i].record.m_eventId, senders[i].second);
    }
    EXPECT_EQ(c.senders[0].record.m_senderId, "Cup");

    ASSERT_EQ(c.receivers.size(), 2u);
    EXPECT_EQ(c.receivers[0].field, "m_rules[0]");
    const BaseReceiverEv& r = c.receivers[0].record;
    EXPECT_EQ(r.m_type, EventScope::Sibling);
    EXPECT_EQ(r.m_eventId, "ev_a");
    EXPECT_EQ(r.m_compareEvType, ComparisonType::StartsWith);
    EXPECT_EQ(r.m_senderId, "Kettle");
    EXPECT_EQ(r.m_compareSenderType, ComparisonType::NotEqual);
    EXPECT_EQ(c.receivers[1].field, "m_rules[1]");
    EXPECT_EQ(c.receivers[1].record.m_eventId, "ev_b");

    // Walking changes nothing.
    EXPECT_EQ(w.m_rules.size(), 2u);
    EXPECT_TRUE(w.m_empty.empty());
    EXPECT_EQ(w.m_fake.m_senderId, "fake");
}
