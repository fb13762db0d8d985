#pragma once
// What a parent is told once a run when play cannot be kept: the data folder refuses writes
// (read-only, full, gone, or taken over by another copy of the game). Any thread may raise it;
// the window shows the first one in a message box, a headless run has only the log line the
// raiser wrote.
#include <optional>
#include <string>

namespace Platform {

class SaveNotice {
public:
    // The text a parent reads.
    static constexpr const char* kText = "Nestwick cannot save here, so today's play will not be kept.";
    // why: the log line that said what failed (kept for the message box's detail).
    static void Raise(const std::string& why);
    // The first raise's line, once per run; none before or after.
    static std::optional<std::string> Take();
    // Whether anything was raised this run.
    static bool Raised();
};

}  // namespace Platform
