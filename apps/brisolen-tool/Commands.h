#pragma once
// The scene tool's commands. Each returns the process's exit status.
#include <string>
#include <vector>

namespace Brisolen::Tool {

struct ValidateOptions {
    // Content folders in search order; empty: found from each file (see ContentDirsFor).
    std::vector<std::string> contentDirs{};
    bool strict = false;  // warnings count as errors
    std::string scene{};  // scripts: the scene they start in; empty: the build list's first
};

// Reads every scene, prefab and build list file (folders: every such file below them), prints
// each error and warning; 1 when there was any error (or, strict, any warning).
int Validate(const std::vector<std::string>& paths, const ValidateOptions& options);

// Plays each tour script headless from options.scene or the content's first scene and prints every step that
// names no element or scene (one line each); 1 when there was any.
int ValidateScripts(const std::vector<std::string>& scripts, const ValidateOptions& options);

struct RenderOptions {
    std::vector<std::string> contentDirs;  // empty: as for Validate when SCENE is a file, else the game's own
    std::string out;
    int width = 1280;
    int height = 720;
};

// Draws a scene (a name of the content folder's scenes, or a scene file) headless after one
// frame and writes it as PNG.
int Render(const std::string& scene, const RenderOptions& options);

// The content folders for a file: the explicit ones, else every folder above it that holds
// build.json, nearest first (so content/examples/... also finds what content/ ships), else
// the game's own content folder (Platform::DefaultContentRoot).
std::vector<std::string> ContentDirsFor(const std::string& file, const std::vector<std::string>& explicitDirs);

}  // namespace Brisolen::Tool
