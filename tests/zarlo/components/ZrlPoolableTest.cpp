// A stock of three balls handed out by taps on the ball box, kept across visits.
#include "zarlo/components/ZrlPoolable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "support/RoomWorld.h"
#include "zarlo/components/DragRoom.h"
#include "zarlo/components/ZrlNavigatorScene.h"
#include "zarlo/components/ZrlTappable.h"
#include "zarlo/persistence/SaveKeys.h"

using namespace Brisolen::Zarlo;
using DragTesting::DragRoom;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::AddRoomObject;

namespace {

struct BallBox : DragRoom {
    bool doorOnFirstBall = false;  // a door that leads to the hall when the first ball is out

    void SetUp() override {
        DragRoom::SetUp();
        t.AddRoom("hall", [](SceneObject*) {});
        Run([this](SceneObject* main) {
            AddRoomObject(main, "Ear", {-630.f, -350.f}, {1.f, 1.f})->AddComponent<Testing::HearingProbe>();
            SceneObject* box = AddRoomObject(main, "Box", {0.f, -200.f}, {200.f, 100.f}, true);
            box->AddComponent<ZrlTappable>()->m_tapData = {TapSenderEv(BaseSenderEv("box", "ev_give"))};
            auto* pool = box->AddComponent<ZrlPoolable>();
            PoolableEv give;
            give.m_eventId = "ev_give";
            pool->m_poolEvs = {give};
            for (int i = 1; i <= 3; ++i) {
                const std::string name = "Ball" + std::to_string(i);
                SceneObject* ball =
                    AddRoomObject(main, name, {-200.f + 100.f * static_cast<float>(i), 0.f}, {50.f, 50.f}, true);
                PoolItemData item;
                item.m_item = ball->GetComponent<ZrlObject>();
                item.m_onReleaseEv = BaseSenderEv("box", "ev_out_" + name);
                pool->m_items.push_back(item);
            }
            pool->m_hasRetainEv = true;
            pool->m_retainEv = PoolableSenderEv(BaseSenderEv("box", "ev_back"));
            pool->m_hasRunOutEv = true;
            pool->m_runOutEv = PoolableSenderEv(BaseSenderEv("box", "ev_empty"));
            if (!doorOnFirstBall) return;
            NavigatorSceneEv away;
            away.m_type = EventScope::Global;
            away.m_eventId = "ev_out_Ball1";
            away.m_senderId = "box";
            away.m_sceneId = "hall";
            AddRoomObject(main, "Door", {500.f, 0.f}, {100.f, 200.f})
                ->AddComponent<ZrlNavigatorScene>()
                ->m_navSceneEvs = {away};
        });
    }
    void TapBox() { t.Tap(t.Controller()->GetObjectById("Box")->RootRect()); }
    // "123" for the balls shown now.
    std::string Shown() const {
        std::string s;
        for (int i = 1; i <= 3; ++i)
            if (t.Find("Ball" + std::to_string(i))->Active()) s += std::to_string(i);
        return s;
    }
    int Heard(const std::string& id) const {
        return static_cast<int>(std::count_if(
            heard.begin(), heard.end(), [&](const std::string& h) { return h.rfind("Ear:" + id + ":", 0) == 0; }));
    }
    std::vector<std::string> Saved() const {
        return Obj("Box")->ObjectData().GetStrings(SaveKeys::PoolableRelease + "1");
    }
    void LeaveAndComeBack() {
        t.LeaveAndComeBack("hall");
        heard.clear();
    }
};

TEST_F(BallBox, HandsOutOneBallPerTapAndKeepsThemOutAfterAReload) {
    EXPECT_EQ(Shown(), "");
    TapBox();
    TapBox();
    EXPECT_EQ(Shown(), "12");
    EXPECT_EQ(Heard("ev_out_Ball1"), 1);
    EXPECT_EQ(Heard("ev_out_Ball2"), 1);
    EXPECT_EQ(Saved(), (std::vector<std::string>{"Ball1", "Ball2"}));

    LeaveAndComeBack();
    EXPECT_EQ(Shown(), "12");
    EXPECT_EQ(Heard("ev_out_Ball1") + Heard("ev_out_Ball2"), 0);  // no release events on load
    TapBox();
    EXPECT_EQ(Shown(), "123");
    EXPECT_EQ(Heard("ev_empty"), 0);
    TapBox();  // nothing left: the run-out event
    EXPECT_EQ(Heard("ev_empty"), 1);
    EXPECT_EQ(Saved().size(), 3u);
}

// A swallowed ball goes back into the stock at once: hidden, at its start, full size, no
// longer saved as handed out; the next tap hands it out again.
TEST_F(BallBox, DestroyedBallReturnsToTheStock) {
    TapBox();
    ZrlObject* ball = Obj("Ball1");
    Brisolen::ElementRectExtensions::SetPos(ball->RootRect(), Vector2{400.f, 300.f});
    Brisolen::ElementRectExtensions::SetScale(ball->RootRect(), Vector2{0.f, 0.f});
    ball->IsDestroyed = true;  // as a destroyer leaves it
    t.Step();
    EXPECT_FALSE(ball->IsDestroyed);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(ball->RootRect()->AnchoredPosition(), (Vector2{-100.f, 0.f}));
    EXPECT_EQ(Brisolen::ElementRectExtensions::Scale(ball->RootRect()), (Vector2{1.f, 1.f}));
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(Heard("ev_back"), 1);
    TapBox();
    EXPECT_EQ(Shown(), "1");
}

// Saved in the very frame a ball was swallowed, before the stock took it back: the save takes
// it back first, so the room reopens with it in the stock, not out where it was swallowed.
TEST_F(BallBox, BallSwallowedJustBeforeASaveIsBackInTheStock) {
    TapBox();
    ZrlObject* ball = Obj("Ball1");
    Brisolen::ElementRectExtensions::SetPos(ball->RootRect(), Vector2{400.f, 300.f});
    ball->IsDestroyed = true;  // as a destroyer leaves it
    LeaveAndComeBack();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(Obj("Ball1")->RootRect()->AnchoredPosition(), (Vector2{-100.f, 0.f}));
}

struct BallBoxWithDoor : BallBox {
    BallBoxWithDoor() { doorOnFirstBall = true; }
};

// The first ball's release event leads out of the room: the save file written on the way out
// already counts the ball as handed out, so it is out at the next launch.
TEST_F(BallBoxWithDoor, ReleaseThatLeavesTheRoomIsKept) {
    TapBox();
    t.Step(2);
    ASSERT_EQ(t.World().Scenes().ActiveSceneName(), "hall");
    Testing::FlushSaves();
    const std::optional<std::string> file = t.World().Data().Read("zrldata.txt");
    ASSERT_TRUE(file.has_value());
    EXPECT_NE(file->find(SaveKeys::PoolableRelease + "1"), std::string::npos) << *file;
}

}  // namespace
