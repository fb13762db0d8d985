#include "platform/FrameLoop.h"

#include <SDL.h>

#include <utility>

#ifdef BRISOLEN_WEB
#include <emscripten.h>

#include "platform/web/WebStorage.h"
#endif

namespace Platform {

#ifdef BRISOLEN_WEB
namespace {

std::function<bool()>& PageFrame() {
    static std::function<bool()> frame;
    return frame;
}

// How long each frame took in the page (input, update and draw, in ms), and when the first
// one ended (ms since the page began to load): the page's Module.brisolenFrames, read by the
// page's test and its measurements.
// clang-format off
EM_JS(void, brisolen_note_frame, (double ms), {
    var f = Module.brisolenFrames || (Module.brisolenFrames = {first: performance.now(), times: []});
    if (f.times.length >= 4096) f.times.shift();
    f.times.push(ms);
});
// clang-format on

void OnAnimationFrame() {
    const double start = emscripten_get_now();
    const bool more = PageFrame()();
    brisolen_note_frame(emscripten_get_now() - start);
    Web::Storage::SyncIfChanged();
    if (!more) emscripten_cancel_main_loop();
}

}  // namespace

void RunFrameLoop(std::function<bool()> frame) {
    PageFrame() = std::move(frame);
    // 0 frames a second: the browser's animation callback; true: main's stack is left as it
    // is (the call unwinds it), so nothing after this line runs.
    emscripten_set_main_loop(OnAnimationFrame, 0, true);
}

void PaceFrame(unsigned) {}

bool HasThreads() { return false; }

#else

void RunFrameLoop(std::function<bool()> frame) {
    while (frame()) {}
}

void PaceFrame(unsigned ms) { SDL_Delay(ms); }

bool HasThreads() { return true; }

#endif

}  // namespace Platform
