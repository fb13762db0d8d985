// The script reader on arbitrary text: it never crashes, and a script it accepts holds only
// steps it can run: lines in order within the text, finite non-negative seconds, a known key,
// element paths where a step needs them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Log.h"
#include "platform/ScriptRunner.h"

using Platform::ScriptStep;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Platform::Script script;
    std::string error;
    if (!Platform::ParseScript(text, "fuzz.txt", script, error)) {
        if (error.rfind("fuzz.txt:", 0) != 0) std::abort();  // errors name the file and line
        return 0;
    }
    long long lines = 1;
    for (char c : text) lines += c == '\n';
    int previous = 0;
    for (const ScriptStep& s : script.steps) {
        if (s.line <= previous || s.line > lines) std::abort();
        previous = s.line;
        if (!std::isfinite(s.seconds) || s.seconds < 0.f) std::abort();
        if (s.kind == ScriptStep::Kind::Key && s.key == Platform::Key::Unknown) std::abort();
        const bool needsPath = s.kind == ScriptStep::Kind::Tap || s.kind == ScriptStep::Kind::TapIfShown ||
                               s.kind == ScriptStep::Kind::TapWheneverShown || s.kind == ScriptStep::Kind::Press ||
                               s.kind == ScriptStep::Kind::Drag;
        if (needsPath && (s.target.empty() || s.target[0] != '@')) std::abort();
        if (s.kind == ScriptStep::Kind::Drag && (s.target2.empty() || s.target2[0] != '@')) std::abort();
    }
    return 0;
}
