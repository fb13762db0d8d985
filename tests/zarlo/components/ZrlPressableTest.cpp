// Presses and holds, driven by the pointer held down on a button.
#include "zarlo/components/ZrlPressable.h"

#include <gtest/gtest.h>

#include "support/RoomObjects.h"
#include "support/RoomWorld.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Testing::RoomWorld;
using Strings = std::vector<std::string>;

namespace {

struct PressFixture : ::testing::Test {
    RoomWorld t;
    Strings heard;

    void SetUp() override { Testing::HearingProbe::Listen(&heard); }
    void TearDown() override { Testing::HearingProbe::Listen(nullptr); }
    void Open(float duration, bool additive) {
        t.AddRoom("room", [duration, additive](SceneObject* main) {
            Testing::AddRoomObject(main, "Ear", {-630.f, -350.f}, {1.f, 1.f})->AddComponent<Testing::HearingProbe>();
            auto* press = Testing::AddRoomObject(main, "Button")->AddComponent<ZrlPressable>();
            press->m_duration = duration;
            press->m_isAdditive = additive;
            press->m_hasStartPressEv = true;
            press->m_startPressEv = BaseSenderEv("button", "ev_down");
            press->m_hasHoldEv = true;
            press->m_holdEv = BaseSenderEv("button", "ev_hold");
            press->m_hasReleaseEv = true;
            press->m_releaseEv = BaseSenderEv("button", "ev_up");
        });
        ASSERT_TRUE(t.Start("room"));
    }
    Platform::Vector2 Button() { return RoomWorld::ScreenPointOf(t.Find("Button")->GetRect()); }
    // The event ids the listener heard, in order.
    Strings Events() {
        Strings out;
        for (const std::string& h : heard) out.push_back(h.substr(4, h.find(':', 4) - 4));
        return out;
    }
};

TEST_F(PressFixture, HoldRepeatsWhileTheFingerStaysDown) {
    Open(1.f, false);
    t.Press(Button());
    EXPECT_EQ(Events(), (Strings{"ev_down"}));
    t.StepSeconds(0.95f);
    EXPECT_EQ(Events(), (Strings{"ev_down"}));  // 1 s must be exceeded
    t.StepSeconds(2.55f);                       // 3.5 s down in all
    t.Release(Button());
    EXPECT_EQ(Events(), (Strings{"ev_down", "ev_hold", "ev_hold", "ev_hold", "ev_up"}));

    // The release reset the count: a new short press holds nothing.
    heard.clear();
    t.Hold(Button(), 0.9f);
    EXPECT_EQ(Events(), (Strings{"ev_down", "ev_up"}));
}

TEST_F(PressFixture, AdditiveHoldSumsPressesAndFiresOnce) {
    Open(2.f, true);
    t.Hold(Button(), 1.5f);
    t.Press(Button());
    t.StepSeconds(0.4f);
    EXPECT_EQ(Events(), (Strings{"ev_down", "ev_up", "ev_down"}));
    t.StepSeconds(0.2f);  // 0.5 s into the second press: 2 s held in all
    EXPECT_EQ(Events(), (Strings{"ev_down", "ev_up", "ev_down", "ev_hold"}));
    t.StepSeconds(3.f);
    t.Release(Button());
    t.Hold(Button(), 3.f);
    EXPECT_EQ(Events(), (Strings{"ev_down", "ev_up", "ev_down", "ev_hold", "ev_up", "ev_down", "ev_up"}));
}

// Switched off, it says nothing but its held time still counts: switched on again during the
// press, it holds as soon as the whole time is reached.
TEST_F(PressFixture, HeldTimeCountsWhileSwitchedOff) {
    Open(2.f, true);
    auto* press = t.Find("Button")->GetComponent<ZrlPressable>();
    press->SetIsActive(false);
    t.Press(Button());
    t.StepSeconds(1.5f);
    press->SetIsActive(true);
    t.StepSeconds(0.6f);
    t.Release(Button());
    EXPECT_EQ(Events(), (Strings{"ev_hold", "ev_up"}));
}

}  // namespace
