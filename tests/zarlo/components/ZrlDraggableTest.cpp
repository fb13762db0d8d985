#include "zarlo/components/ZrlDraggable.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "scene/ComponentRegistry.h"
#include "scene/SceneFile.h"
#include "zarlo/components/DragRoom.h"
#include "zarlo/components/ZrlDragDrop.h"
#include "zarlo/controllers/ZrlCollider.h"

using namespace Brisolen::Zarlo;
using DragTesting::DragRoom;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::AddPlainElement;
using Testing::AddRoomObject;
using Testing::HearingProbe;

namespace {

// A 40 x 40 draggable cup at pos under parent, with begin and end events and both sounds.
ZrlDraggable* AddCup(SceneObject* parent, Vector2 pos = {0.f, 0.f}, Vector2 size = {40.f, 40.f}) {
    SceneObject* cup = AddRoomObject(parent, "Cup", pos, size);
    cup->AddComponent<HearingProbe>();
    auto* d = cup->AddComponent<ZrlDraggable>();
    d->m_hasBeginEv = true;
    d->m_beginEv = BaseSenderEv("cup", "ev_begin");
    d->m_hasEndEv = true;
    d->m_endEv = BaseSenderEv("cup", "ev_end");
    d->m_beginDragSfx.m_sfxName = "pick";
    d->m_endDragSfx.m_sfxName = "drop";
    return d;
}

using Strings = std::vector<std::string>;

}  // namespace

// The road of one drag out of a box: picked up (begin event while still in the box, then
// lifted to the room's root at the same place on screen and brought to the front, busy, the
// pick sound), moved with the finger, dropped (the room's controllers get the cup, the drop
// sound, free again, then the end event).
TEST_F(DragRoom, DragOutOfAContainerLeavesItForTheRoomRoot) {
    Run([](SceneObject* main) {
        SceneObject* box = AddRoomObject(main, "Box", {100.f, 0.f}, {300.f, 300.f});
        AddCup(box);
        AddRoomObject(main, "Lamp", {-300.f, 0.f}, {50.f, 50.f});
    });
    ZrlObject* cup = Obj("Box/Cup");
    ZrlObject* box = Obj("Box");
    ASSERT_EQ(cup->Parent(), box);
    Strings order;
    HearingProbe::Listen(&heard, [&](const SceneObject*, const BaseSenderEv& ev, EventScope scope) {
        if (scope != EventScope::Internal) return;
        if (ev.m_eventId == "ev_begin")
            order.push_back(std::string("begin in box ") + (cup->Parent() == box ? "yes" : "no") + ", busy " +
                            (cup->IsInAction ? "yes" : "no"));
        if (ev.m_eventId == "ev_end")
            order.push_back("end busy " + std::string(cup->IsInAction ? "yes" : "no") + ", tasks " +
                            std::to_string(Tasks()));
    });
    const Vector2 start = Screen("Box/Cup");
    Grab(start);
    EXPECT_EQ(order, (Strings{"begin in box yes, busy no"}));
    EXPECT_EQ(sounds.Played(), (Strings{"pick"}));
    EXPECT_TRUE(cup->IsInAction);
    EXPECT_EQ(cup->Parent(), nullptr);
    EXPECT_EQ(cup->RootRect()->ParentRect(), t.Main()->GetRect());
    EXPECT_EQ(cup->RootRect()->GetSiblingIndex(), static_cast<int>(t.Main()->ChildCount()) - 1);
    EXPECT_EQ(Screen("Cup"), start);
    EXPECT_EQ(Pos("Cup"), (Vector2{100.f, 0.f}));

    MoveBy({50.f, 30.f});
    MoveBy({-20.f, 10.f});
    EXPECT_EQ(Pos("Cup"), (Vector2{130.f, 40.f}));
    EXPECT_EQ(Tasks(), 0u);

    Release();
    EXPECT_EQ(order, (Strings{"begin in box yes, busy no", "end busy no, tasks 1"}));
    EXPECT_EQ(sounds.Played(), (Strings{"pick", "drop"}));
    EXPECT_FALSE(cup->IsInAction);
    EXPECT_EQ(cup->Parent(), nullptr);  // the collision controller decides whether it gets a new one
    EXPECT_EQ(heard, (Strings{"Cup:ev_begin:Internal", "Cup:ev_end:Internal"}));
}

