#include "platform/QuitSignal.h"

#include <csignal>

namespace Platform {

namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void NoteSignal(int signal) { g_signal = signal; }

}  // namespace

void QuitSignal::Install() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // Restarted system calls; the handler is reset to the default once it ran.
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);  // an int field; the high bit is meant
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
}

int QuitSignal::Pending() { return g_signal; }

void QuitSignal::Clear() { g_signal = 0; }

}  // namespace Platform
