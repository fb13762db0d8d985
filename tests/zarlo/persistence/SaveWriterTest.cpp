#include "zarlo/persistence/SaveWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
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

// A write that fails is logged and makes the next Flush false, that one only.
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
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(Content(dir + "/save.txt"), "text");
    Platform::Log::SetEcho(true);
    std::filesystem::remove_all(dir);
}
