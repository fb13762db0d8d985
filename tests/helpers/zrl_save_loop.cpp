// Saves the play state over and over and is killed in the middle, many times; used by the test
// of crash safety. Usage: zrl_save_loop <data folder> <rounds> <max delay in microseconds> <seed>
//
// Each round forks a saver that reads "zrldata.txt" (as the game does at start-up), reports
// the generation it found, then saves generations G+1, G+2, ... reporting each one done; after
// a random delay the saver is killed with SIGKILL. One line per round on standard output:
//   round <i> start <G> done <last generation reported saved, or -1> mid <0|1>
// G is -1 when the file did not hold one whole generation; mid is 1 when the kill left a save
// half done (no file, or a new or temporary file beside it).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "SaveGeneration.h"
#include "platform/Log.h"
#include "zarlo/JsonDataSerializer.h"

namespace {

[[noreturn]] void SaveLoop(const std::string& path, int out) {
    Brisolen::Serialization::JsonDataSerializer serializer;
    const auto loaded = serializer.Load<Brisolen::Zarlo::ZrlPersisterData>(path);
    const int start = loaded ? Testing::GenerationOf(*loaded) : 0;
    dprintf(out, "start %d\n", start);
    if (start < 0) _exit(1);
    for (int g = start + 1;; ++g) {
        if (!serializer.Save(Testing::MakeGeneration(g), path)) _exit(1);
        dprintf(out, "done %d\n", g);
    }
}

// Runs one saver until a random moment after it has read the file; returns its report.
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
    while (out.find('\n') == std::string::npos && readSome()) {}
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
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
    for (int i = 0; i < rounds; ++i) {
        std::istringstream report(RunAndKill(path, std::chrono::microseconds(delayUs(rng))));
        int start = -2, done = -1, g = 0;
        std::string word;
        while (report >> word >> g) {
            if (word == "start") start = g;
            if (word == "done") done = g;
        }
        bool mid = !std::filesystem::exists(path);
        for (const auto& e : std::filesystem::directory_iterator(argv[1])) {
            const std::string name = e.path().filename().string();
            if (name != "zrldata.txt" && name != "zrldata.txt.bak") mid = true;
        }
        std::printf("round %d start %d done %d mid %d\n", i, start, done, mid ? 1 : 0);
    }
    return 0;
}
