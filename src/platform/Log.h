#pragma once
// The engine's log: info and error lines to standard error. Tests capture them.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);
    // Whether lines also go to standard error (on by default): the program's setting, for when
    // the current world does not say (WorldOptions::echoLog).
    static void SetEcho(bool on);
    // The current world's echoLog (the world sets it as it becomes current and ends).
    static void SetWorldEcho(std::optional<bool> on);
};

// Collects every line logged while it lives (nested captures each see every line).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Errors() const;
    std::vector<std::string> Infos() const;
    // Whether any line contains the text.
    bool Contains(std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    void Clear();

private:
    friend class Log;
    mutable std::mutex m_mutex;
    std::vector<LogLine> m_lines;
};

}  // namespace Platform
