#pragma once
// Start-up of the SDL libraries, each once per process and only as far as asked.

namespace Platform {

// SDL itself, SDL_image and SDL_ttf: all that drawing needs, with no display. False (and the
// error logged) when a library does not start.
bool InitSdlGraphics();
// The video subsystem (a window system); false when there is no display.
bool InitSdlVideo();
// The audio subsystem (SDL_AUDIODRIVER=dummy works without a sound card).
bool InitSdlAudio();
// Whether a window could be opened: a display is named in the environment and the video
// subsystem starts.
bool HasDisplay();

}  // namespace Platform
