// The scene tool: validates scene and prefab files, prints the JSON Schema of scene files and
// draws a scene headless into a PNG file, and runs the tween engine's own checks.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
#include "platform/InstallPaths.h"
#include "scene/SchemaVisitor.h"
#include "tween/TweenSelfCheck.h"

namespace {

const char* Usage() {
    return "usage: brisolen-tool validate [--content DIR] [--strict] FILE_OR_FOLDER...\n"
           "       brisolen-tool validate --script [--scene NAME] [--content DIR] SCRIPT...\n"
           "       brisolen-tool schema [--prefab]\n"
           "       brisolen-tool render SCENE --out FILE.png [--size WxH] [--content DIR]\n"
           "       brisolen-tool selftest\n"
           "       brisolen-tool --help | --version\n"
           "\n"
           "  validate   reads each scene (.scene.json), prefab (.prefab.json) and build list\n"
           "             (build.json); a folder means every such file below it. Prints every\n"
           "             error, and for scenes the room's wiring warnings (duplicate object ids\n"
           "             are errors). Exit status 1 on any error; with --strict warnings count.\n"
           "             --script: plays each tour script (.txt) headless from NAME or the first\n"
           "             scene of the build list and reports every step that names nothing\n"
           "  schema     prints the JSON Schema of scene files (--prefab: of prefab files)\n"
           "  render     draws SCENE (a scene name, or a .scene.json file) after one frame,\n"
           "             headless, into FILE.png (default size 1280x720)\n"
           "  selftest   runs the tween engine's own checks on this machine (every curve's\n"
           "             ends, restarting and back-and-forth loops); exit status 1 on a failure\n"
           "\n"
           "  --content DIR   where scenes, prefabs and sprites are found; repeat it for more\n"
           "                  folders, searched in order (default: every folder above the file\n"
           "                  that holds build.json, nearest first, else the game's own: beside\n"
           "                  the program when installed, else the checkout's content/)\n"
           "\n"
           "A relative FILE or DIR that the working folder lacks is looked up beside the game's\n"
           "content folder, so content/scenes/kitchen.scene.json works from any folder.\n";
}

// Reads "WxH" in decimal with a small x. For "1280x720" the x is at index 4, so the first number
// must stop exactly there and the second must run from index 5 to the end of the string. w and h
// are written only on success, so a caller's defaults survive a refusal.
bool ParseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long a = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + x) return false;
    const long b = std::strtol(s.c_str() + x + 1, &end, 10);
    // The first test refuses a missing height, as in "1280x", and the second refuses trailing
    // text, as in "1280x720p". A number too large for long comes back from strtol as its limit, so
    // the range test catches that too. A missing width, as in "x720", parses as 0 and falls below
    // 16.
    if (end == s.c_str() + x + 1 || *end != '\0' || a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// Accepts the ending in any letter case. The shortest name that passes has five characters, such
// as "a.png"; "shots/.png" is refused because the character before the extension is a slash, which
// leaves no file name.
bool EndsWithPng(const std::string& file) {
    if (file.size() < 5) return false;  // a name before the extension
    std::string ext = file.substr(file.size() - 4);
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes outside ASCII.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png" && file[file.size() - 5] != '/';
}

// For mistakes in the command line itself. Status 2 keeps them apart from the 1 that commands
// return when they ran and found something wrong.
int Fail(const std::string& message) {
    std::cerr << "brisolen-tool: " << message << " (see brisolen-tool --help)\n";
    return 2;
}

}  // namespace

