#include "platform/sdl/SdlInit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/Log.h"

namespace Platform {

namespace {

bool InitSubsystem(Uint32 flag, const char* what) {
    // Compared with the whole flag because it may combine several subsystems; one of two running
    // is not enough.
    if (SDL_WasInit(flag) == flag) return true;
    if (SDL_InitSubSystem(flag) != 0) {
        Log::Error(std::string("SDL ") + what + " could not start: " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

bool InitSdlGraphics() {
    static const bool ok = [] {
        SDL_SetMainReady();
        if (SDL_Init(0) != 0) {
            Log::Error(std::string("SDL could not start: ") + SDL_GetError());
            return false;
        }
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        if (TTF_Init() != 0) {
            Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
            return false;
        }
#if defined(__GLIBC__)
        // Pixel buffers (the screen, textures, renditions, decoded pictures) straight from the
        // system and back to it when freed. Left to the allocator's own threshold, which
        // rises to the largest block freed, they come from the heap after the first room,
        // and the pictures of rooms left stay resident long after they were dropped.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
        // Linear filtering when a texture is drawn at another size than its own.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        return true;
    }();
    return ok;
}

bool InitSdlVideo() { return InitSdlGraphics() && InitSubsystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS, "video"); }

bool InitSdlAudio() { return InitSdlGraphics() && InitSubsystem(SDL_INIT_AUDIO, "audio"); }

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
#ifdef BRISOLEN_WEB
    const bool named = true;  // the page's canvas
#else
    const bool named = (x11 && *x11) || (wayland && *wayland);
#endif
    if (!named || (driver && std::string(driver) == "dummy")) return false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (!InitSdlGraphics() || SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    return true;
}

}  // namespace Platform
