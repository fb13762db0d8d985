/*
 * Checks file storage inside one data folder: writing, reading, listing, renaming and deleting by
 * relative name, and that a failed write does not harm the old file. Each test works in its own
 * temporary folder and removes it at the end.
 */
#include "platform/PersistentData.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/TestWorld.h"

using Platform::PersistentData;

TEST(PersistentData, WriteReadRenameDelete) {
    const std::string dir = Testing::MakeTempFolder("pd");
    PersistentData d(dir);
    EXPECT_FALSE(d.Exists("zrldata.txt"));
    ASSERT_TRUE(d.Write("zrldata.txt", "one"));
    EXPECT_EQ(d.Read("zrldata.txt").value(), "one");
    ASSERT_TRUE(d.Write("zrldata.txt", "two"));
    EXPECT_EQ(d.Read("zrldata.txt").value(), "two");
    EXPECT_TRUE(d.Write("crosspromo/icon.png", "x"));
    // Write made the subfolder itself, and List gives names relative to the folder it was asked
    // for.
    EXPECT_EQ(d.List("crosspromo"), std::vector<std::string>{"icon.png"});
    EXPECT_TRUE(d.Rename("zrldata.txt", "zrldata.txt.bak"));
    EXPECT_FALSE(d.Exists("zrldata.txt"));
    EXPECT_TRUE(d.Delete("zrldata.txt.bak"));
    // No temporary files left behind.
    EXPECT_EQ(d.List(), std::vector<std::string>{});
    std::filesystem::remove_all(dir);
}

TEST(PersistentData, FailedWriteLeavesOldFileWhole) {
    if (::geteuid() == 0) {
        // Root ignores folder permissions; use a folder that cannot hold the temporary file
        // instead: a target whose parent is a regular file.
        const std::string dir = Testing::MakeTempFolder("pd");
        PersistentData d(dir);
        ASSERT_TRUE(d.Write("blocker", "old"));
        EXPECT_FALSE(d.Write("blocker/inner.txt", "new"));
        EXPECT_EQ(d.Read("blocker").value(), "old");
        std::filesystem::remove_all(dir);
        return;
    }
    const std::string dir = Testing::MakeTempFolder("pd");
    PersistentData d(dir);
    ASSERT_TRUE(d.Write("zrldata.txt", "old content"));
    ::chmod(dir.c_str(), 0500);  // no new files in the folder
    // The existing file could still be opened for writing, so the failure shows that new content
    // goes to a new file first.
    EXPECT_FALSE(d.Write("zrldata.txt", "new content"));
    ::chmod(dir.c_str(), 0700);
    EXPECT_EQ(d.Read("zrldata.txt").value(), "old content");
    // Deleting the file in it needs the write permission given back above.
    std::filesystem::remove_all(dir);
}
