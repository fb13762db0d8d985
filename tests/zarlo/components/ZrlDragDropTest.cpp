#include "zarlo/components/ZrlDragDrop.h"

#include <gtest/gtest.h>

#include "zarlo/components/DragRoom.h"

using namespace Brisolen::Zarlo;
using DragTesting::DragRoom;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::AddPlainElement;
using Testing::AddRoomObject;
using Testing::HearingProbe;

namespace {

using Strings = std::vector<std::string>;

// A 40 x 40 cup at pos under parent that must be dropped on a 60 x 60 target at (100, 0) of
// the main screen (its left edge at x = 70) and glides back over half a second.
ZrlDragDrop* AddCup(SceneObject* parent, SceneObject* main, Vector2 pos, const std::string& name = "Cup") {
    SceneObject* cup = AddRoomObject(parent, name, pos, {40.f, 40.f});
    cup->AddComponent<HearingProbe>();
    auto* d = cup->AddComponent<ZrlDragDrop>();
    d->m_hasEndEv = true;
    d->m_endEv = BaseSenderEv("cup", "ev_end");
    d->m_beginDragSfx.m_sfxName = "pick";
    d->m_endDragSfx.m_sfxName = "drop";
    d->m_dropTarget = AddPlainElement(main, name + "Target", {100.f, 0.f}, {60.f, 60.f})->GetRect();
    d->m_snapBackDuration = 0.5f;
    d->m_hasSuccessDropEv = true;
    d->m_successDropEv = BaseSenderEv("cup", "ev_success");
    return d;
}

}  // namespace

// Dropped one unit short of the target it glides home; dropped touching its edge it stays and
// says so, after the end event; missed after that, it glides to where it started.
TEST_F(DragRoom, DropTouchingTheTargetsEdgeSucceeds) {
    Run([](SceneObject* main) { AddCup(main, main, {0.f, 0.f}); });
    Grab(Screen("Cup"));
    MoveBy({49.f, 0.f});
    Release();
    EXPECT_EQ(heard, (Strings{"Cup:ev_end:Internal"}));
    t.StepSeconds(0.6f);
    EXPECT_EQ(Pos("Cup"), (Vector2{0.f, 0.f}));

    heard.clear();
    Grab(Screen("Cup"));
    MoveBy({50.f, 0.f});
    Release();
    EXPECT_EQ(heard, (Strings{"Cup:ev_end:Internal", "Cup:ev_success:Internal"}));
    t.StepSeconds(0.6f);
    EXPECT_EQ(Pos("Cup"), (Vector2{50.f, 0.f}));
    EXPECT_FALSE(Obj("Cup")->IsInAction);
    EXPECT_FALSE(Comp<ZrlDragDrop>("Cup")->IsSnappingBack());

    // Home stays where the room started it: a later miss glides back there, not to the last
    // good drop.
    Grab(Screen("Cup"));
    MoveBy({0.f, -150.f});
    Release();
    t.StepSeconds(0.6f);
    EXPECT_EQ(Pos("Cup"), (Vector2{0.f, 0.f}));
}

// A missed drop puts the cup back into the box it started in, at the same place on screen,
// and glides it to its starting place over m_snapBackDuration. Meanwhile it is busy: a new
// drag does nothing at all, not even its sound, and its release nothing either.
TEST_F(DragRoom, MissedDropGlidesBackIntoItsBoxAndRefusesDragsMeanwhile) {
    Run([](SceneObject* main) {
        SceneObject* box = AddRoomObject(main, "Box", {-200.f, 0.f}, {300.f, 300.f});
        AddCup(box, main, {20.f, 0.f});
    });
    ZrlObject* cup = Obj("Box/Cup");
    ZrlObject* box = Obj("Box");
    Grab(Screen("Box/Cup"));
    MoveBy({100.f, 150.f});
    ASSERT_EQ(cup->Parent(), nullptr);
    const Vector2 droppedAt = cup->RootRect()->WorldPosition();
    Release();
    const std::size_t tasks = Tasks();
    EXPECT_EQ(tasks, 1u);
    EXPECT_EQ(cup->Parent(), box);
    EXPECT_EQ(cup->RootRect()->ParentRect(), box->RootRect());
    EXPECT_TRUE(cup->IsInAction);
    EXPECT_TRUE(Comp<ZrlDragDrop>("Box/Cup")->IsSnappingBack());
    // Same place on screen: at most one step of the glide away.
    const Vector2 start = droppedAt - box->RootRect()->WorldPosition();
    EXPECT_NEAR(Pos("Box/Cup").x, start.x, 5.f);
    EXPECT_NEAR(Pos("Box/Cup").y, start.y, 5.f);

    t.StepSeconds(0.2f);
    const Vector2 mid = Pos("Box/Cup");
    EXPECT_GT(mid.x, 20.f);
    EXPECT_LT(mid.x, start.x);
    heard.clear();
    sounds.Clear();
    Grab(Screen("Box/Cup"));
    MoveBy({80.f, 0.f});
    Release();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(sounds.Played().empty());
    EXPECT_EQ(Tasks(), tasks);
    EXPECT_TRUE(cup->IsInAction);

    t.StepSeconds(0.3f);
    EXPECT_EQ(Pos("Box/Cup"), (Vector2{20.f, 0.f}));
    EXPECT_FALSE(cup->IsInAction);
    EXPECT_FALSE(Comp<ZrlDragDrop>("Box/Cup")->IsSnappingBack());
    EXPECT_TRUE(heard.empty());

    Grab(Screen("Box/Cup"));
    EXPECT_EQ(sounds.Played(), (Strings{"pick"}));
    Release();
}