// Dragged out of its box and saved without a parent, the cup comes back under the room's root
// where the child left it, not inside the box's space.
TEST_F(DragRoom, DraggedOutOfAContainerItIsBackWhereItWasLeft) {
    t.AddRoom("hall", [](SceneObject*) {});
    Run([](SceneObject* main) {
        SceneObject* box = AddRoomObject(main, "Box", {100.f, -150.f}, {300.f, 300.f});
        AddCup(box)->OwnerObject()->GetComponent<ZrlObject>()->m_isSaveable = true;
    });
    Grab(Screen("Box/Cup"));
    MoveBy({-300.f, 200.f});
    Release();
    t.Step();
    ASSERT_EQ(Obj("Cup")->Parent(), nullptr);
    const Vector2 left = Screen("Cup");
    t.Controller()->ToScene("hall");
    t.Step(2);
    t.Controller()->ToScene("room");
    t.Step(2);
    ASSERT_NE(t.Find("Cup"), nullptr);
    EXPECT_EQ(Obj("Cup")->Parent(), nullptr);
    EXPECT_EQ(t.Find("Cup")->GetRect()->ParentRect(), t.Main()->GetRect());
    EXPECT_EQ(Screen("Cup"), left);
}

// Keeping the parent keeps the cup in its box; keeping the sibling place keeps it behind the
// spoon that follows it.
TEST_F(DragRoom, ParentAndSiblingPlaceCanBeKept) {
    struct Case {
        bool siblingRemains;
        int index;  // the cup's sibling index in the box during the drag
    };
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.siblingRemains);
        Testing::RoomWorld world;
        world.AddRoom("room", [&c](SceneObject* main) {
            SceneObject* box = AddRoomObject(main, "Box", {100.f, 0.f}, {300.f, 300.f});
            ZrlDraggable* d = AddCup(box);
            d->m_parentRemains = true;
            d->m_siblingRemains = c.siblingRemains;
            AddRoomObject(box, "Spoon", {120.f, 0.f}, {20.f, 20.f});
        });
        ASSERT_TRUE(world.Start("room"));
        SceneObject* cup = world.Find("Box/Cup");
        const Vector2 p = cup->GetRect()->WorldPosition();
        world.Press(p);
        world.Move(p + Vector2{DragTesting::kNudge, 0.f});
        world.Move(p + Vector2{40.f, 0.f});
        EXPECT_EQ(cup->GetComponent<ZrlObject>()->Parent(), world.Find("Box")->GetComponent<ZrlObject>());
        EXPECT_EQ(cup->GetRect()->ParentRect(), world.Find("Box")->GetRect());
        EXPECT_EQ(cup->GetRect()->GetSiblingIndex(), c.index);
        EXPECT_EQ(cup->GetRect()->AnchoredPosition(), (Vector2{40.f, 0.f})) << "under the finger";
        world.Release(p + Vector2{40.f, 0.f});
    }
}

// The finger's motion is in screen pixels, the cup's in canvas units; a cup that moves only
// sideways ignores the vertical part.
TEST_F(DragRoom, MovesByTheFingersMotionInCanvasUnits) {
    struct Case {
        Vector2 reference;  // the canvas scaler's reference resolution (the screen is 1280 x 720)
        bool onlyHorizontal;
        Vector2 expected;  // after a finger motion of (60, 40)
    };
    for (const Case& c : {Case{{1280.f, 720.f}, false, {60.f, 40.f}}, Case{{640.f, 360.f}, false, {30.f, 20.f}},
                          Case{{1280.f, 720.f}, true, {60.f, 0.f}}}) {
        SCOPED_TRACE(c.reference.x);
        SCOPED_TRACE(c.onlyHorizontal);
        Testing::RoomWorld world;
        world.AddRoom("room", [&c](SceneObject* main) {
            main->Parent()->GetComponent<Platform::CanvasScaler>()->referenceResolution = c.reference;
            AddCup(main)->m_onlyHorizontalMove = c.onlyHorizontal;
        });
        ASSERT_TRUE(world.Start("room"));
        const Vector2 p = world.Find("Cup")->GetRect()->WorldPosition();
        world.Press(p);
        world.Move(p + Vector2{DragTesting::kNudge, 0.f});
        world.Move(p);
        world.Move(p + Vector2{60.f, 40.f});
        EXPECT_EQ(world.Find("Cup")->GetRect()->AnchoredPosition(), c.expected);
        world.Release(p + Vector2{60.f, 40.f});
    }
}

