// A process that saves in a loop through the threaded writer is killed again and again
// (tests/helpers/zrl_save_loop): from inside, at each step of a durable write in turn, and by
// SIGKILL at random moments. After every kill the save file must read as a whole generation,
// no older than the last one the saver saw done and no newer than the one it was handing over
// (the one after the last it reported handed); nothing may ever be moved aside as damaged.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>

#include "helpers/SaveGeneration.h"
#include "platform/Log.h"
#include "support/TestWorld.h"
#include "zarlo/persistence/JsonDataSerializer.h"

namespace fs = std::filesystem;

TEST(DurableFileKillTest, AKilledSaveLeavesAWholeFileNoOlderThanTheLastDone) {
    const fs::path helper = fs::read_symlink("/proc/self/exe").parent_path() / "zrl_save_loop";
    ASSERT_TRUE(fs::exists(helper)) << "the helper program " << helper << " is not built";
    const std::string dir = Testing::MakeTempFolder("killsave");
    const unsigned seed = std::random_device{}();
    const int rounds = 140;
    const std::string command =
        helper.string() + " " + dir + " " + std::to_string(rounds) + " 12000 " + std::to_string(seed);
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string transcript;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) transcript.append(buf, n);
    ASSERT_EQ(::pclose(pipe), 0) << transcript;

    // Each round's saver reads what the previous round's kill left behind.
    std::istringstream lines(transcript);
    std::string roundWord, startWord, handedWord, doneWord, pointWord;
    int round = 0, start = 0, handed = 0, done = 0, point = 0, seen = 0;
    int oldest = 0, newest = 0;  // what the file may hold after the previous kill
    std::set<int> points;
    while (lines >> roundWord >> round >> startWord >> start >> handedWord >> handed >> doneWord >> done >> pointWord >>
           point) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        ASSERT_TRUE(start >= oldest && start <= newest)
            << "file holds generation " << start << ", expected " << oldest << " to " << newest;
        if (round % 2 == 0) { EXPECT_GT(point, 0) << "the saver did not end at its kill point"; }
        points.insert(point);
        oldest = done >= 0 ? done : start;
        newest = (handed >= 0 ? handed : start) + 1;
        ++seen;
    }
    ASSERT_EQ(seen, rounds) << transcript;
    // Every step of a write was a kill point.
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(points.count(p), 1u) << "point " << p;

    // And after the last kill.
    Platform::Log::SetEcho(false);
    Platform::LogCapture log;
    const auto last =
        Brisolen::Serialization::JsonDataSerializer().Load<Brisolen::Zarlo::ZrlPersisterData>(dir + "/zrldata.txt");
    const int now = last ? Testing::GenerationOf(*last) : 0;
    EXPECT_TRUE(now >= oldest && now <= newest) << now << " after " << oldest << " to " << newest;
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
    EXPECT_TRUE(log.Errors().empty());
    fs::remove_all(dir);
    Platform::Log::SetEcho(true);
}
