// A bin that swallows a toy dropped into it, and the toy's comeback, driven by the pointer.
#include "zarlo/controllers/ZrlDestructionController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "tween/TweenComponents.h"
#include "zarlo/components/DragRoom.h"
#include "zarlo/components/ZrlDestroyer.h"
#include "zarlo/components/ZrlDraggable.h"
#include "zarlo/components/ZrlRespawnable.h"
#include "zarlo/components/ZrlTappable.h"
#include "zarlo/controllers/ZrlCollider.h"
#include "zarlo/persistence/SaveKeys.h"

using namespace Brisolen::Zarlo;
using DragTesting::DragRoom;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::AddRoomObject;

namespace {

// A 200 x 200 bin at (300, 0) that swallows toys into (0.5 x its width, 0) and raises
// "ev_gone"; a bell whose tap wakes the toy's tappable (which starts switched off); the toy at
// (-300, 100), which comes back 3 s after it is gone when it can.
struct BinRoom : DragRoom {
    // gulpTween: the bin's rule plays the toy's own "tw_gulp" (a 0.5 s squash) instead of the
    // built-in shrink. inBox: the toy starts, saveable, at the centre of a 200 x 200 "Box"
    // object at (-300, 100) that has a "pocket" area at (0, 60).
    void Open(bool comesBack, bool gulpTween = false, bool inBox = false) {
        Run([comesBack, gulpTween, inBox](SceneObject* main) {
            AddRoomObject(main, "Ear", {-630.f, -350.f}, {1.f, 1.f})->AddComponent<Testing::HearingProbe>();
            SceneObject* bin = AddRoomObject(main, "Bin", {300.f, 0.f}, {200.f, 200.f});
            auto* collider = bin->AddComponent<ZrlCollider>();
            collider->m_colliders = {ColliderData("bin", bin->GetRect())};
            CollisionData trigger("toy", "bin");
            trigger.m_senderEv = BaseSenderEv("bin", "ev_in_bin");
            collider->m_collisionTriggers = {trigger};
            DestroyerEv swallow;
            swallow.m_eventId = "ev_in_bin";
            swallow.m_anchorFromCenter = {0.5f, 0.f};
            swallow.m_onDestroyedEv = BaseSenderEv("bin", "ev_gone");
            if (gulpTween) swallow.m_destroyTweenId = "tw_gulp";
            bin->AddComponent<ZrlDestroyer>()->m_destroyEvs = {swallow};

            SceneObject* bell = AddRoomObject(main, "Bell", {-500.f, 250.f}, {80.f, 80.f});
            bell->AddComponent<ZrlTappable>()->m_tapData = {TapSenderEv(BaseSenderEv("bell", "ev_wake"))};

            SceneObject* toy = nullptr;
            if (inBox) {
                SceneObject* box = AddRoomObject(main, "Box", {-300.f, 100.f}, {200.f, 200.f});
                SceneObject* pocket = Testing::AddPlainElement(box, "Pocket", {0.f, 60.f}, {100.f, 40.f});
                box->AddComponent<ZrlCollider>()->m_colliders = {ColliderData("pocket", pocket->GetRect())};
                toy = AddRoomObject(box, "Toy", {0.f, 0.f}, {80.f, 80.f}, true);
            } else {
                toy = AddRoomObject(main, "Toy", {-300.f, 100.f}, {80.f, 80.f}, true);
            }
            toy->AddComponent<ZrlCollider>()->m_colliders = {ColliderData("toy", toy->GetRect())};
            toy->AddComponent<ZrlDraggable>();
            auto* squeak = toy->AddComponent<ZrlTappable>();
            squeak->m_tapData = {TapSenderEv(BaseSenderEv("toy", "ev_squeak"))};
            squeak->m_isInactive = true;
            ActivatorEv wake;
            wake.m_type = EventScope::Global;
            wake.m_senderId = "bell";
            wake.m_eventId = "ev_wake";
            wake.m_flag = true;
            squeak->m_activateEvs = {wake};
            if (comesBack) toy->AddComponent<ZrlRespawnable>()->m_respawnTime = 3.f;
            auto* gulp = toy->AddComponent<Brisolen::Tween::TweenScale>();
            gulp->m_tweenData.m_id = "tw_gulp";
            gulp->m_type = Brisolen::Tween::TargetType::ElementRect;
            gulp->m_scaleData = {Brisolen::Tween::ScaleData({1.5f, 0.2f}, 0.5f, Brisolen::Tween::Easing::Linear, 0.f)};
        });
    }
    int Heard(const std::string& id) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), "Ear:" + id + ":Global"));
    }
    ZrlObject* Toy() const { return t.Controller()->GetObjectById("Toy"); }
    Platform::ElementRect* ToyRect() const { return Toy()->RootRect(); }
    Vector2 ToyScale() const { return Brisolen::ElementRectExtensions::Scale(ToyRect()); }
    // Carries the toy over the bin and lets go: the bin swallows it from the drop's frame on.
    void FeedTheBin() {
        Grab(Testing::TestWorld::ScreenPointOf(ToyRect()));
        MoveBy(Testing::TestWorld::ScreenPointOf(Obj("Bin")->RootRect()) -
               Testing::TestWorld::ScreenPointOf(ToyRect()));
        Release();
    }
};

