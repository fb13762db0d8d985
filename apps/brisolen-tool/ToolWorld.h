#pragma once
// A headless world for one command: content from its folders, scene files installed, and a data
// folder of its own that is removed afterwards (the tool never touches the game's saves). The
// first one of a run also removes the data folders that killed runs left behind.
#include <memory>
#include <string>
#include <vector>

#include "platform/World.h"

namespace Brisolen::Tool {

class ToolWorld {
public:
    // contentDirs: in search order, at least one.
    ToolWorld(const std::vector<std::string>& contentDirs, int width, int height);
    ~ToolWorld();
    ToolWorld(const ToolWorld&) = delete;
    ToolWorld& operator=(const ToolWorld&) = delete;

    Platform::World& World() { return *m_world; }

private:
    std::string m_dataDir;
    std::unique_ptr<Platform::World> m_world;
};

}  // namespace Brisolen::Tool
