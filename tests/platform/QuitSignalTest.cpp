#include "platform/QuitSignal.h"

#include <gtest/gtest.h>

#include <csignal>

using Platform::QuitSignal;

// The process is still there after the signal, which is only noted for the main loop.
TEST(QuitSignal, TerminateAndInterruptAreNotedNotObeyed) {
    for (int signal : {SIGTERM, SIGINT}) {
        QuitSignal::Install();
        QuitSignal::Clear();
        EXPECT_EQ(QuitSignal::Pending(), 0);
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(QuitSignal::Pending(), signal);
        QuitSignal::Clear();
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}