// Without a way back it stays there, shrunk to nothing.
TEST_F(BinRoom, SwallowsIntoItsAnchorShrinkingThenRaisesItsEvent) {
    Open(false);
    FeedTheBin();
    ZrlObject* toy = Toy();
    EXPECT_TRUE(toy->IsInAction);
    EXPECT_EQ(ToyRect()->ParentRect(), Obj("Bin")->RootRect());
    t.StepSeconds(0.15f);
    EXPECT_GT(ToyScale().x, 0.f);
    EXPECT_LT(ToyScale().x, 1.f);
    EXPECT_FALSE(toy->IsDestroyed);
    EXPECT_EQ(Heard("ev_gone"), 0);
    t.StepSeconds(0.2f);
    EXPECT_TRUE(toy->IsDestroyed);
    EXPECT_FALSE(toy->IsInAction);
    EXPECT_EQ(Heard("ev_gone"), 1);
    EXPECT_EQ(ToyScale(), (Vector2{0.f, 0.f}));
    EXPECT_NEAR(ToyRect()->AnchoredPosition().x, 100.f, 1e-3f);
    EXPECT_NEAR(ToyRect()->AnchoredPosition().y, 0.f, 1e-3f);
    EXPECT_FALSE(ToyRect()->Owner()->Active());  // gone from sight too
    t.StepSeconds(5.f);
    EXPECT_TRUE(toy->IsDestroyed);
    EXPECT_EQ(ToyScale(), (Vector2{0.f, 0.f}));
}

// Swallowed for good, it stays gone after a reload: it does not come back full size at the
// place it was measured under the bin.
TEST_F(BinRoom, SwallowedForGoodStaysGoneAfterAReload) {
    t.AddRoom("hall", [](SceneObject*) {});
    Open(false);
    FeedTheBin();
    t.StepSeconds(0.4f);
    ASSERT_TRUE(Toy()->IsDestroyed);
    t.LeaveAndComeBack("hall");
    EXPECT_TRUE(Toy()->IsDestroyed);
    EXPECT_FALSE(Toy()->RootRect()->Owner()->Active());
    t.LeaveAndComeBack("hall");  // and again, from a room that was loaded gone
    EXPECT_FALSE(Toy()->RootRect()->Owner()->Active());
}

// With a tween id, the toy's own tweens of that id play instead, and it is gone when they end.
TEST_F(BinRoom, PlaysTheObjectsOwnTweensWhenTheRuleNamesThem) {
    Open(false, true);
    FeedTheBin();
    t.StepSeconds(0.35f);
    EXPECT_FALSE(Toy()->IsDestroyed);
    EXPECT_GT(ToyScale().x, 1.f);  // squashing, not shrinking
    t.StepSeconds(0.25f);
    EXPECT_TRUE(Toy()->IsDestroyed);
    EXPECT_EQ(Heard("ev_gone"), 1);
    EXPECT_EQ(ToyScale(), (Vector2{1.5f, 0.2f}));
}

