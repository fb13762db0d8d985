#pragma once
// SIGINT, SIGTERM and SIGHUP (a closed terminal, an ended session) as a request to end the
// game: the handler only notes the signal; the main loop asks Pending() each frame and ends in
// its own time (saving first). A second signal of the same kind ends the process at once, in
// case the first one's ending hangs.
#include <csignal>

namespace Platform {

class QuitSignal {
public:
    // Replaces the handlers of the quit signals (also SDL's own, so install after SDL starts).
    static void Install();
    // The quit signals, for threads that block them (they are the main loop's to note).
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    // The signal number received since Install or the last Clear, or 0.
    static int Pending();
    static void Clear();
};

}  // namespace Platform
