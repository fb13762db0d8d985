/*
 * Sends each log line to standard error, if echo is on, and to every live LogCapture. One global
 * mutex guards the echo settings and the list of captures, and each capture has its own mutex for
 * its lines. Write takes the global one first and then the capture's; readers take only the
 * capture's.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace Platform {

namespace {
std::mutex g_mutex;
std::vector<LogCapture*> g_captures;
bool g_echo = true;               // Log::SetEcho
std::optional<bool> g_worldEcho;  // Log::SetWorldEcho
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::SetEcho(bool on) {
    std::lock_guard lock(g_mutex);
    g_echo = on;
}

void Log::SetWorldEcho(std::optional<bool> on) {
    std::lock_guard lock(g_mutex);
    g_worldEcho = on;
}

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(g_mutex);
    // The world's setting, when present, overrides the program's: false there silences the echo
    // even with g_echo true.
    if (g_worldEcho.value_or(g_echo)) {
        // The precision is needed because a string_view need not end in a zero.
        std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
                     static_cast<int>(text.size()), text.data());
    }
    for (LogCapture* c : g_captures) {
        std::lock_guard inner(c->m_mutex);
        c->m_lines.push_back({level, std::string(text)});
    }
}

// The list stores this object's address, which is why captures cannot be copied.
LogCapture::LogCapture() {
    std::lock_guard lock(g_mutex);
    g_captures.push_back(this);
}

LogCapture::~LogCapture() {
    // Waits for a Write in progress, so no thread is still adding lines when the members are
    // destroyed.
    std::lock_guard lock(g_mutex);
    g_captures.erase(std::remove(g_captures.begin(), g_captures.end(), this), g_captures.end());
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

std::vector<std::string> LogCapture::Errors() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> out;
    for (auto& l : m_lines)
        if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::Infos() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> out;
    for (auto& l : m_lines)
        if (l.level == LogLevel::Info) out.push_back(l.text);
    return out;
}

// Takes no lock itself: Count locks the same non-recursive mutex.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one.
std::size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(
        m_lines.begin(), m_lines.end(), [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

}  // namespace Platform
