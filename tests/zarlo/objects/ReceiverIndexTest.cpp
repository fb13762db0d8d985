/*
 * Checks that a broadcast through the room's index of receivers reaches the same components, in
 * the same order, as offering the event to each one in turn. Rooms are filled with Ear components,
 * which write a line to a shared log when one of their records matches; the tests broadcast
 * through the game controller and compare the log. Ears reach the log through g_heard, which the
 * fixture points at its own vector during each test. The records are filled in while the room is
 * built, before it starts.
 */
#include "zarlo/objects/ReceiverIndex.h"

#include <gtest/gtest.h>

#include <functional>

#include "generic/StringExt.h"
#include "support/RoomWorld.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlActivator.h"
#include "zarlo/objects/ZrlObject.h"

using namespace Brisolen::Zarlo;
using Brisolen::ComparisonType;
using Platform::SceneObject;
using Testing::RoomWorld;

namespace {

// Null outside the fixture's tests, so an ear checks it before writing.
std::vector<std::string>* g_heard = nullptr;

// Records nested in a list of records, found by the index at any depth.
struct DeepHears {
    std::vector<BaseReceiverEv> m_more;
    template <class V>
    void Fields(V& v) {
        v("m_more", m_more);
    }
};

// Logs "<object>#<component id>:<event>/<record>" for the first of its records that matches
// (m_hears, then those of m_deep), then runs onHear. With m_hearsAll it asks for every event.
class Ear final : public ZrlComponentActive {
    BRISOLEN_COMPONENT(Ear)
public:
    std::vector<BaseReceiverEv> m_hears;
    std::vector<DeepHears> m_deep;
    bool m_hearsAll = false;
    std::function<void(const BaseSenderEv&)> onHear;

    // The component id tells the ears of one object apart and the number tells which record
    // matched, so picking the wrong record fails a test just as the wrong receiver does. The
    // second ear on Kettle hearing ev_pour by its first record gives Kettle#1:ev_pour/0.
    std::string Line(const BaseSenderEv& ev, std::size_t record) const {
        return OwnerObject()->Name() + "#" + ComponentId() + ":" + ev.m_eventId + "/" + std::to_string(record);
    }
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override {
        // The base class deals with the inherited activator records. Its result is dropped, so the
        // ear's own records are tried whatever it returned.
        ZrlComponentActive::OnReceiveEvent(ev, scope);
        // One flat list, so that the numbering runs on from m_hears into m_deep: with two records
        // in m_hears, the first nested one is number 2.
        std::vector<const BaseReceiverEv*> all;
        for (const BaseReceiverEv& r : m_hears) all.push_back(&r);
        for (const DeepHears& d : m_deep)
            for (const BaseReceiverEv& r : d.m_more) all.push_back(&r);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!all[i]->Matches(ev, scope, false)) continue;
            if (g_heard) g_heard->push_back(Line(ev, i));
            // Runs after the line is logged, so whatever an event raised from here causes is
            // logged behind the event that led to it.
            if (onHear) onHear(ev);
            return true;
        }
        return false;
    }
    // Asks to be offered events that its records may not match. The log does not grow by this,
    // since OnReceiveEvent still tests the records.
    bool HearsEveryEvent() const override { return m_hearsAll; }
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        // The index finds records through this field list, so a list left out here would go
        // unheard unless m_hearsAll is set.
        v("m_hears", m_hears);
        v("m_deep", m_deep);
    }
};

// By default the sender is compared by Contain with an empty id, which accepts any sender.
BaseReceiverEv Rec(EventScope scope, const char* ev, ComparisonType evCmp, const char* sender = "",
                   ComparisonType senderCmp = ComparisonType::Contain) {
    BaseReceiverEv r;
    r.m_type = scope;
    r.m_eventId = ev;
    r.m_compareEvType = evCmp;
    r.m_senderId = sender;
    r.m_compareSenderType = senderCmp;
    return r;
}

ZrlObject* AddObject(SceneObject* parent, const std::string& name) {
    SceneObject* o = parent->AddChild(std::make_unique<SceneObject>(name));
    return o->AddComponent<ZrlObject>();
}

