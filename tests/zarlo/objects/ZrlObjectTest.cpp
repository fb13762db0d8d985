/*
 * Runs small rooms and checks how objects number their components, react to events, find their
 * siblings, and save and load themselves. Each test describes its room in a callback, starts it,
 * looks objects up by path, and then drives them through the game controller or calls OnSave and
 * OnLoad directly. The test that leaves its room and comes back looks its objects up again before
 * checking them. The last one checks that starting a room leaves running tweens alone.
 */
#include "zarlo/objects/ZrlObject.h"

#include <gtest/gtest.h>

#include "platform/ElementRect.h"
#include "support/RoomWorld.h"
#include "tween/TweenChainer.h"
#include "tween/TweenComponents.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlActivator.h"
#include "zarlo/persistence/SaveKeys.h"
#include "zarlo/persistence/ZrlPersister.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Testing::RoomWorld;

namespace {

// A behaviour that counts what it hears through its own receiver records.
class Listener final : public ZrlComponentActive {
    BRISOLEN_COMPONENT(Listener)
public:
    std::vector<BaseReceiverEv> m_receivers;
    int heard = 0;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override {
        // Comes before the activity test so that an activator record can switch the component on
        // while it is off. With the order reversed, a listener that starts switched off would
        // never hear the event meant to wake it.
        ZrlComponentActive::OnReceiveEvent(ev, scope);
        if (!IsActive()) return false;
        for (auto& r : m_receivers)
            if (r.Matches(ev, scope, false)) {
                ++heard;
                return true;
            }
        return false;
    }
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_receivers", m_receivers);
    }
};

// Neither hears events nor holds fields. It is there to be numbered, which shows that components
// other than active ones get an id too.
class Passive final : public ZrlComponentBase {
    BRISOLEN_COMPONENT(Passive)
};

SceneObject* AddObject(SceneObject* parent, const std::string& name, bool saveable = true,
                       Platform::Vector2 pos = {0, 0}) {
    SceneObject* o = parent->AddChild(std::make_unique<SceneObject>(name));
    o->GetRect()->SetAnchoredPosition(pos);
    o->AddComponent<ZrlObject>()->m_isSaveable = saveable;
    return o;
}

// The flag is the state the record sets: true switches its target on. The scope is Global, so the
// event may come from an unrelated object.
ActivatorEv Activator(const std::string& ev, bool flag) {
    ActivatorEv a;
    a.m_type = EventScope::Global;
    a.m_eventId = ev;
    a.m_compareSenderType = Brisolen::ComparisonType::Contain;  // any sender
    a.m_flag = flag;
    return a;
}

}  // namespace

TEST(ZrlObject, ComponentsNumberedAcrossPlainChildrenNotNestedObjects) {
    RoomWorld t;
    t.AddRoom("room", [](SceneObject* main) {
        SceneObject* outer = AddObject(main, "Outer");
        outer->AddComponent<Passive>();
        outer->AddComponent<Listener>();
        // Has no ZrlObject of its own, so the component on it belongs to Outer. Nested does have
        // one and starts its own numbering.
        SceneObject* plain = outer->AddChild(std::make_unique<SceneObject>("Plain"));
        plain->AddComponent<Passive>();
        SceneObject* nested = AddObject(outer, "Nested");
        nested->AddComponent<Passive>();
    });
    ASSERT_TRUE(t.Start("room"));
    auto* outer = t.Find("Outer")->GetComponent<ZrlObject>();
    auto* nested = t.Find("Outer/Nested")->GetComponent<ZrlObject>();
    const auto& comps = outer->ComponentSystem().Components;
    // Outer's own two components come first as 0 and 1, then the one on Plain as 2. The component
    // on Nested is not among them.
    ASSERT_EQ(comps.size(), 3u);
    EXPECT_EQ(comps[0]->ComponentId(), "0");
    EXPECT_EQ(comps[1]->ComponentId(), "1");
    EXPECT_EQ(comps[2]->ComponentId(), "2");
    EXPECT_EQ(dynamic_cast<Platform::Component*>(comps[2])->Owner()->Name(), "Plain");
    ASSERT_EQ(nested->ComponentSystem().Components.size(), 1u);
    // Nested keeps its components to itself but still has Outer as its parent.
    EXPECT_EQ(nested->Parent(), outer);
}

