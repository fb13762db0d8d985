#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/InstallPaths.h"

namespace Nestwick::App {

struct Options {
    std::string dataDir;   // empty: the default data folder (headless: a fresh temporary one)
    std::string promoUrl;  // headless: the cross promotion's description address (else none)
    // Content folders in search order (--content may be repeated); default: the shipped one
    // (Platform::DefaultContentRoot: beside the program when installed, else the checkout's).
    std::vector<std::string> contentDirs{Platform::DefaultContentRoot()};
    bool headless = false;  // asked for; a run without a display is headless anyway
    int width = 1280;
    int height = 720;
    int frames = -1;  // -1: not given
    std::string script;
    std::string screenshots;  // empty: a fresh temporary folder
    std::string scene;        // empty: the first scene of the build list
    bool noAds = false;
    std::optional<std::uint64_t> seed;  // given: every random draw follows from it (repeatable runs)
    std::string lang;                   // given: the language code of this run (not saved)
    long long monkey = -1;              // random touches to play headless (-1: none); see Monkey.h
    int checkReload = 0;                // random play: every this many touches, reload the room and compare (0: never)
    bool checkSaves = false;            // random play: every save must leave the room as it was
    bool checkSizes = false;            // random play: the same touches at four screen sizes save the same
    bool stats = false;                 // the diagnostics overlay from the first frame
    bool watch = false;                 // play the scene again when its file or a prefab file it uses changes
    bool help = false;
    bool version = false;
};

// Reads argv; false with a message in error for an unknown flag or a bad value.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
// Checks what the options name before anything runs: the data folder (given or default) must
// be a folder that can be made and written, a --script must be a file. False with a message.
bool CheckPaths(const Options& o, std::string& error);
// The --help text.
const char* Usage();

}  // namespace Nestwick::App
