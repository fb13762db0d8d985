// The game: a window with the menu scene, or, without a display (or with --headless), a
// headless run of the demo tour, a script or a number of frames. The run itself is Game.
#include <iostream>
#include <random>

#include "Game.h"
#include "Options.h"

int main(int argc, char** argv) {
    Nestwick::App::Options options;
    std::string error;
    if (!Nestwick::App::ParseOptions(argc, argv, options, error)) {
        std::cerr << "nestwick: " << error << " (see nestwick --help)\n";
        return 2;
    }
    if (options.help) {
        std::cout << Nestwick::App::Usage();
        return 0;
    }
    if (options.version) {
        std::cout << "nestwick " << BRISOLEN_VERSION << "\n";
        return 0;
    }
    if (!Nestwick::App::CheckPaths(options, error)) {
        std::cerr << "nestwick: " << error << "\n";
        return 2;
    }
    if (options.monkey >= 0) {
        // Random play repeats from its seed: no ads, nothing from the network.
        options.noAds = true;
        if (!options.seed) options.seed = std::random_device{}() * 0x100000000ull + std::random_device{}();
    }
    // On the heap and owned by no guard: in the browser page the frame loop goes on using the
    // game after the stack under it was unwound (which runs the destructors on it).
    auto* game = new Nestwick::App::Game(options);
    const int code = game->Run();
    delete game;
    return code;
}
