/*
 * Translates key names and answers input, screen and clock queries from the current world. Nothing
 * is cached here, so answers follow a change of world at once; with no world they are false or
 * zero.
 */
#include "platform/Input.h"

#include <cctype>
#include <string>

#include "platform/World.h"

namespace Platform {

Key KeyFromName(std::string_view name) {
    std::string n(name);
    // The cast matters: toupper is undefined for negative char values.
    for (auto& ch : n) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Relies on A to Z being consecutive in Key: "c" becomes 'C', offset 2, so 1 + 2 = 3, which is
    // Key::C.
    if (n.size() == 1 && n[0] >= 'A' && n[0] <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'A'));
    if (n == "ESCAPE" || n == "ESC") return Key::Escape;
    if (n == "SPACE") return Key::Space;
    if (n == "RETURN" || n == "ENTER") return Key::Return;
    if (n == "BACK" || n == "BACKSPACE") return Key::Back;
    if (n == "F3") return Key::F3;
    return Key::Unknown;
}

bool Keyboard::WentDown(Key key) {
    World* w = World::Current();
    return w && w->KeyWentDown(key);
}

int Screen::Width() {
    World* w = World::Current();
    return w ? w->ScreenWidth() : 0;
}
int Screen::Height() {
    World* w = World::Current();
    return w ? w->ScreenHeight() : 0;
}

Vector2 Camera::ScreenToViewport(Vector2 p) {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // An axis of size zero gives 0 instead of a division by zero. On a screen 800 wide, x = 200
    // gives 0.25.
    return {w > 0.f ? p.x / w : 0.f, h > 0.f ? p.y / h : 0.f};
}

float Time::DeltaTime() {
    World* w = World::Current();
    return w ? w->DeltaTime() : 0.f;
}
double Time::Now() {
    World* w = World::Current();
    return w ? w->Now() : 0.0;
}
long long Time::FrameCount() {
    World* w = World::Current();
    return w ? w->FrameCount() : 0;
}

}  // namespace Platform
