/*
 * Builds small scenes in memory, plants event records or components in them, runs LintRoom over
 * the root objects and compares the findings with expected text. Room supplies the scene, Wire
 * carries sender and receiver records, and Hear fills in a receiver record. Texts turns findings
 * into strings, so a changed word, path, field name or order of findings fails a test. Warnings
 * about receivers are expected before those about senders.
 */
#include "zarlo/checks/RoomLint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"
#include "zarlo/components/ZrlDraggable.h"
#include "zarlo/components/ZrlRandomNumber.h"
#include "zarlo/components/ZrlStickable.h"
#include "zarlo/controllers/ZrlCollider.h"
#include "zarlo/objects/ZrlComponentBase.h"
#include "zarlo/objects/ZrlObject.h"

using namespace Brisolen;
using namespace Brisolen::Zarlo;
using Platform::SceneObject;

namespace {

// A behaviour with a list of each kind of record.
class Wire final : public ZrlComponentActive {
    BRISOLEN_COMPONENT(Wire)
public:
    std::vector<BaseSenderEv> m_send;
    std::vector<BaseReceiverEv> m_hear;
    // LintRoom cannot name this type, which is local to this file, so it reaches the two lists
    // through the visitor. The names passed here come back in the findings, as in
    // "Wire.m_hear[0]", so renaming one changes the expected texts.
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_send", m_send);
        v("m_hear", m_hear);
    }
};

// With the defaults, an empty sender id compared by Contain accepts any sender, so a case that
// leaves them out tests only the scope and the event id.
BaseReceiverEv Hear(EventScope scope, std::string ev, ComparisonType cmp = ComparisonType::Match,
                    std::string sender = "", ComparisonType senderCmp = ComparisonType::Contain) {
    BaseReceiverEv r;
    r.m_type = scope;
    r.m_eventId = std::move(ev);
    r.m_compareEvType = cmp;
    r.m_senderId = std::move(sender);
    r.m_compareSenderType = senderCmp;
    return r;
}

// /Room (object) with the objects /Room/Cup (with a plain child Handle) and /Room/Kettle;
// /Lamp (object) apart; /Loose (no object).
struct Room {
    Testing::TestWorld world;
    // Must stay declared above the object pointers: their initialisers call Root, which appends to
    // this vector. It owns the root objects, and growing it moves only the unique_ptrs, so
    // pointers already handed out stay valid.
    std::vector<std::unique_ptr<SceneObject>> roots;
    SceneObject* room = Root("Room", true);
    // Initialisers run in order of declaration, so a parent has to stand above its children. Cup
    // before Kettle also makes Cup the earlier object in the duplicate id test.
    SceneObject* cup = Child(room, "Cup", true);
    SceneObject* handle = Child(cup, "Handle", false);
    SceneObject* kettle = Child(room, "Kettle", true);
    SceneObject* lamp = Root("Lamp", true);
    SceneObject* loose = Root("Loose", false);

    SceneObject* Root(const std::string& name, bool isObject) {
        roots.push_back(std::make_unique<SceneObject>(name));
        if (isObject) roots.back()->AddComponent<ZrlObject>();
        return roots.back().get();
    }
    // The parent owns the new child and the returned pointer only refers to it. Nothing goes into
    // roots, so LintRoom has to find children by walking down from their root.
    static SceneObject* Child(SceneObject* parent, const std::string& name, bool isObject) {
        SceneObject* o = parent->AddChild(std::make_unique<SceneObject>(name));
        if (isObject) o->AddComponent<ZrlObject>();
        return o;
    }
    // Adds the Wire on the first call and returns the same one afterwards, so one object can be
    // given both senders and receivers without getting a second component.
    static Wire& WireOf(SceneObject* o) {
        Wire* w = o->GetComponent<Wire>();
        return w ? *w : *o->AddComponent<Wire>();
    }
    std::vector<RoomLintFinding> Lint() {
        std::vector<SceneObject*> r;
        for (auto& p : roots) r.push_back(p.get());
        return LintRoom(r);
    }
};

// Putting the severity in front lets one string comparison check it together with the message. The
// order of the findings is kept.
std::vector<std::string> Texts(const std::vector<RoomLintFinding>& findings) {
    std::vector<std::string> out;
    for (const auto& f : findings) out.push_back(std::string(f.isError ? "error " : "warning ") + f.Text());
    return out;
}

}  // namespace

