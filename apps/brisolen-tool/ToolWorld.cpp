#include "ToolWorld.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Http.h"
#include "scene/SceneFile.h"

namespace fs = std::filesystem;

namespace Brisolen::Tool {

namespace {

// Used both to name new folders and to find old ones, so the two cannot drift apart.
constexpr const char* kPrefix = "brisolen-tool-";

// Data folders of earlier runs that were killed before they could remove them: named
// "brisolen-tool-<pid>-<n>", with no process of that id left.
void RemoveFoldersOfEndedRuns(const fs::path& temp) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(temp, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kPrefix, 0) != 0 || !it->is_directory(ec)) continue;
        const std::string rest = name.substr(std::string(kPrefix).size());
        const std::size_t dash = rest.find('-');
        // The first non-digit must be the dash: "4711-0" passes and gives pid 4711, "47a-0" and
        // "-0" do not.
        if (dash == 0 || dash == std::string::npos || rest.find_first_not_of("0123456789") != dash) continue;
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        // ESRCH: no such process. A process of another user (EPERM) counts as alive.
        if (pid <= 0 || pid == getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code removeError;
        fs::remove_all(it->path(), removeError);
    }
}

}  // namespace

ToolWorld::ToolWorld(const std::vector<std::string>& contentDirs, int width, int height) {
    static std::atomic<int> counter{0};
    std::error_code ec;
    static const bool cleaned = [] {
        std::error_code tempError;
        const fs::path temp = fs::temp_directory_path(tempError);
        if (!tempError) RemoveFoldersOfEndedRuns(temp);
        return true;
    }();
    (void)cleaned;
    m_dataDir =
        (fs::temp_directory_path(ec) / (kPrefix + std::to_string(getpid()) + "-" + std::to_string(counter++))).string();
    Platform::WorldOptions wo;
    wo.contentRoot = contentDirs.front();
    wo.moreContentRoots.assign(contentDirs.begin() + 1, contentDirs.end());
    wo.dataFolder = m_dataDir;
    wo.screenWidth = width;
    wo.screenHeight = height;
    wo.headless = true;
    // The tool checks and draws scenes; it never downloads (a cross promotion it plays would
    // otherwise report the network's state as a scene error).
    wo.offline = true;
    m_world = std::make_unique<Platform::World>(wo);
    Scene::Install(*m_world);
}

ToolWorld::~ToolWorld() {
    // The world goes first, so its destructor still finds the data folder in place.
    m_world.reset();
    std::error_code ec;
    fs::remove_all(m_dataDir, ec);
}

}  // namespace Brisolen::Tool
