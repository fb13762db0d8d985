// A door that answers with a tween and sounds, and stays open after a revisit.
#include "zarlo/components/ZrlAudioVisual.h"

#include <algorithm>

#include "EventRoom.h"
#include "tween/TweenComponents.h"
#include "zarlo/persistence/SaveKeys.h"

using namespace Brisolen::Zarlo;
using namespace Brisolen::Tween;
using EventTesting::FromRemote;
using EventTesting::Strings;
using Platform::SceneObject;

namespace {

AudioVisualEv Rule(const std::string& eventId, const std::string& tweenId, bool stop, Strings clips,
                   const std::string& done) {
    AudioVisualEv r = FromRemote<AudioVisualEv>(eventId);
    r.m_tween.m_tweenId = tweenId;
    r.m_tween.m_shouldStop = stop;
    for (const std::string& c : clips) r.m_sfxs.emplace_back(c);
    r.m_onDoneTweenEv = TweenSenderEv(BaseSenderEv("door", done));
    return r;
}

void AddTurn(SceneObject* go, const std::string& id, float degrees, float seconds) {
    auto* tween = go->AddComponent<TweenRotation>();
    tween->m_tweenData.m_id = id;
    tween->m_type = TargetType::ElementRect;
    tween->m_rotationData = {RotationData(degrees, seconds, Easing::Linear, 0.f)};
}

void AddMove(SceneObject* go, const std::string& id, Platform::Vector2 to, float seconds, float delay) {
    auto* tween = go->AddComponent<TweenMove>();
    tween->m_tweenData.m_id = id;
    tween->m_type = TargetType::ElementRect;
    tween->m_moveData = {MoveData(to, seconds, TweenType::To, Easing::Linear, delay)};
}

struct AudioVisualTest : EventTesting::EventRoom {
    void OpenDoor() {
        Open([](SceneObject* main) {
            SceneObject* door = Testing::AddRoomObject(main, "Door", {0.f, 0.f}, {100.f, 200.f}, true);
            AddTurn(door, "tw_open", 90.f, 0.5f);
            SceneObject* knob = Testing::AddRoomObject(main, "Knob", {200.f, 0.f}, {20.f, 20.f});
            AddTurn(knob, "tw_spin", 45.f, 0.2f);
            // A bell that pulses from the start and swings once rung, each until stopped.
            SceneObject* bell = Testing::AddRoomObject(main, "Bell", {-300.f, 0.f}, {50.f, 50.f}, true);
            auto* pulse = bell->AddComponent<TweenScale>();
            pulse->m_tweenData.m_id = "tw_pulse";
            pulse->m_type = TargetType::ElementRect;
            pulse->m_scaleData = {ScaleData({1.2f, 1.2f}, 0.4f, Easing::Linear, 0.f)};
            pulse->m_loopData = LoopData(-1, Loop::Yoyo);
            AddTurn(bell, "tw_swing", 30.f, 0.4f);
            bell->GetComponent<TweenRotation>()->m_loopData = LoopData(-1, Loop::Yoyo);
            auto* ring = bell->AddComponent<ZrlAudioVisual>();
            ring->m_onStartTweenIds = {"tw_pulse"};
            ring->m_audioVisualEvs = {Rule("ev_ring", "tw_swing", false, {}, "ev_rung")};
            knob->AddComponent<ZrlAudioVisual>()->m_onStartTweenIds = {"tw_spin"};
            auto* av = door->AddComponent<ZrlAudioVisual>();
            av->m_audioVisualEvs = {Rule("ev_open", "tw_open", false, {"creak", "click"}, "ev_opened"),
                                    Rule("ev_hold", "tw_open", true, {}, "ev_held"),
                                    Rule("ev_knock", "", false, {"ding"}, "ev_knocked"),
                                    Rule("ev_odd", "tw_none", false, {"ding"}, "ev_odd_done")};
            // A gate at (300, 0) that swings out to (300, 200) and, once there, back home.
            SceneObject* gate = Testing::AddRoomObject(main, "Gate", {300.f, 0.f}, {100.f, 100.f}, true);
            AddMove(gate, "tw_out", {300.f, 200.f}, 0.5f, 0.f);
            AddMove(gate, "tw_home", {300.f, 0.f}, 0.5f, 0.3f);
            AudioVisualEv home;
            home.m_type = EventScope::Internal;
            home.m_eventId = "ev_out";
            home.m_tween.m_tweenId = "tw_home";
            home.m_onDoneTweenEv = TweenSenderEv(BaseSenderEv("gate", "ev_home"));
            AudioVisualEv swing = Rule("ev_swing", "tw_out", false, {}, "ev_out");
            swing.m_onDoneTweenEv = TweenSenderEv(BaseSenderEv("gate", "ev_out"));
            gate->AddComponent<ZrlAudioVisual>()->m_audioVisualEvs = {swing, home};
        });
        heard.clear();
        sounds.Clear();
    }
    float Angle(const std::string& path) const { return t.Find(path)->GetRect()->Rotation().z; }
    // The door's own events heard since the last call.
    Strings DoorEvents() {
        Strings out;
        for (const std::string& h : Heard())
            if (h == "ev_opened" || h == "ev_held" || h == "ev_knocked" || h == "ev_odd_done") out.push_back(h);
        heard.clear();
        return out;
    }
};

TEST_F(AudioVisualTest, TweenAndSoundsPlayTogetherAndTheDoneEventComesOnceWhenTheTweenEnds) {
    OpenDoor();
    Send("ev_open");
    t.Step();  // sounds start in the frame after they are asked for
    EXPECT_EQ(sounds.Played(), (Strings{"creak", "click"}));
    t.StepSeconds(0.25f);
    EXPECT_TRUE(DoorEvents().empty());
    Send("ev_open");  // while it swings: not restarted, no second done event, the sounds again
    t.Step();
    EXPECT_EQ(sounds.Played(), (Strings{"creak", "click", "creak", "click"}));
    t.StepSeconds(0.3f);
    EXPECT_EQ(DoorEvents(), (Strings{"ev_opened"}));
    EXPECT_FLOAT_EQ(Angle("Door"), 90.f);
    std::string saved;
    Obj("Door")->ObjectData().TryGetString(SaveKeys::LastPlayedTween + "0", saved);
    EXPECT_EQ(saved, "tw_open");
}

TEST_F(AudioVisualTest, StopRuleRaisesItsEventAtOnceAndRulesWithoutATweenOnlySound) {
    OpenDoor();
    Send("ev_open");
    t.StepSeconds(0.1f);
    DoorEvents();
    Send("ev_hold");
    EXPECT_EQ(DoorEvents(), (Strings{"ev_held"}));
    const float stoppedAt = Angle("Door");
    t.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Angle("Door"), stoppedAt);
    DoorEvents();  // the tween engine ends the emptied group of the opening, with its callback

