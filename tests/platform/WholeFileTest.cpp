/*
 * Writes files of known content into a temporary folder and checks that ReadWholeFile returns
 * either all the bytes or a failure with no bytes. The cases cover binary and empty files, paths
 * that cannot be read, and the optional size cap, including a /proc file that reports no size.
 */
#include "platform/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TestWorld.h"

namespace fs = std::filesystem;
using Platform::ReadWholeFile;
using Platform::WholeFile;

TEST(ReadWholeFile, GivesEveryByteOrTheSystemsReason) {
    const fs::path dir = Testing::MakeTempFolder("whole-file");
    // The explicit length 4 keeps the NUL and what follows it; built from the literal alone, the
    // string would end after the a. The file is 70004 bytes in all.
    const std::string bytes = std::string("a\0b\xff", 4) + std::string(70000, 'x');  // past any first buffer
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(dir / "file.bin", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.txt", std::ios::binary);

    const WholeFile file = ReadWholeFile((dir / "file.bin").string());
    EXPECT_TRUE(file.Ok());
    EXPECT_EQ(file.bytes, bytes);
    const WholeFile empty = ReadWholeFile((dir / "empty.txt").string());
    EXPECT_TRUE(empty.Ok());
    EXPECT_EQ(empty.bytes, "");

    const struct {
        std::string path;
        std::string error;
    } unreadable[] = {
        {(dir / "none.txt").string(), "No such file or directory"},
        {dir.string(), "Is a directory"},
        {(dir / "file.bin").string() + std::string(1, '\0') + "x",
         "No such file or directory"},  // never the file before the NUL
    };
    for (const auto& u : unreadable) {
        const WholeFile r = ReadWholeFile(u.path);
        EXPECT_EQ(r.failure, WholeFile::Failure::Unreadable) << u.path;
        EXPECT_EQ(r.error, u.error) << u.path;
        EXPECT_TRUE(r.bytes.empty());
    }
    fs::remove_all(dir);
}

TEST(ReadWholeFile, AFileOverTheCapIsRefusedWhetherItsSizeIsKnownOrNot) {
    const fs::path dir = Testing::MakeTempFolder("whole-file");
    std::ofstream(dir / "big.bin", std::ios::binary) << std::string(1000, 'x');
    EXPECT_TRUE(ReadWholeFile((dir / "big.bin").string(), 1000).Ok()) << "exactly the cap";
    const WholeFile over = ReadWholeFile((dir / "big.bin").string(), 999);
    EXPECT_EQ(over.failure, WholeFile::Failure::TooLarge);
    EXPECT_TRUE(over.bytes.empty());
    // The files of /proc report no size: the cap holds while reading.
    const WholeFile status = ReadWholeFile("/proc/self/status");
    ASSERT_TRUE(status.Ok());
    // The file must be longer than the cap of 10 used next, or that read could rightly succeed.
    ASSERT_GT(status.bytes.size(), 10u);
    EXPECT_EQ(ReadWholeFile("/proc/self/status", 10).failure, WholeFile::Failure::TooLarge);
    fs::remove_all(dir);
}
