#pragma once
// Window input for a world: the mouse and the first touch, converted to screen pixels with
// y up, and keys that went down. Pump once a frame before World::Step: a frame's pointer moves
// are fed to the pointer event system as one move (presses and releases keep their order).
#include "platform/Input.h"

union SDL_Event;

namespace Platform {

class World;
class SdlRenderer;

class SdlInput {
public:
    // Reads every waiting event into the world's input queue. False once the window was closed.
    bool Pump(World& world, SdlRenderer* renderer);
    // Converts one event (exposed for tests); false when it asks to quit.
    bool Handle(const SDL_Event& event, World& world, SdlRenderer* renderer);
    // Keys of the platform's list for SDL key codes (Unknown for the others).
    static Key KeyOf(int sdlKeycode);

private:
    void FlushMove(World& world);
    bool m_pendingMove = false;
    Vector2 m_move;
    long long m_finger = -1;  // the touch that drives the pointer, -1 when none is down
};

}  // namespace Platform
