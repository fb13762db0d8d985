/*
 * Checks how SDL mouse, touch, key, window and app events become the world's pointer, keys and
 * background state. Tests build raw events and give them to Frame, which queues them, lets Pump
 * carry them into the world and steps it once. A pad over the whole 400 by 300 screen records
 * where presses and drags land. State carries over from frame to frame, so a drag needs an earlier
 * frame with the press.
 */
#include "platform/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/Graphic.h"
#include "platform/PointerEvents.h"
#include "support/RecordingAudio.h"
#include "support/TestWorld.h"

using namespace Platform;
using Testing::TestWorld;

namespace {

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the type decides which member may be filled in.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // SDL gives touch positions as fractions of the window from 0 to 1, with y growing downwards,
    // not as pixels.
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct InputFixture : ::testing::Test {
    TestWorld t{{.screenWidth = 400, .screenHeight = 300}};
    SdlInput input;
    std::vector<Vector2> downs, drags;
    void SetUp() override {
        SceneObject* canvas = t.MakeCanvas({400, 300});
        SceneObject* pad = t.MakeObject("Pad", canvas, {0, 0}, {400, 300});
        pad->AddComponent<Image>();
        auto* trig = pad->AddComponent<PointerEventTrigger>();
        PointerEventTrigger::Entry down{PointerEventType::PointerDown, {}}, drag{PointerEventType::Drag, {}};
        down.callback.Add([this](const PointerEventData& d) { downs.push_back(d.position); });
        drag.callback.Add([this](const PointerEventData& d) { drags.push_back(d.position); });
        trig->triggers.push_back(std::move(down));
        trig->triggers.push_back(std::move(drag));
    }
    // Feeds events the way a frame's pump does, then steps the frame.
    void Frame(std::initializer_list<SDL_Event> events) {
        ::SDL_InitSubSystem(SDL_INIT_EVENTS);
        // Drops whatever is still queued, so the pump sees only this frame's events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // SDL_PushEvent takes a non-const pointer and copies the event, so the address of the
        // loop's own copy will do.
        for (SDL_Event e : events) SDL_PushEvent(&e);
        input.Pump(t.World(), nullptr);
        t.Step();
    }
};

TEST_F(InputFixture, MousePositionsBecomeScreenPixelsWithYUp) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)});
    ASSERT_EQ(downs.size(), 1u);
    // SDL counts y from the top: 300 - 20 = 280.
    EXPECT_EQ(downs[0], Vector2(10, 280));
}

TEST_F(InputFixture, AFramesMovesReachThePointerAsOneMove) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 100, 100)});
    Frame({Mouse(SDL_MOUSEMOTION, 120, 100), Mouse(SDL_MOUSEMOTION, 140, 100), Mouse(SDL_MOUSEMOTION, 160, 100)});
    // Three moves in one frame give a single drag, at the last position.
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0], Vector2(160, 200));
}

TEST_F(InputFixture, OnlyTheFirstTouchDrivesThePointer) {
    Frame({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f)});
    ASSERT_EQ(downs.size(), 1u);
    // Half of 400 by 300. The second finger, down in the same frame, adds no press.
    EXPECT_EQ(downs[0], Vector2(200, 150));
    Frame({Finger(SDL_FINGERMOTION, 2, 0.9f, 0.9f)});
    EXPECT_TRUE(drags.empty());
    Frame({Finger(SDL_FINGERMOTION, 1, 0.25f, 0.f)});
    ASSERT_EQ(drags.size(), 1u);
    // 0.25 of 400 is 100, and y 0 is the top edge, which is 300 with y up.
    EXPECT_EQ(drags[0], Vector2(100, 300));
}

TEST_F(InputFixture, KeysThatWentDownThisFrameAreReported) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_s;
    SDL_Event repeat = key;
    repeat.key.repeat = 1;
    // A different key from the first event, so the two can be told apart within one frame.
    repeat.key.keysym.sym = SDLK_ESCAPE;
    Frame({key, repeat});
    EXPECT_TRUE(t.World().KeyWentDown(Key::S));
    EXPECT_FALSE(t.World().KeyWentDown(Key::Escape));  // held keys repeat; they did not go down
    // A frame without events must still clear the key: going down is reported for one frame only.
    Frame({});
    EXPECT_FALSE(t.World().KeyWentDown(Key::S));
}

TEST_F(InputFixture, HiddenWindowOrBackgroundedAppPausesSoundUntilItIsBack) {
    std::vector<Testing::BackendCall> calls;
    t.World().SetAudioBackend(std::make_unique<Testing::RecordingAudioBackend>(calls));
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    auto app = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    // Each case has to work by itself, whichever of the paired signals arrives. The app rows
    // therefore match a "will" event with a "did" event.
    const struct {
        SDL_Event away, back;
    } cases[] = {
        {window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_SHOWN)},
        {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)},
        {app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERFOREGROUND)},
        {app(SDL_APP_DIDENTERBACKGROUND), app(SDL_APP_WILLENTERFOREGROUND)},
    };
    for (const auto& c : cases) {
        // Window events share one type, so the trace shows their inner event number instead.
        SCOPED_TRACE(c.away.type == SDL_WINDOWEVENT ? int(c.away.window.event) : int(c.away.type));
        calls.clear();
        Frame({c.away});
        EXPECT_TRUE(t.World().InBackground());
        Frame({c.away});  // told twice: paused once
        Frame({c.back});
        EXPECT_FALSE(t.World().InBackground());
        // Three frames leave just one pause and one resume. The return also puts the world back in
        // the foreground, where the next case has to start.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].kind, Testing::BackendCall::Pause);
        EXPECT_EQ(calls[1].kind, Testing::BackendCall::Resume);
    }
}

}  // namespace