Ear* AddEar(SceneObject* o, std::vector<BaseReceiverEv> hears, bool hearsAll = false) {
    auto* e = o->AddComponent<Ear>();
    e->m_hears = std::move(hears);
    e->m_hearsAll = hearsAll;
    return e;
}

struct IndexFixture : ::testing::Test {
    std::vector<std::string> heard;
    RoomWorld t;
    void SetUp() override { g_heard = &heard; }
    // From here on ears log nothing, also while the room is destroyed together with the fixture.
    void TearDown() override { g_heard = nullptr; }
    ZrlObject* Obj(const std::string& path) { return t.Find(path)->GetComponent<ZrlObject>(); }
};

}  // namespace

// The key folds exactly the ids that IsEqual calls equal.
TEST(ReceiverIndex, FoldedKeyAgreesWithIsEqual) {
    // The pairs mix case variants with near misses. The characters [ and { lie 32 apart, just as A
    // and a do, so a fold that shifts more than letters would join them by mistake. The split
    // literals keep the hex escape from swallowing the letter a that follows it.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"ev_Pour", "EV_POUR"},
        {"ev_pour", "ev_pour_"},
        {"a@b", "A@B"},
        {"a[b", "A{b"},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"},                // Latin accented letters
        {"\xCE\xA3\xCE\xB1", "\xCF\x82\xCE\x91"},                  // Greek capital and final sigma
        {"\xD0\x9A\xD0\xBE\xD1\x82", "\xD0\xBA\xD0\x9E\xD0\xA2"},  // Cyrillic
        {"\xC5\xBF", "S"},                                         // long s folds to s
        {"\xFF"
         "a",
         "\xFF"
         "A"},
        {"\xFF", "\xFE"},  // bytes that are not UTF-8
    };
    // The two answers are compared with each other, not with a fixed one: ids that compare equal
    // must share a key, and ids that differ must not.
    for (const auto& [a, b] : pairs)
        EXPECT_EQ(Brisolen::StringExt::IsEqual(a, b), ReceiverIndex::FoldedKey(a) == ReceiverIndex::FoldedKey(b))
            << a << " / " << b;
}

