/*
 * Locates content and art by trying candidates in a fixed order, starting from the program's own
 * location. File system checks use the error_code overloads, so a failed lookup moves on to the
 * next candidate instead of throwing.
 */
#include "platform/InstallPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace Platform {

namespace {

// share/nestwick/<name> of the installed tree around the program, when it is a folder.
std::string BesideProgram(const char* name) {
    const std::string exe = ExecutableFolder();
    if (exe.empty()) return {};
    std::error_code ec;
    // For a program in /opt/game/bin this steps up to /opt/game and then down into its share
    // folder.
    const fs::path dir = (fs::path(exe).parent_path() / "share" / "nestwick" / name).lexically_normal();
    return fs::is_directory(dir, ec) ? dir.string() : std::string();
}

}  // namespace

std::string ExecutableFolder() {
    std::error_code ec;
    // The link names the running program itself, whatever the working folder is.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string DefaultContentRoot() {
    if (std::string installed = BesideProgram("content"); !installed.empty()) return installed;
#ifdef BRISOLEN_CONTENT_DIR
    return BRISOLEN_CONTENT_DIR;
#else
    return "content";
#endif
}

std::string InstalledArtRoot() {
    // An empty variable counts as unset; a set one wins without a check that the folder exists.
    if (const char* dir = std::getenv("NESTWICK_ART_DIR"); dir && *dir) return (fs::path(dir) / "content").string();
    if (std::string installed = BesideProgram("art"); !installed.empty()) return installed;
#ifdef BRISOLEN_ART_CONTENT
    return BRISOLEN_ART_CONTENT;
#else
    return {};
#endif
}

std::string ResolveShippedPath(const std::string& path) {
    std::error_code ec;
    const fs::path given(path);
    if (path.empty() || given.is_absolute() || fs::exists(given, ec)) return path;
    // The parent is taken because given paths include the content folder's name: "content/a.json"
    // joins the folder above content.
    const fs::path shipped = fs::path(DefaultContentRoot()).parent_path() / given;
    return fs::exists(shipped, ec) ? shipped.lexically_normal().string() : path;
}

}  // namespace Platform
