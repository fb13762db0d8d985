// Tap cycles, driven by pointer taps on a lamp.
#include "zarlo/components/ZrlTappable.h"

#include <gtest/gtest.h>

#include "support/RoomObjects.h"
#include "support/RoomSounds.h"
#include "support/RoomWorld.h"
#include "zarlo/components/ZrlNavigatorScene.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Testing::RoomWorld;
using Strings = std::vector<std::string>;

namespace {

// Builds a room with a three-step lamp, taps it with the pointer and compares the step events
// heard, the sounds played and the step index saved. The setup chooses the start step, the block
// after a tap and whether step 1 leaves the room. Open has to run before the helpers that look the
// lamp up. The second room, the hall, is there so that a test can leave and come back, which shows
// what the save has kept.
struct LampSetup {
    int startIdx = 0;
    bool block = false;        // half a second after each tap
    bool doorOnStep1 = false;  // step 1 also leaves for the hall
};

// Three steps "ev_0", "ev_1", "ev_2"; step 1 has two sounds. Step 2 solves the puzzle.
TapSenderEv Step(int i, Strings clips) {
    TapSenderEv step(BaseSenderEv("lamp", "ev_" + std::to_string(i)));
    for (const std::string& c : clips) step.m_sfxs.emplace_back(c);
    return step;
}

void BuildRoom(SceneObject* main, LampSetup setup) {
    // The listener is one unit wide and sits near the screen's corner, out of the way of the taps
    // on the lamp.
    Testing::AddRoomObject(main, "Ear", {-630.f, -350.f}, {1.f, 1.f})->AddComponent<Testing::HearingProbe>();
    SceneObject* lamp = Testing::AddRoomObject(main, "Lamp", {0.f, 0.f}, {100.f, 160.f}, true);
    auto* tap = lamp->AddComponent<ZrlTappable>();
    tap->m_tapData = {Step(0, {"tick0"}), Step(1, {"tick1", "chime"}), Step(2, {"tick2"})};
    tap->m_startIdx = setup.startIdx;
    tap->m_isPuzzleable = true;
    // Solved holds only while the cycle stands on step 2; the next tap moves on and ends it.
    tap->m_puzzleableIdx = 2;
    tap->m_hasNextTapDelay = setup.block;
    tap->m_delayTapTime = 0.5f;
    if (setup.doorOnStep1) {
        // The lamp's own step event opens the door, so the tap that plays step 1 also starts the
        // leaving.
        NavigatorSceneEv toHall;
        toHall.m_eventId = "ev_1";
        toHall.m_sceneId = "hall";
        lamp->AddComponent<ZrlNavigatorScene>()->m_navSceneEvs = {toHall};
    }
    Testing::AddRoomObject(main, "Mute", {300.f, 0.f})->AddComponent<ZrlTappable>();  // no steps
}

struct TapFixture : ::testing::Test {
    RoomWorld t;
    // Takes the world by reference to it as declared above, so it has to stay below t.
    Testing::RoomSounds sounds{t, {"tick0", "tick1", "tick2", "chime"}, 8};  // no sound waits for a free player
    Strings heard;

