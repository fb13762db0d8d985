// Leaving the room on an event, with or without sounds.
#include "zarlo/components/ZrlNavigatorScene.h"

#include "EventRoom.h"

using namespace Brisolen::Zarlo;
using EventTesting::FromRemote;
using EventTesting::Strings;

namespace {

// Sends events to a door and checks which room is active two frames later and which sounds were
// played. OpenDoor gives the door two leaving rules, both for "hall" and only one with sounds,
// plus one rule that locks it. It has to run before the first Send, and Scene then reads the
// result.
struct NavigatorTest : EventTesting::EventRoom {
    void OpenDoor() {
        Open([](Platform::SceneObject* main) {
            auto* nav = Testing::AddRoomObject(main, "Door")->AddComponent<ZrlNavigatorScene>();
            NavigatorSceneEv loud = FromRemote<NavigatorSceneEv>("ev_loud");
            loud.m_sceneId = "hall";
            loud.m_sfxs = {Brisolen::Audio::SfxData("creak"), Brisolen::Audio::SfxData("click")};
            NavigatorSceneEv quiet = FromRemote<NavigatorSceneEv>("ev_quiet");
            quiet.m_sceneId = "hall";
            nav->m_navSceneEvs = {loud, quiet};
            ActivatorEv lock = FromRemote<ActivatorEv>("ev_lock");
            nav->m_activateEvs = {lock};
        });
        // Drops anything played while the room opened, so the later comparison sees only the
        // door's own sounds.
        sounds.Clear();
    }
    std::string Scene() { return t.World().Scenes().ActiveScene().name; }
};

TEST_F(NavigatorTest, RulePlaysItsSoundsAndLeavesForItsRoom) {
    OpenDoor();
    Send("ev_loud");
    t.Step(2);
    EXPECT_EQ(Scene(), "hall");
    EXPECT_EQ(sounds.Played(), (Strings{"creak", "click"}));
}

TEST_F(NavigatorTest, RuleWithoutSoundsOnlyLeavesAndALockedDoorStays) {
    OpenDoor();
    Send("ev_lock");
    // This rule would leave for "hall", but the lock arrived first, so the room must stay the
    // same.
    Send("ev_quiet");
    t.Step(2);
    EXPECT_EQ(Scene(), "room");
    Revisit();  // the lock is not saved (the door is no saveable object)
    sounds.Clear();
    Send("ev_quiet");
    t.Step(2);
    EXPECT_EQ(Scene(), "hall");
    EXPECT_TRUE(sounds.Played().empty());
}

}  // namespace
