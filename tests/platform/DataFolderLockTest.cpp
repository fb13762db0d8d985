#include "platform/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/PersistentData.h"
#include "support/TestWorld.h"

using Platform::DataFolderLock;

// Locks on one folder exclude each other (also within one process, as two copies would); other
// folders are free; a released folder can be taken again.
TEST(DataFolderLock, OneHolderPerFolder) {
    const std::string a = Testing::MakeTempFolder("lock-a"), b = Testing::MakeTempFolder("lock-b");
    std::string error;
    DataFolderLock first, second, other;
    ASSERT_EQ(first.Acquire(a + "/new", error), DataFolderLock::Result::Held) << error;  // a missing folder is made
    EXPECT_EQ(second.Acquire(a + "/new", error), DataFolderLock::Result::InUse);
    EXPECT_EQ(error, "the data folder " + a + "/new is in use by another copy of the game");
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(other.Acquire(b, error), DataFolderLock::Result::Held) << error;
    first.Release();
    EXPECT_EQ(second.Acquire(a + "/new", error), DataFolderLock::Result::Held) << error;
    std::filesystem::remove_all(a);
    std::filesystem::remove_all(b);
}

// A folder that cannot hold the lock file is unusable, which is not the same as in use.
TEST(DataFolderLock, AFolderThatCannotBeMadeIsUnusable) {
    const std::string base = Testing::MakeTempFolder("lock-file");
    std::ofstream(base + "/plain") << "a file where the folder would go";
    DataFolderLock lock;
    std::string error;
    EXPECT_EQ(lock.Acquire(base + "/plain/data", error), DataFolderLock::Result::Unusable);
    EXPECT_EQ(error, "the data folder " + base + "/plain/data cannot be used: Not a directory");
    std::filesystem::remove_all(base);
}

// Removing the lock file, replacing it or removing the whole folder while the lock is held:
// the holder stops writing there (one line says so), and a second copy may take the folder.
TEST(DataFolderLock, ALockFileRemovedOrReplacedStopsTheWritesOfItsHolder) {
    Platform::Log::SetEcho(false);
    for (const char* what : {"lock file removed", "lock file replaced", "folder removed"}) {
        SCOPED_TRACE(what);
        Platform::LogCapture log;
        const std::string base = Testing::MakeTempFolder("lock-gone");
        const std::string folder = base + "/data";
        DataFolderLock lock;
        std::string error;
        ASSERT_EQ(lock.Acquire(folder, error), DataFolderLock::Result::Held) << error;
        Platform::PersistentData data(folder);
        ASSERT_TRUE(data.Write("zrldata.txt", "before"));
        ASSERT_TRUE(data.Write("crosspromo/a.png", "before"));
        const std::string what_ = what;
        if (what_ == "folder removed") std::filesystem::remove_all(folder);
        else std::filesystem::remove(folder + "/.lock");
        if (what_ == "lock file replaced") std::ofstream(folder + "/.lock") << "";
        Platform::PersistentData again(folder);  // makes the folder again
        DataFolderLock second;
        EXPECT_EQ(second.Acquire(folder, error), DataFolderLock::Result::Held) << "a second copy gets in";
        second.Release();
        EXPECT_FALSE(data.Write("zrldata.txt", "after"));
        EXPECT_FALSE(data.Write("crosspromo/a.png", "after"));
        EXPECT_FALSE(again.Write("zrldata.txt", "after"));
        EXPECT_NE(data.Read("zrldata.txt").value_or(""), "after");
        EXPECT_EQ(log.Count("is no longer locked by this copy of the game"), 1u) << "said once";
        lock.Release();
        EXPECT_TRUE(data.Write("zrldata.txt", "free again")) << "a folder without a lock held here is written";
        std::filesystem::remove_all(base);
    }
    Platform::Log::SetEcho(true);
}
