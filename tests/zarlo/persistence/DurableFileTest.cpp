#include "zarlo/persistence/DurableFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"
#include "support/TestWorld.h"

using Brisolen::Serialization::DurableFile;

namespace {

// Text-level checks: a "record" reads when its text starts with "ok".
class DurableFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEcho(false);
        dir = Testing::MakeTempFolder("durable");
        data = std::make_unique<Platform::PersistentData>(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        Platform::Log::SetEcho(true);
    }
    std::string Path() const { return dir + "/save.txt"; }
    std::string Content(const std::string& name) const { return data->Read(name).value_or("<missing>"); }
    // Reads the file; the text that was taken, or "<none>".
    std::string ReadBack() {
        std::string got = "<none>";
        DurableFile f(Path());
        f.Read([&](const std::string& text) -> std::string {
            if (text.rfind("ok", 0) != 0) return "not ok";
            got = text;
            return "";
        });
        return got;
    }
    std::vector<std::string> Corrupt() const {
        std::vector<std::string> out;
        for (const std::string& f : data->List())
            if (f.find(".corrupt-") != std::string::npos) out.push_back(f);
        return out;
    }

    std::string dir;
    std::unique_ptr<Platform::PersistentData> data;
    Platform::LogCapture log;
};

}  // namespace

TEST_F(DurableFileTest, EachWriteKeepsThePreviousFileAsBackup) {
    DurableFile f(Path());
    ASSERT_TRUE(f.Write("ok 1"));
    EXPECT_FALSE(data->Exists("save.txt.bak"));
    ASSERT_TRUE(f.Write("ok 2"));
    ASSERT_TRUE(f.Write("ok 3"));
    EXPECT_EQ(Content("save.txt"), "ok 3");
    EXPECT_EQ(Content("save.txt.bak"), "ok 2");
    EXPECT_EQ(data->List(), (std::vector<std::string>{"save.txt", "save.txt.bak"}));
    f.Delete();
    EXPECT_EQ(data->List(), std::vector<std::string>{});
}

TEST_F(DurableFileTest, ADamagedFileIsMovedAsideAndTheBackupRestored) {
    data->Write("save.txt.bak", "ok old");
    data->Write("save.txt", "garbage");
    EXPECT_EQ(ReadBack(), "ok old");
    EXPECT_EQ(Content("save.txt"), "ok old");
    const auto aside = Corrupt();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Content(aside[0]), "garbage");
    EXPECT_TRUE(aside[0].starts_with("save.txt.corrupt-")) << aside[0];
    EXPECT_TRUE(log.Contains("save.txt cannot be read (not ok); moved aside to " + aside[0]));

    // A second damaged file in the same second gets a name of its own.
    data->Write("save.txt", "garbage 2");
    EXPECT_EQ(ReadBack(), "ok old");
    EXPECT_EQ(Corrupt().size(), 2u);
}

TEST_F(DurableFileTest, AMissingFileIsRestoredFromTheCompleteNewFileElseFromItsBackup) {
    // The state a crash between the two renames of a write leaves: no file, the old one as
    // backup, the new one complete beside it (and temporary files of other cut writes).
    data->Write("save.txt.bak", "ok old");
    data->Write("save.txt.new", "ok new");
    data->Write("save.txt.tmp-abc123", "o");
    data->Write("save.txt.new.tmp-abc123", "ok n");
    data->Write("other.txt.new", "not mine");
    EXPECT_EQ(ReadBack(), "ok new");
    EXPECT_TRUE(log.Contains("save.txt restored from save.txt.new"));
    EXPECT_EQ(data->List(), (std::vector<std::string>{"other.txt.new", "save.txt", "save.txt.bak"}));

    // A new file that does not read is dropped and the backup used.
    data->Delete("save.txt");
    data->Write("save.txt.new", "half");
    EXPECT_EQ(ReadBack(), "ok old");
    EXPECT_TRUE(log.Contains("save.txt restored from save.txt.bak"));
    EXPECT_EQ(data->List(), (std::vector<std::string>{"other.txt.new", "save.txt", "save.txt.bak"}));
    EXPECT_TRUE(Corrupt().empty());

    // Beside a whole file, a new file is from a write cut before its first rename: the file wins.
    data->Write("save.txt", "ok kept");
    data->Write("save.txt.new", "ok cut");
    EXPECT_EQ(ReadBack(), "ok kept");
    EXPECT_FALSE(data->Exists("save.txt.new"));
}

TEST_F(DurableFileTest, OnlyTheThreeNewestDamagedFilesAreKeptPerSaveFile) {
    data->Write("save.txt.corrupt-20260101T000000Z", "oldest");
    data->Write("save.txt.bak.corrupt-20260101T000001Z", "second");
    data->Write("save.txt.corrupt-20260101T000002Z", "third");
    data->Write("save.txt.corrupt-20260101T000002Z-2", "fourth");
    data->Write("other.txt.corrupt-20200101T000000Z", "not mine");
    data->Write("save.txt", "garbage");
    data->Write("save.txt.bak", "ok old");
    EXPECT_EQ(ReadBack(), "ok old");
    std::vector<std::string> kept;
    for (const std::string& f : Corrupt()) kept.push_back(Content(f));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"fourth", "garbage", "not mine", "third"}));
}

TEST_F(DurableFileTest, NothingReadableMeansNoFileAndNothingLost) {
    EXPECT_EQ(ReadBack(), "<none>");
    EXPECT_TRUE(log.Errors().empty());

    data->Write("save.txt", "bad main");
    data->Write("save.txt.bak", "bad backup");
    EXPECT_EQ(ReadBack(), "<none>");
    // Both are kept, moved aside, so a later write replaces neither.
    EXPECT_FALSE(data->Exists("save.txt"));
    EXPECT_FALSE(data->Exists("save.txt.bak"));
    ASSERT_EQ(Corrupt().size(), 2u);
    EXPECT_EQ(log.Errors().size(), 2u);
}
