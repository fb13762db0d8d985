// A process that saves in a loop is killed with SIGKILL at random moments (tests/helpers/
// zrl_save_loop); after every kill the save file must read as the last generation saved or the
// one being saved, nothing else, and nothing may ever be moved aside as damaged.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>

#include "helpers/SaveGeneration.h"
#include "platform/Log.h"
#include "support/TestWorld.h"
#include "zarlo/JsonDataSerializer.h"

namespace fs = std::filesystem;

TEST(DurableFileKillTest, AKilledSaveLeavesTheOldOrTheNewFile) {
    const fs::path helper = fs::read_symlink("/proc/self/exe").parent_path() / "zrl_save_loop";
    ASSERT_TRUE(fs::exists(helper)) << "the helper program " << helper << " is not built";
    const std::string dir = Testing::MakeTempFolder("killsave");
    const unsigned seed = std::random_device{}();
    const int rounds = 200;
    const std::string command = helper.string() + " " + dir + " " + std::to_string(rounds) + " 12000 " + std::to_string(seed);
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string transcript;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) transcript.append(buf, n);
    ASSERT_EQ(::pclose(pipe), 0) << transcript;

    // Each round's saver reads what the previous round's kill left behind.
    std::istringstream lines(transcript);
    std::string roundWord, startWord, doneWord, midWord;
    int round = 0, start = 0, done = 0, mid = 0, seen = 0, halfDone = 0;
    int old = 0;  // generation saved for sure before the previous kill
    while (lines >> roundWord >> round >> startWord >> start >> doneWord >> done >> midWord >> mid) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        if (round > 0) {
            ASSERT_TRUE(start == old || start == old + 1) << "file holds generation " << start << ", expected " << old
                                                         << " or " << old + 1;
        }
        halfDone += mid;
        old = done >= 0 ? done : start;
        ++seen;
    }
    ASSERT_EQ(seen, rounds) << transcript;

    // And after the last kill.
    Platform::Log::SetEcho(false);
    Platform::LogCapture log;
    const auto last = Brisolen::Serialization::JsonDataSerializer().Load<Brisolen::Zarlo::ZrlPersisterData>(dir + "/zrldata.txt");
    const int now = last ? Testing::GenerationOf(*last) : 0;
    EXPECT_TRUE(now == old || now == old + 1) << now << " after " << old;
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
    EXPECT_TRUE(log.Errors().empty());
    // Kills landed in the middle of saves, not only between them.
    EXPECT_GT(halfDone, rounds / 10);
    fs::remove_all(dir);
    Platform::Log::SetEcho(true);
}
