#pragma once
// The scene tool's commands. Each returns the process's exit status.
#include <string>
#include <vector>

namespace Brisolen::Tool {

struct ValidateOptions {
    std::string contentDir;  // empty: the nearest folder above each file that holds build.json, else "content"
    bool strict = false;     // warnings count as errors
};

// Reads every scene, prefab and build list file (folders: every such file below them), prints
// each error and warning; 1 when there was any error (or, strict, any warning).
int Validate(const std::vector<std::string>& paths, const ValidateOptions& options);

struct RenderOptions {
    std::string contentDir;  // empty: as for Validate when SCENE is a file, else "content"
    std::string out;
    int width = 1280;
    int height = 720;
};

// Draws a scene (a name of the content folder's scenes, or a scene file) headless after one
// frame and writes it as PNG.
int Render(const std::string& scene, const RenderOptions& options);

// The content folder for a file: explicit, else the nearest folder above it with build.json,
// else "content".
std::string ContentDirFor(const std::string& file, const std::string& explicitDir);

}  // namespace Brisolen::Tool
