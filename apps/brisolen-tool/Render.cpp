/*
 * Draws one scene to a PNG file without a window. The argument is taken as a file when one exists
 * at that path, otherwise as a scene name; both end up as a name that the same world loads. The
 * world is then stepped once, because the picture should show the scene after its components have
 * started. Designer errors are collected from the load up to the save and decide the exit status.
 */
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "Commands.h"
#include "ToolWorld.h"
#include "platform/DesignerError.h"
#include "platform/InstallPaths.h"
#include "platform/Log.h"
#include "platform/WholeFile.h"
#include "platform/sdl/SdlRenderer.h"
#include "scene/SceneFile.h"

namespace fs = std::filesystem;

namespace Brisolen::Tool {

int Render(const std::string& scene, const RenderOptions& options) {
    std::error_code ec;
    const bool isFile = fs::is_regular_file(scene, ec);
    // Each branch yields at least one folder, which ToolWorld needs because it takes the first as
    // its content root.
    const std::vector<std::string> contentDirs =
        isFile ? ContentDirsFor(scene, options.contentDirs)
               : (options.contentDirs.empty() ? std::vector<std::string>{Platform::DefaultContentRoot()}
                                              : options.contentDirs);
    ToolWorld tool(contentDirs, options.width, options.height);
    Platform::World& world = tool.World();
    for (const std::string& dir : contentDirs)
        if (fs::is_regular_file(fs::path(dir) / "build.json", ec)) {
            // One call hands over the whole folder list, so the first build.json found is enough
            // to end the loop.
            world.Scenes().LoadBuildList(contentDirs);
            break;
        }

    std::string name = scene;
    if (isFile) {
        Platform::WholeFile text = Platform::ReadWholeFile(scene);
        if (!text.Ok()) {
            std::cerr << "brisolen-tool: " << scene << ": could not be read\n";
            return 1;
        }
        name = fs::path(scene).filename().string();
        // The longer ending has to come first: kitchen.scene.json becomes "kitchen", where trying
        // .json first would leave "kitchen.scene". The size test keeps a name from being cut to
        // nothing.
        for (const char* tail : {".scene.json", ".json"})
            if (name.size() > std::strlen(tail) && name.ends_with(tail)) {
                name.resize(name.size() - std::strlen(tail));
                break;
            }
        // The builder owns its copy of the path and text, since it runs during LoadSceneNow, after
        // this block's locals are gone.
        world.Scenes().SetSceneBuilder(
            [file = scene, body = std::move(text.bytes)](const std::string&, Platform::ObjectList& into) {
                return Scene::ReadScene(file, body, into);
            });
    }

    std::unique_ptr<Platform::SdlRenderer> renderer =
        Platform::SdlRenderer::CreateHeadless(options.width, options.height);
    if (!renderer) return 1;
    // A picture drawn without what the scene names (a missing sprite, a bad field) is not the
    // scene: it is still written, but the command fails.
    std::vector<Platform::DesignerError> mistakes;
    Platform::DesignerErrorCapture capture(&mistakes);
    if (!world.LoadSceneNow(name)) {
        std::cerr << "brisolen-tool: scene could not be loaded: " << scene << "\n";
        return 1;
    }
    world.Step(1.f / 60.f);  // Start and the first update, as the game's first frame
    if (!renderer->SavePng(world, options.out)) return 1;
    std::cout << "wrote " << options.out << " (" << options.width << "x" << options.height << ", "
              << renderer->LastDrawCount() << " graphics)\n";
    if (!mistakes.empty()) {
        std::cerr << "brisolen-tool: " << mistakes.size() << (mistakes.size() == 1 ? " mistake" : " mistakes")
                  << " in the scene (listed above); the picture may lack what they name\n";
        return 1;
    }
    return 0;
}

}  // namespace Brisolen::Tool
