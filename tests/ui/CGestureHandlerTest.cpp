#include "ui/CGestureHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphic.h"
#include "platform/PointerEvents.h"
#include "support/TestWorld.h"

using Brisolen::UI::CGestureHandler;
using Brisolen::UI::SwipeEventData;
using Platform::PointerEventTrigger;
using Platform::PointerEventType;
using Platform::SceneObject;
using Platform::Vector2;
using Testing::TestWorld;

namespace {

// Plays the owner's part: advances the handler once a frame.
class HandlerTicker final : public Platform::Component {
    BRISOLEN_COMPONENT(HandlerTicker)
public:
    CGestureHandler* handler = nullptr;
    void Update(float dt) override {
        if (handler) handler->UpdateHandler(dt);
    }
    bool WantsUpdate() const override { return true; }
};

std::string Num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

struct GestureFixture : ::testing::Test {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas();
    SceneObject* box = MakeBox();
    std::unique_ptr<CGestureHandler> handler = std::make_unique<CGestureHandler>(box);
    std::vector<std::string> events;
    const Vector2 c{640, 360};  // the box's centre on the screen

    SceneObject* MakeBox() {
        SceneObject* o = t.MakeObject("box", canvas, {0, 0}, {300, 300});
        o->AddComponent<Platform::Image>();
        return o;
    }
    // Records taps and swipes as "tap", "start@<x>", "swipe+<dx>", "end".
    void RecordTapsAndSwipes() {
        handler->OnTapListeners.Add([this](Vector2) { events.push_back("tap"); });
        handler->OnStartSwipeListeners.Add(
            [this](const SwipeEventData& ev) { events.push_back("start@" + Num(ev.Pos.x - c.x)); });
        handler->OnSwipingListeners.Add(
            [this](const SwipeEventData& ev) { events.push_back("swipe+" + Num(ev.Delta.x)); });
        handler->OnEndSwipeListeners.Add([this](const SwipeEventData&) { events.push_back("end"); });
    }
    // Press at the centre, one move a frame to each x offset, release at the last one.
    void DragThrough(const std::vector<float>& offsets) {
        t.Press(c);
        for (float x : offsets) t.Move({c.x + x, c.y});
        t.Release({c.x + offsets.back(), c.y});
    }
};

}  // namespace

// The platform starts a drag only beyond 10 pixels from the press; the swipe threshold of 20
// pixels is measured from where that drag started, and only steps strictly beyond it count.
TEST_F(GestureFixture, SwipeThresholdIsMeasuredFromTheDragStart) {
    struct Case {
        const char* name;
        std::vector<float> offsets;  // x offsets from the press, one move a frame
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"15 pixels: start and end, no swipe, the click is a tap", {5, 10, 15}, {"start@15", "tap", "end"}},
        {"28 from the press but 16 from the drag start", {12, 20, 28}, {"start@12", "tap", "end"}},
        {"21 from the drag start: the first swipe catches up with the whole movement since the press",
         {12, 17, 22, 32, 33, 37},
         {"start@12", "swipe+33", "swipe+4", "end"}},
        {"back and forth inside the threshold, then out: the catch-up is the net movement",
         {12, -5, 18, 40, 41},
         {"start@12", "swipe+40", "swipe+1", "end"}},
    };
    handler->SetTappable();
    handler->SetDraggable();
    RecordTapsAndSwipes();
    for (const Case& k : cases) {
        events.clear();
        DragThrough(k.offsets);
        EXPECT_EQ(events, k.expected) << k.name;
    }
}

TEST_F(GestureFixture, TapAloneAndDragAloneStayOffUntilSwitchedOn) {
    RecordTapsAndSwipes();
    t.Tap(c);
    DragThrough({12, 40});
    EXPECT_TRUE(events.empty());
    handler->SetTappable();
    t.Tap(c);
    DragThrough({12, 40});  // a swipe past the threshold, but drags are off: the click is a tap
    EXPECT_EQ(events, (std::vector<std::string>{"tap", "tap"}));
}

