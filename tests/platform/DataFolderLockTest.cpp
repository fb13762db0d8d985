#include "platform/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestWorld.h"

using Platform::DataFolderLock;

// Locks on one folder exclude each other (also within one process, as two copies would); other
// folders are free; a released folder can be taken again.
TEST(DataFolderLock, OneHolderPerFolder) {
    const std::string a = Testing::MakeTempFolder("lock-a"), b = Testing::MakeTempFolder("lock-b");
    std::string error;
    DataFolderLock first, second, other;
    ASSERT_TRUE(first.Acquire(a + "/new", error)) << error;  // a missing folder is made
    EXPECT_FALSE(second.Acquire(a + "/new", error));
    EXPECT_EQ(error, "the data folder " + a + "/new is in use by another copy of the game");
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(other.Acquire(b, error)) << error;
    first.Release();
    EXPECT_TRUE(second.Acquire(a + "/new", error)) << error;
    std::filesystem::remove_all(a);
    std::filesystem::remove_all(b);
}