// Whatever the scopes, comparisons and letter case, the room reaches exactly the receivers,
// in exactly the order, that offering every event to every component in turn reaches.
TEST_F(IndexFixture, ReachesWhatOfferingToEveryoneReaches) {
    // Nine records over the three scopes and five comparisons, with mixed letter case and some
    // empty ids, which accept or reject depending on the comparison.
    const std::vector<BaseReceiverEv> records = {
        Rec(EventScope::Global, "EV_Pour", ComparisonType::Match, "kettle", ComparisonType::Match),
        Rec(EventScope::Sibling, "ev_po", ComparisonType::StartsWith),
        Rec(EventScope::Internal, "ev_pour", ComparisonType::Match, "nobody", ComparisonType::Match),
        Rec(EventScope::Global, "", ComparisonType::Contain, "x", ComparisonType::NotEqual),
        Rec(EventScope::Global, "ev_pour", ComparisonType::NotEqual, "KETTLE", ComparisonType::Match),
        Rec(EventScope::Sibling, "_tea", ComparisonType::EndsWith, "kett", ComparisonType::StartsWith),
        Rec(EventScope::Global, "", ComparisonType::Match),
        Rec(EventScope::Global, "pour", ComparisonType::Contain, "", ComparisonType::Match),
        Rec(EventScope::Internal, "EV_STOP", ComparisonType::Match),
    };
    t.AddRoom("room", [&](SceneObject* main) {
        // Runs on across the objects, so that neighbouring ears get different records.
        std::size_t n = 0;
        // Kettle holds the nested objects Lid and Spout (Spout below a plain scene object).
        auto build = [&](SceneObject* o, bool withHearsAll) {
            // Each ear takes two records that lie four apart, wrapping at nine: ear 5 gets records
            // 5 and 0. Six objects with two such ears use n from 0 to 11.
            for (int k = 0; k < 2; ++k, ++n)
                AddEar(o, {records[n % records.size()], records[(n + 4) % records.size()]});
            // n is not advanced here, so this ear shares its record with the first ear of the next
            // object: after Kettle's two ears both Kettle's third ear and Lid's first hold record
            // 2.
            if (withHearsAll) AddEar(o, {records[n % records.size()]}, true);
        };
        SceneObject* kettle = AddObject(main, "Kettle")->Owner();
        build(kettle, true);
        build(AddObject(kettle, "Lid")->Owner(), false);
        SceneObject* body = kettle->AddChild(std::make_unique<SceneObject>("Body"));
        build(AddObject(body, "Spout")->Owner(), true);
        build(AddObject(main, "Cup")->Owner(), false);
        build(AddObject(main, "Plate")->Owner(), true);
        build(AddObject(main, "Tray")->Owner(), false);
    });
    ASSERT_TRUE(t.Start("room"));
    ZrlGameController* gc = t.Controller();
    // The null entry broadcasts without a sending object, so the scopes for that case are compared
    // too.
    const std::vector<ZrlObject*> senders = {Obj("Kettle"), Obj("Kettle/Lid"), Obj("Kettle/Body/Spout"), Obj("Cup"),
                                             nullptr};
    const std::vector<std::string> eventIds = {"ev_pour", "EV_POUR", "ev_pour_tea", "ev_stop", "Ev_Stop", "ev_p"};
    // The id in the event is independent of the object that sends it: the object decides the
    // scope, the text decides the sender comparison. With five senders, six event ids and four
    // sender ids this makes 120 broadcasts.
    const std::vector<std::string> senderIds = {"kettle", "KETTLE", "x", ""};
    for (ZrlObject* sender : senders)
        for (const std::string& evId : eventIds)
            for (const std::string& senderId : senderIds) {
                const BaseSenderEv ev(senderId, evId);
                // The reference is worked out without the index: objects in the controller's
                // order, then the components of each in their own order.
                std::vector<std::string> expected;
                for (ZrlObject* obj : gc->Objects()) {
                    const EventScope scope = ReceiverIndex::ScopeOf(obj, sender);
                    for (IActiveComponent* c : obj->ActiveComponents()) {
                        // The cast is used unchecked, which holds as long as ears are the only
                        // active components put into this room.
                        auto* ear = dynamic_cast<Ear*>(c);
                        // Looking at m_hears alone is enough because no ear in this room has
                        // nested records. The break mirrors the ear's rule of one line per event.
                        for (std::size_t i = 0; i < ear->m_hears.size(); ++i)
                            if (ear->m_hears[i].Matches(ev, scope, false)) {
                                expected.push_back(ear->Line(ev, i));
                                break;
                            }
                    }
                }
                heard.clear();
                gc->BroadcastEvent(sender, ev);
                EXPECT_EQ(heard, expected)
                    << (sender ? sender->ObjectId() : "no sender") << " " << senderId << " " << evId;
            }
}