// Border 200 x 200 round the origin, cup 40 x 40: its centre stays within +-80. Pushed out
// through a corner, only the side is corrected while the side is out; the top or bottom
// follows at the first step in which the side is inside again.
TEST_F(DragRoom, BorderCorrectsOneSideAStepSidesFirst) {
    Run([](SceneObject* main) {
        ZrlDraggable* d = AddCup(main);
        d->m_isUsingBorder = true;
        d->m_border = AddPlainElement(main, "Border", {0.f, 0.f}, {200.f, 200.f})->GetRect();
    });
    Grab(Screen("Cup"));
    struct Step {
        Vector2 finger;
        Vector2 expected;
    };
    const Step steps[] = {
        {{100.f, 100.f}, {80.f, 100.f}},      // out at the top right: the right side only
        {{10.f, 0.f}, {80.f, 100.f}},         // still pushing the wall: the top stays out
        {{-10.f, 0.f}, {70.f, 80.f}},         // inside sideways again: now the top
        {{-200.f, -230.f}, {-80.f, -150.f}},  // out at the bottom left: the left side only
        {{30.f, 0.f}, {-50.f, -80.f}},        // then the bottom
        {{0.f, 200.f}, {-50.f, 80.f}},        // straight out of the top
    };
    for (const Step& s : steps) {
        MoveBy(s.finger);
        EXPECT_EQ(Pos("Cup"), s.expected) << s.finger.x << ", " << s.finger.y;
    }
    Release();
}