TEST(ZrlObject, SwitchedOnByActivatorAndStillOnAfterReturning) {
    RoomWorld t;
    t.AddRoom("room", [](SceneObject* main) {
        SceneObject* lamp = AddObject(main, "Lamp");
        auto* l = lamp->AddComponent<Listener>();
        // Starts switched off, with ev_power as the one event that can switch it on. The tap
        // record below belongs to the listener itself and has no effect until then.
        l->m_isInactive = true;
        l->m_activateEvs = {Activator("ev_power", true)};
        BaseReceiverEv tap;
        tap.m_type = EventScope::Global;
        tap.m_eventId = "ev_tap";
        tap.m_compareSenderType = Brisolen::ComparisonType::Contain;
        l->m_receivers = {tap};
        AddObject(main, "Switch");
    });
    t.AddRoom("hall", [](SceneObject*) {});
    ASSERT_TRUE(t.Start("room"));
    auto* sw = t.Find("Switch")->GetComponent<ZrlObject>();
    auto* listener = t.Find("Lamp")->GetComponent<Listener>();
    t.Controller()->BroadcastEvent(sw, BaseSenderEv("switch", "ev_tap"));
    EXPECT_EQ(listener->heard, 0);  // off: only activator events reach it
    t.Controller()->BroadcastEvent(sw, BaseSenderEv("switch", "ev_power"));
    EXPECT_TRUE(listener->IsActive());
    t.Controller()->BroadcastEvent(sw, BaseSenderEv("switch", "ev_tap"));
    // One and not two: the tap sent while the listener was off is lost, not kept for later.
    EXPECT_EQ(listener->heard, 1);

    t.Controller()->ToScene("hall");
    t.Step();
    t.Controller()->ToScene("room");
    t.Step(2);
    auto* again = t.Find("Lamp")->GetComponent<Listener>();
    // The room's design has the listener switched off, so being on after the return comes from the
    // saved state.
    EXPECT_TRUE(again->IsActive());
    std::string v;
    // The key is a prefix followed by the component id. The listener is the lamp's only numbered
    // component, hence 0; the state is stored as text.
    EXPECT_TRUE(t.Find("Lamp")->GetComponent<ZrlObject>()->ObjectData().TryGetString(SaveKeys::IsActive + "0", v));
    EXPECT_EQ(v, "1");
}

TEST(ZrlObject, SavesTruncatedPositionAndParent) {
    RoomWorld t;
    t.AddRoom("room", [](SceneObject* main) {
        SceneObject* table = AddObject(main, "Table");
        // Fractions of both signs tell cutting off from rounding: 100.9 gives 100 where rounding
        // would give 101, and -20.9 gives -20 where rounding, or flooring, would give -21.
        AddObject(table, "Cup", true, {100.9f, -20.9f});
    });
    ASSERT_TRUE(t.Start("room"));
    auto* cup = t.Find("Table/Cup")->GetComponent<ZrlObject>();
    auto record = cup->OnSave();
    std::string x, y, parent;
    record->TryGetString("x", x);
    record->TryGetString("y", y);
    record->TryGetString("parent", parent);
    EXPECT_EQ(x, "100");
    EXPECT_EQ(y, "-20");
    EXPECT_EQ(parent, "Table");
    EXPECT_EQ(record.get(), cup->ObjectDataPtr().get());  // the record itself, not a copy

    // Placement keys are kept while there is a parent and dropped without one.
    for (ZrlObject* o : {cup, t.Find("Table")->GetComponent<ZrlObject>()}) {
        // Both objects are given the same two keys by hand, so any difference after OnSave comes
        // from the parent: Cup has Table, Table has none.
        o->ObjectData().InsertPair(KVData(SaveKeys::ColliderArea, "Table"));
        o->ObjectData().InsertPair(KVData(SaveKeys::StickToOther, "Table"));
        auto saved = o->OnSave();
        const bool kept = o->Parent() != nullptr;
        EXPECT_EQ(saved->FindPair(SaveKeys::ColliderArea) != nullptr, kept) << o->ObjectId();
        EXPECT_EQ(saved->FindPair(SaveKeys::StickToOther) != nullptr, kept) << o->ObjectId();
        // Starts as a text that neither object should save, so a missing parent key would show.
        // Table is expected to have the key with an empty value, not to lack it.
        std::string p = "?";
        saved->TryGetString("parent", p);
        EXPECT_EQ(p, kept ? "Table" : "") << o->ObjectId();
    }
}

