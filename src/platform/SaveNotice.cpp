/*
 * Keeps the first reason given to Raise and hands it out a single time; both flags only go from
 * false to true, and one mutex guards them with the text.
 */
#include "platform/SaveNotice.h"

#include <mutex>

namespace Platform {

namespace {

std::mutex g_mutex;
bool g_raised = false;
bool g_taken = false;
std::string g_why;

}  // namespace

void SaveNotice::Raise(const std::string& why) {
    std::lock_guard lock(g_mutex);
    if (g_raised) return;
    g_raised = true;
    g_why = why;
}

std::optional<std::string> SaveNotice::Take() {
    std::lock_guard lock(g_mutex);
    if (!g_raised || g_taken) return std::nullopt;
    g_taken = true;
    return g_why;
}

bool SaveNotice::Raised() {
    std::lock_guard lock(g_mutex);
    return g_raised;
}

}  // namespace Platform