    void SetUp() override { Testing::HearingProbe::Listen(&heard); }
    // The probe holds a plain pointer to this fixture's list, so it is let go before the list is
    // destroyed.
    void TearDown() override { Testing::HearingProbe::Listen(nullptr); }
    void Open(LampSetup setup) {
        t.extraSystems = {sounds.Template()};
        // The setup is captured by value because the builder may run after Open has returned, when
        // the room is entered again.
        t.AddRoom("room", [setup](SceneObject* main) { BuildRoom(main, setup); });
        t.AddRoom("hall", [](SceneObject*) {});
        ASSERT_TRUE(t.Start("room"));
    }
    // Looked up on each call, since leaving the room removes the lamp and a pointer kept from
    // before would dangle.
    ZrlTappable* Lamp() { return t.Find("Lamp")->GetComponent<ZrlTappable>(); }
    void TapLamp() { t.Tap(t.Find("Lamp")->GetRect()); }
    // Gives an empty string as long as no tap has been recorded.
    std::string Saved() {
        std::string v;
        t.Find("Lamp")->GetComponent<ZrlObject>()->ObjectData().TryGetString(SaveKeys::TappableIndex + "0", v);
        return v;
    }
    // The step events the listener heard, in order.
    Strings Steps() {
        Strings out;
        // Keeps entries that start with "Ear:ev_" and cuts out the id: in "Ear:ev_1:..." it starts
        // at 4, the next colon is at 8, so four characters remain.
        for (const std::string& h : heard)
            if (h.rfind("Ear:ev_", 0) == 0) out.push_back(h.substr(4, h.find(':', 4) - 4));
        return out;
    }
};

TEST_F(TapFixture, CyclePlaysTheNextStepAndSavesIt) {
    Open({});
    EXPECT_EQ(t.Log().Count("ZrlTappable.m_tapData: is empty"), 1u);
    EXPECT_EQ(Lamp()->CurrentIndex(), 0);
    Strings saved;
    Strings solved;
    // Four taps on three steps, to pass the wrap: from index 0 the cycle goes 1, 2, 0, 1.
    for (int i = 0; i < 4; ++i) {
        TapLamp();
        saved.push_back(Saved());
        solved.push_back(Lamp()->HasSolved() ? "solved" : "-");
    }
    EXPECT_EQ(Steps(), (Strings{"ev_1", "ev_2", "ev_0", "ev_1"}));
    EXPECT_EQ(saved, (Strings{"1", "2", "0", "1"}));
    EXPECT_EQ(solved, (Strings{"-", "solved", "-", "-"}));
    EXPECT_EQ(sounds.Played(), (Strings{"tick1", "chime", "tick2", "tick0", "tick1", "chime"}));

    t.Tap(t.Find("Mute")->GetRect());  // a tappable without steps does nothing
    EXPECT_EQ(Steps().size(), 4u);

    // After a visit elsewhere the cycle goes on from the saved step, not from the start one.
    t.Controller()->ToScene("hall");
    // Gives the scene change its frames before the next one is asked for.
    t.Step(2);
    t.Controller()->ToScene("room");
    t.Step(2);
    EXPECT_EQ(Lamp()->CurrentIndex(), 1);
    TapLamp();
    EXPECT_EQ(Steps().back(), "ev_2");
    EXPECT_EQ(Saved(), "2");
}

// The step's event itself starts the leaving, so the new index has to be recorded before the event
// goes out; otherwise the lamp would come back on step 0.
TEST_F(TapFixture, AStepThatLeavesTheRoomIsInTheSaveMadeOnLeaving) {
    Open({0, false, true});
    TapLamp();
    t.Step(2);
    // Makes sure the room was really left, so that the index read below comes from the save and
    // not from the old lamp.
    ASSERT_EQ(t.Find("Lamp"), nullptr);  // in the hall
    t.Controller()->ToScene("room");
    t.Step(2);
    EXPECT_EQ(Lamp()->CurrentIndex(), 1);
}

struct StartCase {
    int startIdx;
    int current;        // before the first tap
    const char* first;  // the first tap's step
};

struct StartTest : TapFixture, ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, FirstTapPlaysTheStepAfterTheStartOne) {
    Open({GetParam().startIdx, false});
    EXPECT_EQ(Lamp()->CurrentIndex(), GetParam().current);
    TapLamp();
    EXPECT_EQ(Steps(), (Strings{GetParam().first}));
}

// A start of 7 is held at the last index, 2, and not wrapped: 7 modulo 3 would be 1 and the first
// tap would play "ev_2".
INSTANTIATE_TEST_SUITE_P(Tap, StartTest,
                         ::testing::Values(StartCase{0, 0, "ev_1"}, StartCase{2, 2, "ev_0"},
                                           StartCase{7, 2, "ev_0"}));  // past the end: the last step

TEST_F(TapFixture, TapInsideTheBlockIsDropped) {
    Open({0, true});
    TapLamp();
    t.Step(4);  // the next click comes 0.1 s after the first
    TapLamp();
    EXPECT_EQ(Steps(), (Strings{"ev_1"}));
    EXPECT_EQ(Saved(), "1");
    // With the 0.1 s before, more than the block's 0.5 s has now passed since the first tap.
    t.StepSeconds(0.5f);
    EXPECT_EQ(Steps(), (Strings{"ev_1"}));  // nothing was queued
    TapLamp();
    EXPECT_EQ(Steps(), (Strings{"ev_1", "ev_2"}));
}

TEST_F(TapFixture, SwitchedOffItIgnoresTapsAndGoesOnWhereItWasWhenBackOn) {
    Open({});
    Lamp()->SetIsActive(false);
    TapLamp();
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(sounds.Played().empty());
    EXPECT_EQ(Lamp()->CurrentIndex(), 0);
    // No step was played, so nothing was recorded either.
    EXPECT_EQ(Saved(), "");
    Lamp()->SetIsActive(true);
    TapLamp();
    // "ev_1" and not "ev_2": the ignored tap did not move the cycle on.
    EXPECT_EQ(Steps(), (Strings{"ev_1"}));
}

}  // namespace
