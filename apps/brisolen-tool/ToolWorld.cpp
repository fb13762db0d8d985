#include "ToolWorld.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <system_error>

#include "scene/SceneFile.h"

namespace fs = std::filesystem;

namespace Brisolen::Tool {

ToolWorld::ToolWorld(const std::vector<std::string>& contentDirs, int width, int height) {
    static std::atomic<int> counter{0};
    std::error_code ec;
    m_dataDir = (fs::temp_directory_path(ec) /
                 ("brisolen-tool-" + std::to_string(getpid()) + "-" + std::to_string(counter++))).string();
    Platform::WorldOptions wo;
    wo.contentRoot = contentDirs.front();
    wo.moreContentRoots.assign(contentDirs.begin() + 1, contentDirs.end());
    wo.dataFolder = m_dataDir;
    wo.screenWidth = width;
    wo.screenHeight = height;
    wo.headless = true;
    m_world = std::make_unique<Platform::World>(wo);
    Scene::Install(*m_world);
}

ToolWorld::~ToolWorld() {
    m_world.reset();
    std::error_code ec;
    fs::remove_all(m_dataDir, ec);
}

}  // namespace Brisolen::Tool
