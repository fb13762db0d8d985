/*
 * Feeds SDL's waiting events to a world as queued pointer and key input, and passes on size
 * changes, background state and application events. Pump drains SDL's queue through Handle, one
 * event at a time. Motion is not queued at once: it overwrites m_move, and FlushMove sends the
 * last position just before a press or release, or when Pump ends. The mouse and the one tracked
 * finger share that pending move.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include "platform/World.h"
#include "platform/sdl/SdlRenderer.h"

namespace Platform {

namespace {

// Window points to screen pixels with y up (a high-density window has more pixels than points).
Vector2 FromWindow(World& world, SdlRenderer* renderer, float x, float y) {
    // A scale of 1 stands when there is no window or its size reads as zero, which also avoids a
    // division by zero. Example: a window of 800 x 600 points with an output of 1600 x 1200 gives
    // 2 and 2, so the point (100, 150) becomes x = 200 and, on a screen 1200 high, y = 1200 - 300
    // = 900.
    float sx = 1.f, sy = 1.f;
    if (renderer && renderer->Window()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(renderer->Window(), &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(renderer->OutputWidth()) / static_cast<float>(ww);
            sy = static_cast<float>(renderer->OutputHeight()) / static_cast<float>(wh);
        }
    }
    return {x * sx, static_cast<float>(world.ScreenHeight()) - y * sy};
}

}  // namespace

// Letters are mapped by their distance from a, so Key must keep A to Z adjacent and in order:
// SDLK_c becomes Key::A + 2.
Key SdlInput::KeyOf(int code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_BACKSPACE: return Key::Back;
        case SDLK_F3: return Key::F3;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_KP_ENTER: return Key::Return;
        default: return Key::Unknown;
    }
}

// Does nothing without a pending move, so it can be called ahead of any press or release.
void SdlInput::FlushMove(World& world) {
    if (m_pendingMove) world.QueuePointerMove(m_move);
    m_pendingMove = false;
}

bool SdlInput::Handle(const SDL_Event& e, World& world, SdlRenderer* renderer) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return false;
        // The new size is read from the renderer in pixels, since the event itself carries window
        // points.
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer)
                world.SetScreenSize(renderer->OutputWidth(), renderer->OutputHeight());
            // Sound pauses while nobody can see the game.
            if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                world.SetInBackground(true);
            else if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
                world.SetInBackground(false);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            world.NotifyApplication(AppEvent::Background);  // saves, as leaving the room would
            world.SetInBackground(true);
            break;
        case SDL_APP_DIDENTERBACKGROUND: world.SetInBackground(true); break;
        case SDL_APP_WILLENTERFOREGROUND: world.SetInBackground(false); break;
        case SDL_APP_DIDENTERFOREGROUND:
            world.NotifyApplication(AppEvent::Foreground);
            world.SetInBackground(false);
            break;
        case SDL_KEYDOWN:
            // Auto-repeats are dropped, so a held key is queued once.
            if (!e.key.repeat)
                if (const Key k = KeyOf(e.key.keysym.sym); k != Key::Unknown) world.QueueKeyDown(k);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id. The finger cases below
            // handle them, and taking both would queue one tap twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            FlushMove(world);
            world.QueuePointerDown(
                FromWindow(world, renderer, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            m_move = FromWindow(world, renderer, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            m_pendingMove = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            FlushMove(world);
            world.QueuePointerUp(
                FromWindow(world, renderer, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions are fractions of the window.
            const Vector2 p{e.tfinger.x * static_cast<float>(world.ScreenWidth()),
                            (1.f - e.tfinger.y) * static_cast<float>(world.ScreenHeight())};
            // The first finger down owns the pointer until it lifts. Other fingers match neither
            // branch, and one still down after that stays ignored until it touches again.
            if (e.type == SDL_FINGERDOWN && m_finger < 0) {
                m_finger = static_cast<long long>(e.tfinger.fingerId);
                FlushMove(world);
                world.QueuePointerDown(p);
            } else if (static_cast<long long>(e.tfinger.fingerId) == m_finger) {
                if (e.type == SDL_FINGERMOTION) {
                    m_move = p;
                    m_pendingMove = true;
                } else if (e.type == SDL_FINGERUP) {
                    FlushMove(world);
                    world.QueuePointerUp(p);
                    m_finger = -1;
                }
            }
            break;
        }
        default: break;
    }
    return true;
}

bool SdlInput::Pump(World& world, SdlRenderer* renderer) {
    bool running = true;
    SDL_Event e;
    // A quit does not end the loop: the remaining events are still handled and the last move is
    // still flushed.
    while (SDL_PollEvent(&e))
        if (!Handle(e, world, renderer)) running = false;
    FlushMove(world);
    return running;
}

}  // namespace Platform
