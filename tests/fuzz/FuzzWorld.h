#pragma once
// A throwaway headless world for fuzz targets: the repository's content folders (so prefabs,
// sprites and sounds that a fuzzed file names are found), a temporary data folder removed at
// exit, logging silenced.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/World.h"
#include "scene/SceneFile.h"

namespace Fuzzing {

inline Platform::World& HeadlessWorld() {
    static std::string dataFolder;
    static std::unique_ptr<Platform::World> world = [] {
        Platform::Log::SetEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "brisolen-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dataFolder = pattern;
        std::atexit([] {
            std::error_code ec;
            if (!dataFolder.empty()) std::filesystem::remove_all(dataFolder, ec);
        });
        Platform::WorldOptions o;
        o.contentRoot = BRISOLEN_CONTENT_DIR;
        o.moreContentRoots = {BRISOLEN_CONTENT_DIR "/examples"};
        o.dataFolder = dataFolder;
        auto w = std::make_unique<Platform::World>(o);
        Brisolen::Scene::Install(*w);
        return w;
    }();
    return *world;
}

}  // namespace Fuzzing