TEST(ZrlObject, LoadAppliesParentThenPosition) {
    RoomWorld t;
    t.AddRoom("room", [](SceneObject* main) {
        SceneObject* table = AddObject(main, "Table");
        AddObject(table, "Cup", true, {5, 5});
        AddObject(main, "Shelf", true, {300, 0});
    });
    ASSERT_TRUE(t.Start("room"));
    auto* cup = t.Find("Table/Cup")->GetComponent<ZrlObject>();
    auto* shelf = t.Find("Shelf")->GetComponent<ZrlObject>();

    auto empty = std::make_shared<SaveObjectData>("Cup");
    empty->InsertPair(KVData("parent", ""));
    cup->OnLoad(empty);
    EXPECT_EQ(cup->Parent(), nullptr);  // an empty saved parent clears the designed one

    // Differs from the design in both parent and position, so each part of the load can be seen to
    // work.
    auto moved = std::make_shared<SaveObjectData>("Cup");
    moved->InsertPair(KVData("parent", "Shelf"));
    moved->InsertPair(KVData("x", 12));
    moved->InsertPair(KVData("y", -7));
    cup->OnLoad(moved);
    EXPECT_EQ(cup->Parent(), shelf);
    // Shelf stands at 300, 0, yet the cup's anchored position is the saved pair itself, unchanged
    // by the move to another parent. Setting the position before the parent could let that move
    // shift it.
    EXPECT_EQ(cup->RootRect()->AnchoredPosition(), (Platform::Vector2{12, -7}));

    // The saved y is a good integer but is not applied either: the position changes as a pair or
    // not at all, so y stays -7 instead of becoming 1.
    auto unknown = std::make_shared<SaveObjectData>("Cup");
    unknown->InsertPair(KVData("parent", "Nowhere"));
    unknown->InsertPair(KVData("x", "abc"));
    unknown->InsertPair(KVData("y", 1));
    cup->OnLoad(unknown);
    EXPECT_EQ(cup->Parent(), shelf);  // an id that names no object leaves the parent
    EXPECT_EQ(cup->RootRect()->AnchoredPosition(), (Platform::Vector2{12, -7}));  // x not an integer
}

TEST(ZrlObject, IsSiblingTable) {
    RoomWorld t;
    // Two families and a loner: P holds A and B, A holds AChild, Lone holds LoneChild, and Other
    // has no relatives.
    t.AddRoom("room", [](SceneObject* main) {
        SceneObject* p = AddObject(main, "P");
        SceneObject* a = AddObject(p, "A");
        AddObject(p, "B");
        AddObject(a, "AChild");
        SceneObject* lone = AddObject(main, "Lone");
        AddObject(lone, "LoneChild");
        AddObject(main, "Other");
    });
    ASSERT_TRUE(t.Start("room"));
    auto obj = [&](const char* path) { return t.Find(path)->GetComponent<ZrlObject>(); };
    struct Case {
        const char* receiver;
        const char* sender;
        bool sibling;
    };
    // The relation is asked of the receiver and does not hold both ways: P/A is a sibling for its
    // child AChild, but AChild is none for P/A. A sender's children count when the sender has no
    // parent itself, which lets LoneChild in and keeps AChild out. Other and Lone both lack a
    // parent, and that alone does not make them siblings.
    const Case cases[] = {
        {"P", "P/A", true},                // the sender's parent
        {"P/B", "P/A", true},              // shares the sender's parent
        {"Lone/LoneChild", "Lone", true},  // child of a parentless sender
        {"P/A/AChild", "P/A", false},      // child of a sender that has a parent
        {"Other", "Lone", false},
        {"P/A", "P/A/AChild", true},  // the sender's parent
    };
    for (const auto& c : cases)
        EXPECT_EQ(obj(c.receiver)->IsSibling(obj(c.sender)), c.sibling) << c.receiver << " <- " << c.sender;
}

