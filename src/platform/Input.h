#pragma once
// Keyboard, screen and camera queries, and the frame clock.
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace Platform {

// Keys the system asks about. Names as in scripts: "A".."Z", "Escape", "Space", "Return", "Back",
// "F3" (the diagnostics overlay).
enum class Key {
    Unknown = 0,
    A = 1,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Escape,
    Space,
    Return,
    Back,
    F3
};
Key KeyFromName(std::string_view name);

struct Keyboard {
    // Whether the key went down this frame.
    static bool WentDown(Key key);
};

struct Screen {
    static int Width();
    static int Height();
};

struct Camera {
    // A screen point as a fraction of the screen (0..1 per axis).
    static Vector2 ScreenToViewport(Vector2 screenPoint);
};

struct Time {
    static float DeltaTime();  // seconds of the current frame
    static double Now();       // seconds since the world started, in frame time
    static long long FrameCount();
};

}  // namespace Platform
