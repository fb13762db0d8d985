#pragma once
// A throwaway headless world for fuzz targets: the repository's content folders (so prefabs,
// sprites and sounds that a fuzzed file names are found), a temporary data folder removed at
// exit, logging silenced.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/World.h"
#include "scene/SceneFile.h"

namespace Fuzzing {

// Never destroyed: objects of the world outlive the registries of other static objects at
// exit, which a game's world (gone before main returns) never does.
inline Platform::World& HeadlessWorld() {
    static std::string dataFolder;
    static Platform::World* world = [] {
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
        auto* w = new Platform::World(o);
        Brisolen::Scene::Install(*w);
        return w;
    }();
    return *world;
}

}  // namespace Fuzzing
