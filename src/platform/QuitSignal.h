#pragma once
// SIGINT and SIGTERM as a request to end the game: the handler only notes the signal; the main
// loop asks Pending() each frame and ends in its own time (saving first). A second signal of
// the same kind ends the process at once, in case the first one's ending hangs.
namespace Platform {

class QuitSignal {
public:
    // Replaces the handlers of SIGINT and SIGTERM (also SDL's own, so install after SDL starts).
    static void Install();
    // The signal number received since Install or the last Clear, or 0.
    static int Pending();
    static void Clear();
};

}  // namespace Platform