// Gone, it waits 3 s shrunk at its starting place, grows for 1 s with a bouncing end, and
// its tappable is switched off again as designed.
TEST_F(BinRoom, ComesBackAtItsStartGrowingWithItsDesignedState) {
    Open(true);
    t.Tap(Obj("Bell")->RootRect());
    ASSERT_TRUE(Toy()->ComponentSystem().GetComponent<ZrlTappable>()->IsActive());
    FeedTheBin();
    t.StepSeconds(0.35f);
    ASSERT_TRUE(Toy()->IsDestroyed);
    t.Step(2);  // the comeback is prepared
    EXPECT_EQ(ToyRect()->ParentRect(), t.Main()->GetRect());
    EXPECT_EQ(ToyRect()->AnchoredPosition(), (Vector2{-300.f, 100.f}));
    EXPECT_EQ(ToyRect()->GetSiblingIndex(), 0);
    EXPECT_FALSE(Toy()->ComponentSystem().GetComponent<ZrlTappable>()->IsActive());
    t.StepSeconds(2.9f);
    EXPECT_EQ(ToyScale(), (Vector2{0.f, 0.f}));
    EXPECT_TRUE(Toy()->IsDestroyed);
    t.StepSeconds(0.6f);
    EXPECT_GT(ToyScale().x, 0.f);
    t.StepSeconds(0.6f);
    EXPECT_EQ(ToyScale(), (Vector2{1.f, 1.f}));
    EXPECT_FALSE(Toy()->IsDestroyed);
    // And it can be swallowed again.
    FeedTheBin();
    t.StepSeconds(0.35f);
    EXPECT_TRUE(Toy()->IsDestroyed);
    EXPECT_EQ(Heard("ev_gone"), 2);
}

// Picked up as it grows back and fed to the bin again, it comes back once more at its start,
// not where it was swallowed.
TEST_F(BinRoom, SwallowedAgainWhileComingBackStartsItsComebackOver) {
    Open(true);
    FeedTheBin();
    t.StepSeconds(0.35f + 3.4f);  // gone, then growing back at its start
    ASSERT_GT(ToyScale().x, 0.f);
    ASSERT_LT(ToyScale().x, 1.f);
    ASSERT_TRUE(Toy()->IsDestroyed);
    FeedTheBin();
    t.StepSeconds(0.35f);
    EXPECT_EQ(Heard("ev_gone"), 2);
    t.StepSeconds(5.f);
    EXPECT_FALSE(Toy()->IsDestroyed);
    EXPECT_EQ(ToyScale(), (Vector2{1.f, 1.f}));
    EXPECT_EQ(ToyRect()->ParentRect(), t.Main()->GetRect());
    EXPECT_EQ(ToyRect()->AnchoredPosition(), (Vector2{-300.f, 100.f}));
}

// Leaving the room while the bin still swallows the toy: the swallow ends before the save (its
// event raised once) and the toy, which comes back, is saved at its start, not halfway into
// the bin.
TEST_F(BinRoom, SaveWhileSwallowingEndsTheSwallowFirst) {
    t.AddRoom("hall", [](SceneObject*) {});
    Open(true);
    FeedTheBin();
    t.StepSeconds(0.15f);
    ASSERT_TRUE(Toy()->IsInAction);
    t.LeaveAndComeBack("hall");
    EXPECT_EQ(Heard("ev_gone"), 1);
    EXPECT_FALSE(Toy()->IsDestroyed);
    EXPECT_EQ(ToyRect()->ParentRect(), t.Main()->GetRect());
    EXPECT_EQ(ToyRect()->AnchoredPosition(), (Vector2{-300.f, 100.f}));
    EXPECT_EQ(ToyScale(), (Vector2{1.f, 1.f}));
}

// A toy once stuck in its box's pocket, fed to the bin, comes back into the box where it
// started: its record forgets the pocket, so the room reopens with it there, not in the pocket.
TEST_F(BinRoom, ComingBackForgetsThePlaceItWasStuckTo) {
    t.AddRoom("hall", [](SceneObject*) {});
    Open(true, false, true);
    ZrlObject* box = Obj("Box");
    Toy()->ObjectData().InsertPair(
        KVData(SaveKeys::ColliderArea, std::string("pocket")));  // as a stick there records it
    FeedTheBin();
    t.StepSeconds(0.35f + 3.f + 1.2f);  // swallowed, then grown back at its start
    ASSERT_FALSE(Toy()->IsDestroyed);
    ASSERT_EQ(Toy()->Parent(), box);
    t.LeaveAndComeBack("hall");
    box = Obj("Box");
    EXPECT_EQ(Toy()->Parent(), box);
    EXPECT_EQ(ToyRect()->ParentRect(), box->RootRect());
    EXPECT_EQ(ToyRect()->AnchoredPosition(), (Vector2{0.f, 0.f}));
    EXPECT_EQ(Toy()->ObjectData().FindPair(SaveKeys::ColliderArea), nullptr);
}

}  // namespace
