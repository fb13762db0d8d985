// validate --script: plays each script headless from the given scene or the first of the build
// list, as the game does, and reports every step that names no element (or a scene that does not
// load) instead of stopping at the first.
#include <iostream>

#include "Commands.h"
#include "ToolWorld.h"
#include "platform/Log.h"
#include "platform/ScriptRunner.h"
#include "platform/WholeFile.h"
#include "platform/World.h"

namespace Brisolen::Tool {

int ValidateScripts(const std::vector<std::string>& scripts, const ValidateOptions& options) {
    Platform::Log::SetEcho(false);
    int errors = 0;
    auto error = [&errors](const std::string& text) {
        std::cerr << "error: " << text << "\n";
        ++errors;
    };
    for (const std::string& file : scripts) {
        const Platform::WholeFile text = Platform::ReadWholeFile(file);
        if (!text.Ok()) {
            error(file + ": could not be read");
            continue;
        }
        Platform::Script script;
        std::string why;
        if (!Platform::ParseScript(text.bytes, file, script, why)) {
            error(why);
            continue;
        }
        ToolWorld tool(ContentDirsFor(file, options.contentDirs), 1280, 720);
        Platform::World& world = tool.World();
        Platform::SceneManager& scenes = world.Scenes();
        const bool listed =
            scenes.LoadBuildList(ContentDirsFor(file, options.contentDirs)) && !scenes.BuildList().empty();
        const std::string start = !options.scene.empty() ? options.scene : listed ? scenes.BuildList().front() : "";
        if (start.empty() || !world.LoadSceneNow(start)) {
            error(file + ": the scene to start in" + (start.empty() ? "" : " \"" + start + "\"") +
                  " could not be loaded");
            continue;
        }
        Platform::ScriptRunner::Hooks hooks;
        hooks.step = [&world] { world.Step(1.f / 60.f); };
        hooks.screenshot = [](const std::string&) { return true; };          // nothing is drawn here
        hooks.lang = [](const std::string&, std::string&) { return true; };  // names do not depend on it
        hooks.size = [&world](int w, int h, std::string&) {                  // laid out again for it, nothing drawn
            world.SetScreenSize(w, h);
            return true;
        };
        hooks.report = error;
        Platform::ScriptRunner runner(world, hooks);
        if (!runner.Run(script, why)) error(why);
    }
    std::cout << scripts.size() << (scripts.size() == 1 ? " script, " : " scripts, ") << errors
              << (errors == 1 ? " error\n" : " errors\n");
    return errors > 0 ? 1 : 0;
}

}  // namespace Brisolen::Tool