// A receiver that moves objects between families during a broadcast changes the scope in which
// the later objects hear it; an event raised meanwhile reaches all of its receivers first.
TEST_F(IndexFixture, ScopesFollowParentChangesDuringDispatch) {
    t.AddRoom("room", [](SceneObject* main) {
        SceneObject* pot = AddObject(main, "Pot")->Owner();
        AddEar(pot, {Rec(EventScope::Global, "ev_stirred", ComparisonType::Match)});
        AddObject(pot, "Spoon");
        // Mover is built before Bowl and Cup, so it hears ev_stir first and can still change the
        // scope in which those two are asked.
        AddEar(AddObject(main, "Mover")->Owner(), {Rec(EventScope::Global, "ev_stir", ComparisonType::Match)});
        AddEar(AddObject(main, "Bowl")->Owner(), {Rec(EventScope::Sibling, "ev_stir", ComparisonType::Match)});
        AddEar(AddObject(main, "Cup")->Owner(), {Rec(EventScope::Sibling, "ev_stir", ComparisonType::Match)});
    });
    ASSERT_TRUE(t.Start("room"));
    ZrlObject* pot = Obj("Pot");
    ZrlObject* bowl = Obj("Bowl");
    ZrlObject* cup = Obj("Cup");
    cup->SetParent(pot);  // joins the family after the room has started
    Ear* mover = t.Find("Mover")->GetComponent<Ear>();
    mover->onHear = [&](const BaseSenderEv&) {
        bowl->SetParent(pot);     // now a sibling of the spoon
        cup->SetParent(nullptr);  // no longer one
        // A broadcast inside a broadcast: it has to be finished before the outer one goes on to
        // Bowl.
        mover->BroadcastEvent(BaseSenderEv("mover", "ev_stirred"));
    };
    heard.clear();
    t.Controller()->BroadcastEvent(Obj("Pot/Spoon"), BaseSenderEv("spoon", "ev_stir"));
    // Pot's line stands between Mover's and Bowl's because the inner event ran to its end first.
    // Bowl became a sibling of the spoon just in time and is logged. Cup was a sibling when the
    // broadcast began, but had left the family when its turn came, so it has no line.
    EXPECT_EQ(heard, (std::vector<std::string>{"Mover#0:ev_stir/0", "Pot#0:ev_stirred/0", "Bowl#0:ev_stir/0"}));
}

// Receiver records are found wherever the field list holds them: nested records in lists,
// and the activator records every active component inherits.
TEST_F(IndexFixture, RecordsDeepInTheFieldListAreHeard) {
    t.AddRoom("room", [](SceneObject* main) {
        Ear* ear = AddEar(AddObject(main, "Cup")->Owner(), {});
        // The first entry holds no records, so the match sits in the second. It is still number 0,
        // because the log counts records and not the lists around them.
        ear->m_deep = {DeepHears{}, DeepHears{{Rec(EventScope::Global, "ev_fill", ComparisonType::Match)}}};
        AddObject(main, "Jug");
    });
    ASSERT_TRUE(t.Start("room"));
    // Matches no record and must leave the log empty. The next event differs from the record just
    // in letter case and is logged as it was sent.
    t.Controller()->BroadcastEvent(Obj("Jug"), BaseSenderEv("jug", "ev_spill"));
    t.Controller()->BroadcastEvent(Obj("Jug"), BaseSenderEv("jug", "EV_FILL"));
    EXPECT_EQ(heard, (std::vector<std::string>{"Cup#0:EV_FILL/0"}));
}

// Activator records are offered too, also to switched-off components.
TEST_F(IndexFixture, ActivatorRecordsOfListedComponentsAreOffered) {
    t.AddRoom("room", [](SceneObject* main) {
        SceneObject* lamp = AddObject(main, "Lamp")->Owner();
        auto* act = lamp->AddComponent<ZrlActivator>();
        act->m_isInactive = true;
        ActivatorEv on;
        on.m_type = EventScope::Global;
        on.m_eventId = "EV_SWITCH";
        on.m_senderId = "switch";
        on.m_flag = true;
        act->m_activateEvs = {on};
        VisibilityEv hide;
        hide.m_type = EventScope::Global;
        hide.m_eventId = "ev_dark";
        // Differs in letter case from the sender id that the broadcasts carry, and still matches
        // once the component is on.
        hide.m_senderId = "Switch";
        act->m_visibilityEv = {hide};
        AddObject(main, "Switch");
    });
    ASSERT_TRUE(t.Start("room"));
    auto* act = t.Find("Lamp")->GetComponent<ZrlActivator>();
    ZrlObject* sw = Obj("Switch");
    t.Controller()->BroadcastEvent(sw, BaseSenderEv("switch", "ev_dark"));
    EXPECT_TRUE(t.Find("Lamp")->Active());  // switched off: the visibility record waits
    t.Controller()->BroadcastEvent(sw, BaseSenderEv("switch", "ev_switch"));
    EXPECT_TRUE(act->IsActive());
    // The same event as the first one now hides the lamp, because the component has been switched
    // on in between.
    t.Controller()->BroadcastEvent(sw, BaseSenderEv("switch", "ev_dark"));
    EXPECT_FALSE(t.Find("Lamp")->Active());
}