// The inner area (200 x 100, taken as centred on the origin wherever it is placed) must stay
// covered: a big panorama is held so that it covers it; a cup narrower and lower than the
// area ends every step with its right edge on the area's right edge and its bottom edge on
// the area's bottom edge.
TEST_F(DragRoom, InnerLimitAreaStaysCovered) {
    struct Case {
        const char* name;
        Vector2 size;
        Vector2 finger;
        Vector2 expected;
    };
    const Case cases[] = {
        {"cup", {40.f, 40.f}, {30.f, 30.f}, {80.f, -30.f}},
        {"cup pulled far left", {40.f, 40.f}, {-300.f, 0.f}, {80.f, -30.f}},
        {"panorama pulled right", {400.f, 300.f}, {150.f, 0.f}, {100.f, 0.f}},
        {"panorama pulled down", {400.f, 300.f}, {-30.f, -120.f}, {-30.f, -100.f}},
        {"panorama inside the slack", {400.f, 300.f}, {-60.f, 40.f}, {-60.f, 40.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::RoomWorld world;
        world.AddRoom("room", [&c](SceneObject* main) {
            AddCup(main, {0.f, 0.f}, c.size)->m_innerLimitArea =
                AddPlainElement(main, "Inner", {300.f, 200.f}, {200.f, 100.f})->GetRect();
        });
        ASSERT_TRUE(world.Start("room"));
        const Vector2 p = world.Find("Cup")->GetRect()->WorldPosition();
        world.Press(p);
        world.Move(p + Vector2{DragTesting::kNudge, 0.f});
        world.Move(p);
        world.Move(p + c.finger);
        EXPECT_EQ(world.Find("Cup")->GetRect()->AnchoredPosition(), c.expected);
        world.Release(p + c.finger);
    }
}

// A drag that starts on a busy object, or on a draggable switched off by an event, is
// ignored whole.
TEST_F(DragRoom, DragOfABusyOrInactiveObjectIsIgnoredWhole) {
    Run([](SceneObject* main) {
        ActivatorEv lock;
        lock.m_type = EventScope::Global;
        lock.m_eventId = "ev_lock";
        lock.m_senderId = "door";
        AddCup(main)->m_activateEvs = {lock};
        AddRoomObject(main, "Door", {300.f, 0.f});
    });
    for (bool busy : {true, false}) {
        SCOPED_TRACE(busy);
        if (busy) {
            Obj("Cup")->IsInAction = true;
        } else {
            t.Controller()->BroadcastEvent(Obj("Door"), BaseSenderEv("door", "ev_lock"));
            ASSERT_FALSE(Comp<ZrlDraggable>("Cup")->IsActive());
            heard.clear();
        }
        Grab(Screen("Cup"));
        MoveBy({60.f, 0.f});
        Release();
        EXPECT_EQ(Pos("Cup"), (Vector2{0.f, 0.f}));
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(sounds.Played().empty());
        EXPECT_EQ(Tasks(), 0u);
        EXPECT_EQ(Obj("Cup")->IsInAction, busy);
        Obj("Cup")->IsInAction = false;
    }
}

// The road of a drop: the finger lets go of the cup over the table's top, and in the same
// frame the room finds the pair and raises the cup's trigger.
TEST_F(DragRoom, DroppedOnATableTheRoomFindsWhereItLanded) {
    Run([](SceneObject* main) {
        SceneObject* table = AddRoomObject(main, "Table", {200.f, -100.f}, {300.f, 100.f});
        table->AddComponent<ZrlCollider>()->m_colliders = {
            ColliderData("table_top", AddPlainElement(table, "Top", {0.f, 40.f}, {300.f, 20.f})->GetRect())};
        SceneObject* cup = AddCup(main)->OwnerObject();
        auto* collider = cup->AddComponent<ZrlCollider>();
        collider->m_colliders = {
            ColliderData("cup_base", AddPlainElement(cup, "Base", {0.f, -15.f}, {40.f, 10.f})->GetRect())};
        CollisionData onTable("cup_base", "top");
        onTable.m_comparisonOther = Brisolen::ComparisonType::EndsWith;
        onTable.m_senderEv = BaseSenderEv("cup", "ev_on_table");
        collider->m_collisionTriggers = {onTable};
    });
    Grab(Screen("Cup"));
    MoveBy({200.f, -25.f});  // the base's bottom at -45, the top's upper edge at -50: apart
    Release();
    EXPECT_EQ(heard, (Strings{"Cup:ev_begin:Internal", "Cup:ev_end:Internal"}));
    EXPECT_EQ(Tasks(), 1u);  // tested again every frame

    heard.clear();
    Grab(Screen("Cup"));
    MoveBy({0.f, -20.f});
    Release();
    // The new drop replaces the first one's pending test: one landing, one event.
    EXPECT_EQ(heard, (Strings{"Cup:ev_begin:Internal", "Cup:ev_end:Internal", "Cup:ev_on_table:Internal"}));
    EXPECT_EQ(Tasks(), 0u);
}

// A border switched on without its element, and a drag-drop without its target, are
// reported once at room start; the drags still work (no border; every drop a miss).
TEST_F(DragRoom, MissingBorderOrDropTargetIsReported) {
    Run([](SceneObject* main) {
        AddCup(main)->m_isUsingBorder = true;
        SceneObject* plate = AddRoomObject(main, "Plate", {-300.f, 0.f}, {40.f, 40.f});
        plate->AddComponent<ZrlDragDrop>();
    });
    EXPECT_EQ(t.Log().Count("/Canvas/Main/Cup: ZrlDraggable.m_border: is not set but m_isUsingBorder is"), 1u);
    EXPECT_EQ(t.Log().Count("/Canvas/Main/Plate: ZrlDragDrop.m_dropTarget: is not set"), 1u);
    Grab(Screen("Cup"));
    MoveBy({500.f, 0.f});
    Release();
    EXPECT_EQ(Pos("Cup"), (Vector2{500.f, 0.f}));
    Grab(Screen("Plate"));
    MoveBy({100.f, 0.f});
    Release();
    EXPECT_TRUE(Obj("Plate")->IsInAction);  // gliding back
    t.Step();
    EXPECT_EQ(Pos("Plate"), (Vector2{-300.f, 0.f}));
}

TEST(ZrlDraggableSceneFileTest, ComponentsAreRegistered) {
    for (const char* type : {"ZrlDraggable", "ZrlDragDrop", "ZrlCollider"}) {
        auto c = Brisolen::Scene::ComponentRegistry::Instance().Create(type);
        ASSERT_NE(c, nullptr) << type;
        EXPECT_STREQ(c->TypeName(), type);
    }
}

TEST(ZrlDraggableSceneFileTest, ReadsItsFieldsFromAPrefab) {
    Testing::TestWorld tw;
    Brisolen::Scene::Install(tw.World());
    const std::string text = R"({ "name": "Cup",
      "children": [ { "name": "Look", "rect": { "size": [30, 80] }, "components": [ { "type": "Image" } ] },
                    { "name": "Touch", "components": [ { "type": "Image" } ] },
                    { "name": "Border", "rect": { "size": [500, 400] } } ],
      "components": [ { "type": "ZrlObject" },
        { "type": "ZrlDraggable", "m_hasBeginEv": true, "m_beginEv": { "m_senderId": "cup", "m_eventId": "ev_pick" },
          "m_beginDragSfx": { "m_sfxName": "pick" }, "m_tapArea": { "m_reference": "@./Look", "m_target": "@./Touch" },
          "m_parentRemains": true, "m_onlyHorizontalMove": true, "m_isUsingBorder": true, "m_border": "@./Border" } ] })";
    std::vector<Brisolen::Scene::SceneError> errors;
    auto cup = Brisolen::Scene::ReadPrefab("prefabs/cup", text, &errors);
    ASSERT_NE(cup, nullptr);
    for (const auto& e : errors) ADD_FAILURE() << e.Message();
    auto* d = cup->GetComponent<ZrlDraggable>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_beginEv.m_eventId, "ev_pick");
    EXPECT_EQ(d->m_beginDragSfx.m_sfxName, "pick");
    EXPECT_EQ(d->m_tapArea.m_reference, cup->Find("Look")->GetComponent<Platform::Image>());
    EXPECT_EQ(d->m_tapArea.m_target, cup->Find("Touch")->GetComponent<Platform::Image>());
    EXPECT_TRUE(d->m_parentRemains);
    EXPECT_FALSE(d->m_siblingRemains);
    EXPECT_TRUE(d->m_onlyHorizontalMove);
    EXPECT_EQ(d->m_border, cup->Find("Border")->GetRect());
    EXPECT_EQ(d->m_innerLimitArea, nullptr);

    const std::string dropText = R"({ "name": "Key", "children": [ { "name": "Lock" } ],
      "components": [ { "type": "ZrlObject" },
        { "type": "ZrlDragDrop", "m_parentRemains": true, "m_dropTarget": "@./Lock", "m_snapBackDuration": 0.4,
          "m_hasSuccessDropEv": true, "m_successDropEv": { "m_senderId": "key", "m_eventId": "ev_unlock" } } ] })";
    auto key = Brisolen::Scene::ReadPrefab("prefabs/key", dropText, &errors);
    ASSERT_NE(key, nullptr);
    for (const auto& e : errors) ADD_FAILURE() << e.Message();
    auto* dd = key->GetComponent<ZrlDragDrop>();
    ASSERT_NE(dd, nullptr);
    EXPECT_TRUE(dd->m_parentRemains);
    EXPECT_EQ(dd->m_dropTarget, key->Find("Lock")->GetRect());
    EXPECT_FLOAT_EQ(dd->m_snapBackDuration, 0.4f);
    EXPECT_EQ(dd->m_successDropEv.m_eventId, "ev_unlock");
}