TEST(ZrlActivator, OnlyTheFirstMatchingRecordActs) {
    RoomWorld t;
    t.AddRoom("room", [](SceneObject* main) {
        SceneObject* lamp = AddObject(main, "Lamp");
        SceneObject* glow = lamp->AddChild(std::make_unique<SceneObject>("Glow"));
        SceneObject* dark = lamp->AddChild(std::make_unique<SceneObject>("Dark"));
        auto* act = lamp->AddComponent<ZrlActivator>();
        VisibilityEv show;
        // Assigns just the activator part of the record; the fields that VisibilityEv adds keep
        // their defaults.
        static_cast<ActivatorEv&>(show) = Activator("ev_light", true);
        // Replaces the Global scope set by the helper. The lamp itself sends the event below, so
        // its own component hears it as Internal.
        show.m_type = EventScope::Internal;
        show.m_otherObject = glow;
        // Copied after the scope and event are set, so both records match the same event and
        // differ in flag and target.
        VisibilityEv hide = show;
        hide.m_flag = false;
        hide.m_otherObject = dark;
        act->m_visibilityEv = {show, hide};
        // Glow starts hidden and Dark visible, so either record would cause a change that can be
        // seen if it acted.
        glow->SetActive(false);
    });
    ASSERT_TRUE(t.Start("room"));
    auto* lamp = t.Find("Lamp")->GetComponent<ZrlObject>();
    t.Controller()->BroadcastEvent(lamp, BaseSenderEv("lamp", "ev_light"));
    EXPECT_TRUE(t.Find("Lamp/Glow")->Active());
    EXPECT_TRUE(t.Find("Lamp/Dark")->Active());  // the second matching record did nothing
}

namespace {

// A scene chainer on a make-believe object starts before the room sets its objects up (it
// comes first in scene order); the room's set-up must not stop what it started.
TEST(ZrlObjectTweens, ASceneChainerOnAnObjectPlaysItsStartTweensInAStartedRoom) {
    RoomWorld t;
    t.AddRoom("room", [](SceneObject* main) {
        SceneObject* cup = main->AddChild(std::make_unique<SceneObject>("Cup"));
        cup->AddComponent<ZrlObject>();
        auto* move = cup->AddComponent<Brisolen::Tween::TweenMove>();
        move->m_tweenData.m_id = "tw_slide";
        move->m_type = Brisolen::Tween::TargetType::ElementRect;
        move->m_moveData = {Brisolen::Tween::MoveData({60.f, 0.f}, 0.5f, Brisolen::Tween::TweenType::To,
                                                      Brisolen::Tween::Easing::Linear, 0.f)};
        // Names the tween by its id, which has to equal the m_id given to the move above.
        cup->AddComponent<Brisolen::Tween::TweenChainer>()->m_playOnAwake = {"tw_slide"};
    });
    ASSERT_TRUE(t.Start("room"));
    // Longer than the tween's 0.5 seconds, so the cup must stand exactly at the end point. A tween
    // stopped by the room's set-up would leave it short of 60.
    t.StepSeconds(0.7f);
    EXPECT_EQ(t.Find("Cup")->GetRect()->AnchoredPosition(), (Platform::Vector2{60.f, 0.f}));
}

}  // namespace
