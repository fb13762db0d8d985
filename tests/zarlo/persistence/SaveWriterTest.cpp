#include "zarlo/persistence/SaveWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/PersistentData.h"
#include "platform/SaveNotice.h"
#include "support/TestWorld.h"

using Brisolen::Serialization::SaveWriter;

namespace {

std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Many texts for two files handed over at once: after Flush, and after the writer ends
// without one, each file holds the last text handed for it.
TEST(SaveWriterTest, EachFileEndsWithItsLastTextFlushedOrNot) {
    const std::string dir = Testing::MakeTempFolder("savewriter");
    {
        SaveWriter writer;
        for (int i = 0; i < 40; ++i) writer.Write(dir + (i % 2 ? "/a.txt" : "/b.txt"), "text " + std::to_string(i));
        EXPECT_TRUE(writer.Flush());
        EXPECT_EQ(Content(dir + "/a.txt"), "text 39");
        EXPECT_EQ(Content(dir + "/b.txt"), "text 38");
        for (int i = 0; i < 40; ++i) writer.Write(dir + "/a.txt", "again " + std::to_string(i));
    }
    EXPECT_EQ(Content(dir + "/a.txt"), "again 39");
    std::filesystem::remove_all(dir);
}

// A write that fails is logged and makes Flush false while the file cannot be written; the
// other files are written meanwhile.
TEST(SaveWriterTest, AFailedWriteIsLoggedAndReportedByFlush) {
    const std::string dir = Testing::MakeTempFolder("savewriter");
    std::ofstream(dir + "/plain") << "a file, not a folder";
    Platform::Log::SetEcho(false);
    Platform::LogCapture log;
    SaveWriter writer;
    writer.Write(dir + "/plain/save.txt", "text");
    EXPECT_FALSE(writer.Flush());
    EXPECT_TRUE(log.Contains("could not write"));
    writer.Write(dir + "/save.txt", "text");
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(Content(dir + "/save.txt"), "text");
    std::filesystem::remove(dir + "/plain");
    EXPECT_TRUE(writer.Flush()) << "the kept text is tried again by a flush";
    EXPECT_EQ(Content(dir + "/plain/save.txt"), "text");
    Platform::Log::SetEcho(true);
    std::filesystem::remove_all(dir);
}

// A full disk: the first failure is one line (and the notice a parent sees); saves made while
// it lasts are kept, not tried, until the back-off has passed (1 s, then 2 s, ...), and quietly;
// the newest text lands once the disk takes it, in one more line.
TEST(SaveWriterTest, AFullDiskIsSaidOnceAndTriedAgainWithABackOff) {
    const std::string dir = Testing::MakeTempFolder("savewriter");
    Platform::Log::SetEcho(false);
    Platform::LogCapture log;
    SaveWriter::Clock::time_point now{};
    {
        SaveWriter writer([&] { return now; });
        writer.Write(dir + "/save.txt", "first");
        ASSERT_TRUE(writer.Flush());
        Platform::PersistentData::FailWritesWith(ENOSPC);
        for (int i = 0; i < 1000; ++i) writer.Write(dir + "/save.txt", "save " + std::to_string(i));
        EXPECT_FALSE(writer.Flush());
        EXPECT_EQ(log.Count("could not write"), 1u);
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(Platform::SaveNotice::Raised());
        // Within the back-off nothing is tried; after it, one try, still quiet.
        now += std::chrono::milliseconds(900);
        writer.Write(dir + "/save.txt", "within");
        now += std::chrono::milliseconds(200);
        writer.Write(dir + "/save.txt", "after a second");
        EXPECT_FALSE(writer.Flush());
        EXPECT_EQ(log.Errors().size(), 1u);
        Platform::PersistentData::FailWritesWith(0);
        now += std::chrono::seconds(1);  // the next back-off, 2 s, has not passed
        writer.Write(dir + "/save.txt", "kept");
        EXPECT_EQ(Content(dir + "/save.txt"), "first");
        now += std::chrono::seconds(1);
        writer.Write(dir + "/save.txt", "newest");
        EXPECT_TRUE(writer.Flush());
        EXPECT_EQ(Content(dir + "/save.txt"), "newest");
        EXPECT_EQ(log.Count("save.txt is saved again"), 1u);
        // In trouble again at quit: the last text is tried once more as the writer ends.
        Platform::PersistentData::FailWritesWith(ENOSPC);
        writer.Write(dir + "/save.txt", "at quit");
        EXPECT_FALSE(writer.Flush());
        writer.Write(dir + "/save.txt", "at quit, kept");
        Platform::PersistentData::FailWritesWith(0);
    }
    EXPECT_EQ(Content(dir + "/save.txt"), "at quit, kept");
    Platform::Log::SetEcho(true);
    std::filesystem::remove_all(dir);
}