    sounds.Clear();
    Send("ev_knock");
    Send("ev_odd");  // names no tween of the door
    t.StepSeconds(0.6f);
    EXPECT_EQ(sounds.Played(), (Strings{"ding", "ding"}));
    EXPECT_TRUE(DoorEvents().empty());
}

TEST_F(AudioVisualTest, RevisitShowsTheEndOfTheLastTweenWithoutSoundsOrEvents) {
    OpenDoor();
    t.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Angle("Knob"), 45.f);  // the start tween began as the room was set up
    Send("ev_open");
    t.StepSeconds(0.1f);  // left before the door has finished swinging
    sounds.Clear();
    heard.clear();
    Revisit();
    // The save on the way out ended the swing, with its done event; the revisit adds nothing.
    EXPECT_EQ(DoorEvents(), (Strings{"ev_opened"}));
    EXPECT_FLOAT_EQ(Angle("Door"), 90.f);
    t.StepSeconds(0.6f);
    EXPECT_TRUE(DoorEvents().empty());
    EXPECT_TRUE(sounds.Played().empty());
}

// Left while the gate swings out, before its way back has begun: the save ends the swing,
// whose done event starts the way back, and ends that too. The room reopens with the gate
// home, not halfway out, and each done event was raised once.
TEST_F(AudioVisualTest, SaveMidSwingEndsTheSwingAndTheWayBackItSetsOff) {
    OpenDoor();
    Send("ev_swing");
    t.StepSeconds(0.2f);
    ASSERT_GT(t.Find("Gate")->GetRect()->AnchoredPosition().y, 0.f);
    Revisit();
    EXPECT_EQ(t.Find("Gate")->GetRect()->AnchoredPosition(), (Platform::Vector2{300.f, 0.f}));
    const Strings events = Heard();
    EXPECT_EQ(std::count(events.begin(), events.end(), "ev_out"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ev_home"), 1);
    std::string last;
    Obj("Gate")->ObjectData().TryGetString(SaveKeys::LastPlayedTween + "0", last);
    EXPECT_EQ(last, "tw_home");
}

// After a reload, what repeats until stopped plays on: the bell's start tween is not frozen
// by its last rule's tween being brought to its end, and that tween, a swing that repeats
// until stopped, swings again.
TEST_F(AudioVisualTest, LoopingTweensPlayOnAfterAReload) {
    OpenDoor();
    Send("ev_ring");
    Send("ev_open");
    t.StepSeconds(0.6f);
    Revisit();
    EXPECT_FLOAT_EQ(Angle("Door"), 90.f);
    const auto changes = [this](auto read) {
        const float before = read();
        t.StepSeconds(0.1f);
        return read() != before;
    };
    const auto angle = [this] { return Angle("Bell"); };
    const auto scale = [this] { return t.Find("Bell")->GetRect()->Scale().x; };
    EXPECT_TRUE(changes(angle));
    EXPECT_TRUE(changes(scale));
    t.StepSeconds(2.f);
    EXPECT_TRUE(changes(angle));
    EXPECT_TRUE(changes(scale));
}

}  // namespace
