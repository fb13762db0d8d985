#pragma once
// The game's frame loop. On the desktop a plain loop; in the browser page each frame runs from
// the page's animation callback (the page must never block), so RunFrameLoop returns only on
// the desktop, and the caller's state must outlive main there (keep it on the heap).
#include <functional>

namespace Platform {

// Calls frame() until it returns false. In the browser: once per animation frame of the page,
// after which the page's storage is synced when a frame wrote to it; it does not return.
void RunFrameLoop(std::function<bool()> frame);

// Waits ms milliseconds between frames on the desktop; nothing in the browser, whose animation
// callback already paces the frames (a wait there would only spin).
void PaceFrame(unsigned ms);

// False in the browser page, which runs without threads: work meant for a thread of its own
// runs on the caller's thread there.
bool HasThreads();

}  // namespace Platform