// Parses the options of all commands in one loop, then runs the command named by the first
// argument. Options and operands may come in any order after the command. Command-line mistakes
// found here return through Fail.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Fail("no command given");
    const std::string command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << Usage();
        return 0;
    }
    // Recognised only as the first argument; after a command, --version is reported as an unknown
    // option, while --help still works there.
    if (command == "--version") {
        std::cout << "brisolen-tool " << BRISOLEN_VERSION << "\n";
        return 0;
    }

    std::vector<std::string> contentDirs;
    std::string out, size, dir, scene;
    bool strict = false, prefab = false, scripts = false;
    std::vector<std::string> operands;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // see it again as an operand. It returns false when the option is the last argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            std::cout << Usage();
            return 0;
        } else if (a == "--content") {
            if (!value(dir)) return Fail("--content needs a value");
            // Each --content adds a folder, and the order given is the search order. The other
            // options with a value keep only the last one given.
            contentDirs.push_back(Platform::ResolveShippedPath(dir));
        } else if (a == "--out" && command == "render") {
            if (!value(out)) return Fail("--out needs a value");
        } else if (a == "--size" && command == "render") {
            if (!value(size)) return Fail("--size needs a value");
        } else if (a == "--strict" && command == "validate") {
            strict = true;
        } else if (a == "--script" && command == "validate") {
            scripts = true;
        } else if (a == "--scene" && command == "validate") {
            if (!value(scene)) return Fail("--scene needs a value");
        } else if (a == "--prefab" && command == "schema") {
            prefab = true;
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            // An option is matched above together with its command, so a real option given to the
            // wrong command also ends here, for example --strict with render. A lone "-" is not
            // treated as an option and becomes an operand.
            return Fail("unknown option for " + command + ": " + a);
        } else {
            // A scene name given to render stays a name; a scene file is a path.
            const bool sceneName = command == "render" && a.find(".json") == std::string::npos;
            operands.push_back(sceneName ? a : Platform::ResolveShippedPath(a));
        }
    }

    if (command == "validate") {
        if (operands.empty())
            return Fail(scripts ? "validate --script needs at least one script"
                                : "validate needs at least one file or folder");
        // The braces fill ValidateOptions by position, so the values must follow the order of its
        // fields: content folders, strict, scene. The call below leaves scene at its empty
        // default.
        if (scripts) return Brisolen::Tool::ValidateScripts(operands, {contentDirs, strict, scene});
        return Brisolen::Tool::Validate(operands, {contentDirs, strict});
    }
    if (command == "schema") {
        if (!operands.empty()) return Fail("schema takes no files");
        const auto schema = prefab ? Brisolen::Scene::PrefabFileSchema() : Brisolen::Scene::SceneFileSchema();
        std::cout << schema.dump(2) << "\n";
        return 0;
    }
    if (command == "render") {
        if (operands.size() != 1) return Fail("render needs exactly one scene");
        if (out.empty()) return Fail("render needs --out FILE.png");
        // Checked before any scene is loaded, so a wrong output name fails at once and not after
        // the drawing.
        if (!EndsWithPng(out)) return Fail("render writes PNG only: --out must end in .png, not " + out);
        Brisolen::Tool::RenderOptions o;
        o.contentDirs = contentDirs;
        o.out = out;
        // Without --size the 1280x720 of RenderOptions stands. ParseSize writes straight into the
        // options, and a malformed size ends the command instead of falling back to the default.
        if (!size.empty() && !ParseSize(size, o.width, o.height))
            return Fail("--size wants WxH (16 to 8192 each), not " + size);
        return Brisolen::Tool::Render(operands[0], o);
    }
    if (command == "selftest") {
        if (!operands.empty()) return Fail("selftest takes no files");
        const Brisolen::Tween::SelfCheckReport report = Brisolen::Tween::RunSelfChecks();
        // Failures go to standard output with the summary, one line each; the exit status tells a
        // caller whether the checks passed.
        for (const std::string& failure : report.failures) std::cout << "failed: " << failure << "\n";
        std::cout << "tween engine: " << report.checks << " checks, " << report.failures.size() << " failed\n";
        return report.Passed() ? 0 : 1;
    }
    // Reached only after the options were read, so an unknown command followed by an unknown
    // option is reported for the option first.
    return Fail("unknown command: " + command);
}
