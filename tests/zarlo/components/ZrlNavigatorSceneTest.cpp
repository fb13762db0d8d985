// Leaving the room on an event, with or without sounds.
#include "zarlo/components/ZrlNavigatorScene.h"

#include "EventRoom.h"
#include "tween/TweenComponents.h"
#include "zarlo/components/ZrlAudioVisual.h"
#include "zarlo/controllers/IGameController.h"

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

// Counts the room's exits (OnExitGame) into a number the test holds.
class ExitCounter final : public IComponentController {
public:
    explicit ExitCounter(int* exits) : m_exits(exits) {}
    void BeginInteraction(ZrlObject*) override {}
    void ProcessInteraction(ZrlObject*) override {}
    void RetainComponent(IComponent*) override {}
    void OnProcessedComponent(IComponent*) override {}
    void UpdateController(float) override {}
    void OnStartGame() override {}
    void OnExitGame() override { ++*m_exits; }

private:
    int* m_exits;
};

// A door that swings open in 0.5 s on "ev_open" and, once open, leads to the hall (through
// the exit beside it).
struct SwingingDoorTest : NavigatorTest {
    int exits = 0;
    void OpenSwingingDoor() {
        t.AddRoom("yard", [](Platform::SceneObject*) {});
        Open([](Platform::SceneObject* main) {
            Platform::SceneObject* door = Testing::AddRoomObject(main, "Door", {0.f, 0.f}, {100.f, 200.f}, true);
            auto* turn = door->AddComponent<Brisolen::Tween::TweenRotation>();
            turn->m_tweenData.m_id = "tw_open";
            turn->m_type = Brisolen::Tween::TargetType::ElementRect;
            turn->m_rotationData = {Brisolen::Tween::RotationData(90.f, 0.5f, Brisolen::Tween::Easing::Linear, 0.f)};
            AudioVisualEv open = FromRemote<AudioVisualEv>("ev_open");
            open.m_tween.m_tweenId = "tw_open";
            open.m_onDoneTweenEv = TweenSenderEv(BaseSenderEv("door", "ev_opened"));
            door->AddComponent<ZrlAudioVisual>()->m_audioVisualEvs = {open};
            NavigatorSceneEv through = FromRemote<NavigatorSceneEv>("ev_opened");
            through.m_senderId = "door";
            through.m_sceneId = "hall";
            Testing::AddRoomObject(main, "Exit", {200.f, 0.f})->AddComponent<ZrlNavigatorScene>()->m_navSceneEvs = {
                through};
        });
        t.Controller()->AddComponentController(std::make_unique<ExitCounter>(&exits));
        Send("ev_open");
        t.StepSeconds(0.2f);
    }
};

// A save in the middle of the swing ends it (the door is saved open) but does not itself
// leave: the way through the door is taken on the next frame, with one exit.
TEST_F(SwingingDoorTest, SaveMidSwingDoesNotLeaveFromInsideTheSave) {
    OpenSwingingDoor();
    t.KeyDown(Platform::Key::S);
    EXPECT_EQ(Scene(), "room");
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(t.Controller()->SaveCount(), 1);
    EXPECT_FLOAT_EQ(t.Find("Door")->GetRect()->Rotation().z, 90.f);
    t.Step(2);
    EXPECT_EQ(Scene(), "hall");
    EXPECT_EQ(exits, 1);
}

// Leaving mid-swing: one save, one exit, and the way out asked for first wins over the door's.
TEST_F(SwingingDoorTest, LeavingMidSwingSavesOnceAndGoesWhereItWasAsked) {
    OpenSwingingDoor();
    t.Controller()->ToScene("yard");
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(t.Controller()->SaveCount(), 1);
    t.Step(2);
    EXPECT_EQ(Scene(), "yard");
    EXPECT_EQ(exits, 1);
}

}  // namespace