TEST(RoomLint, ReachFollowsScopeAndComparison) {
    struct Case {
        const char* what;
        // A pointer to member, because the table is built before any Room exists. Each case
        // applies it to its own fresh Room.
        SceneObject* Room::*receiver;
        BaseReceiverEv hear;
        bool reached;
        // Not reached, but the event comes in another scope: the receiver's line says so, and
        // the sender is not also told that nobody receives it.
        const char* otherScope = nullptr;
    };
    // Every case: /Room/Cup sends {"Cup", "ev_on"}.
    const Case cases[] = {
        {"global, letter case ignored", &Room::lamp,
         Hear(EventScope::Global, "EV_ON", ComparisonType::Match, "cup", ComparisonType::Match), true},
        {"global needs the sender id", &Room::lamp,
         Hear(EventScope::Global, "ev_on", ComparisonType::Match, "plate", ComparisonType::Match), false},
        {"internal on another object", &Room::lamp, Hear(EventScope::Internal, "ev_on"), false, "Global"},
        {"internal below the same object ignores the sender id", &Room::handle,
         Hear(EventScope::Internal, "ev_on", ComparisonType::Match, "nobody", ComparisonType::Match), true},
        {"a nested object's record is not its parent's", &Room::room, Hear(EventScope::Internal, "ev_on"), false,
         "Sibling"},
        {"sibling: two children of one object", &Room::kettle, Hear(EventScope::Sibling, "ev_on"), true},
        {"sibling: the sender's parent", &Room::room, Hear(EventScope::Sibling, "ev_on"), true},
        {"a sibling is not global", &Room::kettle, Hear(EventScope::Global, "ev_on"), false, "Sibling"},
        {"starts-with is case-sensitive", &Room::lamp, Hear(EventScope::Global, "EV_", ComparisonType::StartsWith),
         false},
        {"starts-with", &Room::lamp, Hear(EventScope::Global, "ev_", ComparisonType::StartsWith), true},
        {"ends-with", &Room::lamp, Hear(EventScope::Global, "_on", ComparisonType::EndsWith), true},
        {"empty id with contain takes every event", &Room::lamp, Hear(EventScope::Global, "", ComparisonType::Contain),
         true},
        {"not-equal", &Room::lamp, Hear(EventScope::Global, "ev_off", ComparisonType::NotEqual), true},
        {"not-equal ignores letter case", &Room::lamp, Hear(EventScope::Global, "EV_ON", ComparisonType::NotEqual),
         false},
        {"a record outside every object never hears", &Room::loose, Hear(EventScope::Global, "ev_on"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Room room;
        Room::WireOf(room.cup).m_send.push_back(BaseSenderEv("Cup", "ev_on"));
        Room::WireOf(room.*c.receiver).m_hear.push_back(c.hear);
        const auto texts = Texts(room.Lint());
        // Loose has no ZrlObject, so its record gets no warning of its own. The sender is still
        // told that nobody receives the event, which leaves one finding for that case.
        const bool outside = c.receiver == &Room::loose;  // not linted as a receiver at all
        std::vector<std::string> expected;
        if (!c.reached && !outside) {
            const std::string path = (room.*c.receiver)->Path();
            ASSERT_FALSE(texts.empty());
            // rfind with position 0 can match only at the start, so this is a prefix test. The
            // rest of the line varies with the case's id, scope and comparison.
            EXPECT_EQ(texts[0].rfind("warning " + path + ": Wire.m_hear[0]: no sender in the room raises ", 0), 0u)
                << texts[0];
            // For "Sibling" the text sought is: ; it comes as Sibling from /Room/Cup: set m_type
            // to "Sibling". Without another scope only the opening words are sought, and the next
            // check demands that they are absent.
            const std::string other = c.otherScope ? std::string("; it comes as ") + c.otherScope +
                                                         " from /Room/Cup: set m_type to \"" + c.otherScope + "\""
                                                   : std::string("; it comes as");
            EXPECT_EQ(texts[0].find(other) != std::string::npos, c.otherScope != nullptr) << texts[0];
        }
        if (!c.reached && !c.otherScope)
            expected.push_back("warning /Room/Cup: Wire.m_send[0]: nobody in the room receives \"ev_on\"");
        // Totals by case: reached gives 0 findings, reached only in another scope 1, not reached
        // at all 2, and the receiver on Loose 1.
        const std::size_t receiverWarnings = (!c.reached && !outside) ? 1 : 0;
        // Has to be an ASSERT: the loop below indexes texts and would run past its end if findings
        // were missing.
        ASSERT_EQ(texts.size(), receiverWarnings + expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(texts[receiverWarnings + i], expected[i]);
    }
}

TEST(RoomLint, UnsetRecordsAreSkipped) {
    Room room;
    Room::WireOf(room.cup).m_send.push_back(BaseSenderEv());
    Room::WireOf(room.lamp).m_hear.push_back(BaseReceiverEv());  // empty id, Match: never matches
    EXPECT_TRUE(room.Lint().empty());
}

// Also when the ids differ only in letter case: saved records are found without regard to it.
TEST(RoomLint, DuplicateIdIsAnErrorAndTheLaterObjectIsLeftOut) {
    for (const std::string name : {"Cup", "cUP"}) {
        SCOPED_TRACE(name);
        Room room;
        SceneObject* second = Room::Child(room.kettle, name, true);
        Room::WireOf(second).m_send.push_back(BaseSenderEv("Cup", "ev_twin"));
        // This receiver shows whether the second object was linted: if its sender counted, ev_twin
        // would be heard here and the second finding would vanish.
        Room::WireOf(room.lamp).m_hear.push_back(Hear(EventScope::Global, "ev_twin"));
        const auto texts = Texts(room.Lint());
        ASSERT_EQ(texts.size(), 2u);
        // The bracketed ending appears only when the spellings differ: "cUP" gets (as "Cup":
        // letter case does not count), while a second "Cup" gets none.
        EXPECT_EQ(texts[0], "error /Room/Kettle/" + name + ": object id \"" + name + "\" is already used by /Room/Cup" +
                                (name == "Cup" ? "" : " (as \"Cup\": letter case does not count)"));
        // The left-out object raises nothing.
        EXPECT_EQ(texts[1], "warning /Lamp: Wire.m_hear[0]: no sender in the room raises \"ev_twin\" (Global)");
    }
}

// Stick rules belong on the object that is dropped; on one that never is, they are warned of.
TEST(RoomLint, StickRulesOnAnObjectThatIsNeverDroppedAreWarnedOf) {
    Room room;
    room.cup->AddComponent<ZrlDraggable>();
    room.cup->AddComponent<ZrlStickable>();
    // The same stick component raises nothing beside a ZrlDraggable, so the finding further down
    // comes from the missing ZrlDraggable alone.
    EXPECT_TRUE(room.Lint().empty());
    room.kettle->AddComponent<ZrlStickable>();
    EXPECT_EQ(
        Texts(room.Lint()),
        (std::vector<std::string>{"warning /Room/Kettle: ZrlStickable.m_stickEvs: the object is never dropped (no "
                                  "ZrlDraggable), so its stick rules act for whatever is dropped on it; put them on "
                                  "the object that is dropped"}));
}

namespace {

// A trigger's event also goes straight to the other party of a collision (any object with a
// collider) as Internal, so an Internal receiver there is reached; one on an object that can
// never collide is not.
TEST(RoomLint, ColliderTriggerReachesTheOtherPartyAsInternal) {
    Room r;
    CollisionData trigger;
    trigger.m_senderEv = BaseSenderEv("table", "ev_on_table");
    r.kettle->AddComponent<ZrlCollider>()->m_collisionTriggers = {trigger};
    // A collider without triggers is enough to make Cup a possible other party. Lamp gets none,
    // and that is the only difference between the two receivers.
    r.cup->AddComponent<ZrlCollider>();
    Room::WireOf(r.cup).m_hear = {Hear(EventScope::Internal, "ev_on_table")};
    Room::WireOf(r.lamp).m_hear = {Hear(EventScope::Internal, "ev_on_table")};
    // The single finding also shows that the trigger's own event counts as received, through Cup;
    // otherwise Kettle would be warned of too.
    EXPECT_EQ(Texts(r.Lint()),
              std::vector<std::string>{
                  "warning /Lamp: Wire.m_hear[0]: no sender in the room raises \"ev_on_table\" (Internal); it "
                  "comes as Global from /Room/Kettle: set m_type to \"Global\""});
}

}  // namespace

TEST(RoomLint, NumberedEventsAreTheOnesRaisedAndUnusableDataIsWarnedOf) {
    Room room;
    auto* dice = room.cup->AddComponent<ZrlRandomNumber>();
    ZrlRandomNumber::RandomNumberEvent roll;
    roll.m_eventId = "ev_roll";
    // The number drawn is appended to this id, and both limits count: 1 to 2 gives ev_side1 and
    // ev_side2.
    roll.m_onRandomNumberEv = ZrlRandomNumber::RandomNumberSenderEv(BaseSenderEv("dice", "ev_side"));
    roll.m_onRandomNumberEv.m_minNumber = 1;
    roll.m_onRandomNumberEv.m_maxNumber = 2;
    dice->m_randomNumberEvs = {roll};
    dice->m_randomOnStart = true;
    // These limits belong to the start draw and are separate from the rule's 1 to 2, so the rule's
    // numbered events still count although this range is unusable.
    dice->m_minNumber = 4;
    dice->m_maxNumber = 3;  // upside down: nothing at start
    // Supplies the ev_roll that the rule listens for, so neither side of that pair adds a finding.
    Room::WireOf(room.cup).m_send.push_back(BaseSenderEv("Cup", "ev_roll"));
    // ev_side2 is raised and heard, so it stays silent. ev_side3 lies beyond the maximum of 2 and
    // has no sender, while ev_side1 is raised with nobody to hear it.
    Room::WireOf(room.lamp).m_hear = {
        Hear(EventScope::Global, "ev_side2", ComparisonType::Match, "dice", ComparisonType::Match),
        Hear(EventScope::Global, "ev_side3", ComparisonType::Match, "dice", ComparisonType::Match)};
    EXPECT_EQ(Texts(room.Lint()),
              (std::vector<std::string>{
                  "warning /Lamp: Wire.m_hear[1]: no sender in the room raises \"ev_side3\" (Global, sender \"dice\")",
                  "warning /Room/Cup: ZrlRandomNumber.m_randomNumberEvs[0].m_onRandomNumberEv: nobody in the room "
                  "receives \"ev_side1\"",
                  "warning /Room/Cup: ZrlRandomNumber.m_maxNumber: the maximum 3 is below the minimum 4; no start "
                  "number is drawn"}));
}
