#include "platform/QuitSignal.h"

#include <gtest/gtest.h>

#include <csignal>

using Platform::QuitSignal;

// The process is still there after the signal, which is only noted for the main loop (a hang-up
// too: a closed terminal saves like a terminate).
TEST(QuitSignal, TerminateInterruptAndHangUpAreNotedNotObeyed) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        QuitSignal::Install();
        QuitSignal::Clear();
        EXPECT_EQ(QuitSignal::Pending(), 0);
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(QuitSignal::Pending(), signal);
        QuitSignal::Clear();
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}
