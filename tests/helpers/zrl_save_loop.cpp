// Saves the play state over and over and is killed in the middle, many times; used by the test
// of crash safety. Usage: zrl_save_loop <data folder> <rounds> <max delay in microseconds> <seed>
//
// Each round forks a saver that reads "zrldata.txt" (as the game does at start-up), reports
// the generation it found, then hands generations G+1, G+2, ... to the serializer (whose
// writer thread puts them in place), reporting each one handed over and, after every third,
// waits for the writer and reports that generation done. Even rounds end the saver from
// inside at one of the steps of a durable write (KillPoints, in turn, in its second to fourth
// write); odd rounds kill it with SIGKILL after a random delay. One line per round:
//   round <i> start <G> handed <last handed over, or -1> done <last done, or -1> point <p>
// G is -1 when the file did not hold one whole generation; p is the kill point that ended the
// saver (1 to 7), or 0 for a random kill.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "SaveGeneration.h"
#include "platform/Log.h"
#include "platform/PersistentData.h"
#include "zarlo/persistence/JsonDataSerializer.h"

namespace {

using Platform::WriteStep;

// The steps of one durable write over an existing file: the new text is written, synced,
// renamed to "<name>.new" and the folder synced; the file becomes "<name>.bak"; "<name>.new"
// becomes the file and the folder is synced. A point is a step kind and its occurrence in
// the write.
struct KillPoint {
    WriteStep step;
    int occurrence;
};
constexpr KillPoint kKillPoints[] = {
    {WriteStep::Written, 1}, {WriteStep::FileSynced, 1}, {WriteStep::Renamed, 1},      {WriteStep::FolderSynced, 1},
    {WriteStep::Renamed, 2}, {WriteStep::Renamed, 3},    {WriteStep::FolderSynced, 2},
};
constexpr int kPointCount = static_cast<int>(sizeof kKillPoints / sizeof kKillPoints[0]);

// The saver's kill point (1-based; 0: none), the write it is in, and the report pipe.
int g_point = 0;
int g_write = 0;
int g_out = -1;
// Counted on the writer's thread.
int g_writes = 0;
int g_seen[4] = {};

void KillAtPoint(WriteStep step) {
    if (step == WriteStep::Written) {
        ++g_writes;
        for (int& n : g_seen) n = 0;
    }
    const int n = ++g_seen[static_cast<int>(step)];
    const KillPoint& point = kKillPoints[g_point - 1];
    if (g_writes == g_write && step == point.step && n == point.occurrence) {
        dprintf(g_out, "point %d\n", g_point);
        ::raise(SIGKILL);
    }
}

[[noreturn]] void SaveLoop(const std::string& path, int out) {
    Brisolen::Serialization::JsonDataSerializer serializer;
    const auto loaded = serializer.Load<Brisolen::Zarlo::ZrlPersisterData>(path);
    const int start = loaded ? Testing::GenerationOf(*loaded) : 0;
    dprintf(out, "start %d\n", start);
    if (start < 0) _exit(1);
    g_out = out;
    if (g_point > 0) Platform::PersistentData::SetStepHook(KillAtPoint);
    for (int g = start + 1;; ++g) {
        if (!serializer.Save(Testing::MakeGeneration(g), path)) _exit(1);
        dprintf(out, "handed %d\n", g);
        if (g % 3 == 0) {
            if (!serializer.Flush()) _exit(1);
            dprintf(out, "done %d\n", g);
        }
    }
}

// Runs one saver until it is killed: at its kill point, or after a delay once it has read the
// file. Returns its report.
std::string RunAndKill(const std::string& path, std::chrono::microseconds delay) {
    int fds[2];
    if (::pipe(fds) != 0) std::exit(2);
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid < 0) std::exit(2);
    if (pid == 0) {
        ::close(fds[0]);
        SaveLoop(path, fds[1]);
    }
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    auto readSome = [&] {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n > 0) out.append(buf, static_cast<std::size_t>(n));
        return n > 0;
    };
    if (g_point == 0) {
        while (out.find('\n') == std::string::npos && readSome()) {}
        std::this_thread::sleep_for(delay);
        ::kill(pid, SIGKILL);
    }
    ::waitpid(pid, nullptr, 0);
    while (readSome()) {}
    ::close(fds[0]);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: zrl_save_loop <data folder> <rounds> <max delay us> <seed>\n");
        return 2;
    }
    Platform::Log::SetEcho(false);
    const std::string path = std::string(argv[1]) + "/zrldata.txt";
    const int rounds = std::atoi(argv[2]);
    std::mt19937 rng(static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)));
    std::uniform_int_distribution<int> delayUs(0, std::atoi(argv[3]));
    std::uniform_int_distribution<int> write(2, 4);
    for (int i = 0; i < rounds; ++i) {
        g_point = i % 2 == 0 ? (i / 2) % kPointCount + 1 : 0;
        g_write = write(rng);
        std::istringstream report(RunAndKill(path, std::chrono::microseconds(delayUs(rng))));
        int start = -2, handed = -1, done = -1, point = 0, g = 0;
        std::string word;
        while (report >> word >> g) {
            if (word == "start") start = g;
            if (word == "handed") handed = g;
            if (word == "done") done = g;
            if (word == "point") point = g;
        }
        std::printf("round %d start %d handed %d done %d point %d\n", i, start, handed, done, point);
    }
    return 0;
}