TEST_F(GestureFixture, WithoutStartListenerTheThresholdCountsFromTheOrigin) {
    // The start position is recorded only for start listeners; otherwise it stays (0, 0), so
    // every drag step on a box far from the screen's corner is already beyond 20 pixels.
    handler->SetDraggable();
    handler->OnSwipingListeners.Add([this](const SwipeEventData& ev) { events.push_back("swipe+" + Num(ev.Delta.x)); });
    DragThrough({12, 14});
    EXPECT_EQ(events, (std::vector<std::string>{"swipe+12", "swipe+2"}));
}

TEST_F(GestureFixture, PressCountsHeldTimeInTheOwnersUpdates) {
    auto* ticker = box->AddComponent<HandlerTicker>();
    ticker->handler = handler.get();
    handler->SetPressable();
    int starts = 0, pressing = 0;
    float summed = 0.f;
    std::vector<float> ends;
    handler->OnStartPressListeners.Add([&] { ++starts; });
    handler->OnPressingListeners.Add([&](float dt) {
        ++pressing;
        summed += dt;
    });
    handler->OnEndPressListeners.Add([&](float total) { ends.push_back(total); });

    t.Hold(c, 0.5f);
    // The frame of the press counts too (input comes before the updates): 1 + 30 frames.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(pressing, 31);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FLOAT_EQ(ends[0], summed);
    EXPECT_NEAR(ends[0], 0.5f, 0.02f);

    t.Step(10);  // released: nothing counts
    EXPECT_EQ(pressing, 31);

    t.Hold(c, 0.25f);  // the next press starts again from 0
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[1], 16.f / 60.f, 1e-4f);
}

TEST_F(GestureFixture, OneTouchGivesPressTapAndSwipeInReleaseOrder) {
    handler->SetTappable();
    handler->SetDraggable();
    handler->SetPressable();
    RecordTapsAndSwipes();
    handler->OnStartPressListeners.Add([this] { events.push_back("down"); });
    handler->OnEndPressListeners.Add([this](float) { events.push_back("up"); });
    DragThrough({15});
    // Pointer up, then the click, then the drag end.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "start@15", "up", "tap", "end"}));
}

TEST_F(GestureFixture, SwitchesCalledTwiceRegisterEachReactionOnce) {
    // The object's own trigger list is used, and what it already holds stays.
    PointerEventTrigger* trigger = box->GetComponent<PointerEventTrigger>();
    ASSERT_EQ(handler->EventTrigger(), trigger);
    int ownClicks = 0;
    trigger->triggers.push_back({PointerEventType::PointerClick, {}});
    trigger->triggers.back().callback.Add([&](const Platform::PointerEventData&) { ++ownClicks; });

    for (int i = 0; i < 2; ++i) {
        handler->SetTappable();
        handler->SetDraggable();
        handler->SetPressable();
    }
    auto second = std::make_unique<CGestureHandler>(box);  // another handler on the same element
    second->SetTappable();
    EXPECT_EQ(box->GetComponents<PointerEventTrigger>().size(), 1u);
    ASSERT_EQ(trigger->triggers.size(), 6u);
    for (auto& e : trigger->triggers)
        EXPECT_EQ(e.callback.Count(), e.eventID == PointerEventType::PointerClick ? 3u : 1u)
            << static_cast<int>(e.eventID);

    RecordTapsAndSwipes();
    DragThrough({12, 33, 40});
    EXPECT_EQ(events, (std::vector<std::string>{"start@12", "swipe+33", "swipe+7", "end"}));
    t.Tap(c);
    EXPECT_EQ(ownClicks, 2);
    EXPECT_EQ(events.back(), "tap");
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(GestureFixture, TriggerOutlivingItsHandlerCallsNothing) {
    handler->SetTappable();
    handler->SetPressable();
    int taps = 0;
    handler->OnTapListeners.Add([&](Vector2) { ++taps; });
    t.Tap(c);
    handler.reset();
    t.Tap(c);
    EXPECT_EQ(taps, 1);
}