// A cup that had no parent object at the start glides back without getting one; one that
// sat in a plain group returns into the group, so that it ends where it started on screen.
TEST_F(DragRoom, MissedDropWithoutOriginParentGlidesBackInPlace) {
    Run([](SceneObject* main) {
        AddCup(main, main, {0.f, -100.f});
        SceneObject* shelf = AddPlainElement(main, "Shelf", {-300.f, 150.f}, {200.f, 100.f});
        AddCup(shelf, main, {20.f, 0.f}, "Mug");
    });
    for (const char* path : {"Cup", "Shelf/Mug"}) {
        SCOPED_TRACE(path);
        SceneObject* go = t.Find(path);
        const Vector2 screen = go->GetRect()->WorldPosition();
        Platform::ElementRect* home = go->GetRect()->ParentRect();
        Grab(screen);
        MoveBy({150.f, 20.f});
        Release();
        EXPECT_EQ(go->GetComponent<ZrlObject>()->Parent(), nullptr);
        EXPECT_EQ(go->GetRect()->ParentRect(), home);
        t.StepSeconds(0.55f);
        EXPECT_EQ(go->GetRect()->WorldPosition(), screen);
        EXPECT_FALSE(go->GetComponent<ZrlObject>()->IsInAction);
    }
}

// Leaving the room while a missed cup still glides home: the room reopens with the cup at its
// starting place and free, not stranded where the glide was at the save.
TEST_F(DragRoom, SaveWhileGlidingHomeKeepsTheStartingPlace) {
    t.AddRoom("hall", [](SceneObject*) {});
    Run([](SceneObject* main) {
        SceneObject* box = AddRoomObject(main, "Box", {-200.f, 0.f}, {300.f, 300.f});
        AddCup(box, main, {20.f, 0.f})->OwnerObject()->GetComponent<ZrlObject>()->m_isSaveable = true;
    });
    Grab(Screen("Box/Cup"));
    MoveBy({100.f, 150.f});
    Release();
    t.StepSeconds(0.2f);
    ASSERT_TRUE(Comp<ZrlDragDrop>("Box/Cup")->IsSnappingBack());
    t.LeaveAndComeBack("hall");
    EXPECT_EQ(Obj("Box/Cup")->Parent(), Obj("Box"));
    EXPECT_EQ(Pos("Box/Cup"), (Vector2{20.f, 0.f}));
    EXPECT_FALSE(Obj("Box/Cup")->IsInAction);
    EXPECT_FALSE(Comp<ZrlDragDrop>("Box/Cup")->IsSnappingBack());
}

// Two crayons sharing one box: with their own place on the target each goes back to its own
// slot after a drop in the box, never onto the other's.
TEST_F(DragRoom, ThingsSharingATargetEachKeepTheirOwnSlot) {
    Run([](SceneObject* main) {
        SceneObject* box = AddPlainElement(main, "Box", {0.f, 0.f}, {300.f, 100.f});
        for (auto [name, x] : {std::pair{"Red", -60.f}, std::pair{"Blue", 60.f}}) {
            auto* d = AddRoomObject(main, name, {x, 0.f}, {40.f, 40.f})->AddComponent<ZrlDragDrop>();
            d->m_dropTarget = box->GetRect();
            d->m_snapBackDuration = 0.2f;
            d->m_ownPlaceOnTarget = true;
        }
    });
    Grab(Screen("Red"));
    MoveBy({120.f, 0.f});  // right onto the blue one's slot, inside the box
    Release();
    EXPECT_TRUE(Obj("Red")->IsInAction);
    t.StepSeconds(0.4f);
    EXPECT_EQ(Pos("Red"), (Vector2{-60.f, 0.f}));
    EXPECT_EQ(Pos("Blue"), (Vector2{60.f, 0.f}));
    EXPECT_FALSE(Obj("Red")->IsInAction);
}
