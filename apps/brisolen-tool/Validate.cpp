#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "ToolWorld.h"
#include "core/BrisEngine.h"
#include "generic/StringExt.h"
#include "locale/LocaleLint.h"
#include "platform/DesignerError.h"
#include "platform/InstallPaths.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/WholeFile.h"
#include "platform/World.h"
#include "platform/sdl/ImageCodec.h"
#include "platform/sdl/SdlInit.h"
#include "platform/sdl/SpriteTextures.h"
#include "scene/SceneFile.h"
#include "zarlo/checks/RoomChecks.h"
#include "zarlo/checks/RoomLint.h"
#include "zarlo/controllers/ZrlGameController.h"

namespace fs = std::filesystem;

namespace Brisolen::Tool {

namespace {

// The length is tested first because the subtraction is unsigned and would wrap for an s shorter
// than tail.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

enum class FileKind { Scene, Prefab, BuildList, Other };

// Order matters: "door.prefab.json" also ends in ".json", so prefabs are picked out before scenes.
// A plain "notes.json" counts as a scene when named directly, while Expand does not collect it
// from a folder.
FileKind KindOf(const std::string& file) {
    const std::string name = fs::path(file).filename().string();
    if (name == "build.json") return FileKind::BuildList;
    if (EndsWith(name, ".prefab.json")) return FileKind::Prefab;
    if (EndsWith(name, ".json")) return FileKind::Scene;
    return FileKind::Other;
}

// The files a command-line operand stands for: itself, or the files of a folder below it.
std::vector<std::string> Expand(const std::string& path, std::vector<std::string>& missing) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return {path};
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string f = it->path().string();
        const std::string name = it->path().filename().string();
        if (name == "build.json" || EndsWith(name, ".scene.json") || EndsWith(name, ".prefab.json")) files.push_back(f);
    }
    if (ec) missing.push_back(path);
    std::sort(files.begin(), files.end());
    return files;
}

// Shared by all files of one Validate call; the error count decides the exit status.
struct Tally {
    int errors = 0;
    int warnings = 0;
    // Room ids seen so far, case-folded: the id as written and its file. Saved rooms are found
    // without regard to letter case, so ids that differ only in it share one save.
    std::map<std::string, std::pair<std::string, std::string>> roomIds;
    void Error(const std::string& text) {
        std::cerr << "error: " << text << "\n";
        ++errors;
    }
    void Warning(const std::string& text) {
        std::cerr << "warning: " << text << "\n";
        ++warnings;
    }
};

bool ReadText(const std::string& file, std::string& text) {
    Platform::WholeFile read = Platform::ReadWholeFile(file);
    if (!read.Ok()) return false;
    text = std::move(read.bytes);
    return true;
}

// "prefabs/systems/engine" for content/prefabs/systems/engine.prefab.json.
std::string PrefabPathOfFile(const std::string& file, const std::string& contentDir) {
    std::error_code ec;
    const fs::path rel = fs::relative(fs::absolute(file, ec), fs::absolute(contentDir, ec), ec);
    std::string p =
        (!ec && !rel.empty() && *rel.begin() != "..") ? rel.generic_string() : fs::path(file).filename().string();
    if (EndsWith(p, ".prefab.json")) p.resize(p.size() - std::string(".prefab.json").size());
    return p;
}

// Loads the scene into the tool's world and plays its first frame, so that what components find
// wrong when they wake and start (a tween without steps, a drag border that is not set, ...) is
// logged and reported with the file's own errors.
void PlayFirstFrame(Platform::World& world, const std::string& file, const std::string& text) {
    world.Scenes().SetSceneBuilder(
        [&file, &text](const std::string&, Platform::ObjectList& into) { return Scene::ReadScene(file, text, into); });
    if (world.LoadSceneNow(fs::path(file).stem().stem().string())) world.Step(1.f / 60.f);
}

// Why a sprite's file cannot be drawn, or "" when it decodes (raster images at most the
// drawing limit a side, SVG rasterised small).
std::string WhyNotDrawable(const Platform::Sprite& sprite) {
    std::string bytes;
    if (!ReadText(sprite.filePath, bytes) || bytes.empty()) return "the file cannot be read";
    if (sprite.isSvg) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 64, 64) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!s) return "not an SVG image that can be drawn";
        SDL_FreeSurface(s);
        return "";
    }
    std::string why;
    SDL_Surface* s = Platform::DecodeRasterSurface(bytes, Platform::SpriteTextures::kMaxSide, why);
    if (!s) return why;
    SDL_FreeSurface(s);
    return "";
}

// Whether a build list of the content folders names the scene (it is played as a room).
bool IsListed(const std::string& scene, const std::vector<std::string>& contentDirs) {
    for (const std::string& dir : contentDirs) {
        std::error_code ec;
        if (!fs::is_regular_file(fs::path(dir) / "build.json", ec)) continue;
        // A manager of its own keeps these lists out of the tool world's scene manager.
        Platform::SceneManager list;
        if (list.LoadBuildList(dir) && list.BuildIndexOf(scene) >= 0) return true;
    }
    return false;
}

// The scene's "name" when it differs from the one its file gives it ("kitchen" for
// scenes/kitchen.scene.json), else empty.
std::string MismatchedName(const std::string& text, const std::string& stem) {
    // With exceptions off, broken JSON gives a discarded value, which is no object, so the result
    // is empty. The syntax error itself is left to ReadScene.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return "";
    const auto it = json.find("name");
    if (it == json.end() || !it->is_string() || it->get<std::string>() == stem) return "";
    return it->get<std::string>();
}

// "path: Component.field" of a designer error, the place a follow-on complaint shares with it.
std::string PlaceOf(const Platform::DesignerError& e) {
    // ValidateFile builds the same form from a finding's objectPath and where, for example
    // "/Room/Door: Button.target". Change the two together, or follow-on complaints are no longer
    // matched.
    return e.objectPath + ": " + e.component + (e.field.empty() ? "" : "." + e.field);
}

// Whether place is inner or the record or list element holding it ("/Bell: ZrlTappable.m_tapData[0]"
// holds "/Bell: ZrlTappable.m_tapData[0].m_eventID").
bool Holds(const std::string& place, const std::string& inner) {
    if (inner.compare(0, place.size(), place) != 0) return false;
    return inner.size() == place.size() || inner[place.size()] == '.' || inner[place.size()] == '[';
}

// Whether path is obj or an object below it.
bool AtOrBelow(const std::string& path, const std::string& obj) {
    return path.compare(0, obj.size(), obj) == 0 && (path.size() == obj.size() || path[obj.size()] == '/');
}

// Every string in a JSON text (keys and values), for telling which event ids a left-out part named.
void CollectStrings(const nlohmann::json& j, std::set<std::string>& into) {
    if (j.is_string()) into.insert(StringExt::FoldCase(j.get<std::string>()));
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it) CollectStrings(it.value(), into);
    if (j.is_array())
        for (const auto& e : j) CollectStrings(e, into);
}

// The event id a reachability warning is about ("nobody in the room receives \"ev_x\"",
// "no sender in the room raises \"ev_x\" ..."), or none for any other finding.
std::optional<std::string> ReachabilityEvent(const Zarlo::RoomLintFinding& f) {
    if (f.isError) return std::nullopt;
    for (const char* lead : {"nobody in the room receives \"", "no sender in the room raises \""}) {
        const std::string l = lead;
        if (f.message.compare(0, l.size(), l) != 0) continue;
        const std::size_t end = f.message.find('"', l.size());
        if (end != std::string::npos) return f.message.substr(l.size(), end - l.size());
    }
    return std::nullopt;
}

// Drops the complaints that only follow from a mistake already reported, so that each mistake
// is one line: what uses a field the file got wrong, a record holding a misspelt field, what is
// missing on an object whose component entry was left out (its touch catcher, its ZrlObject
// for the objects below), an event that only a left-out part would have raised or received,
// and the room's own report of an id that the checks report as used twice.
void DropKnockOns(const std::vector<Scene::SceneError>& errors, std::vector<Platform::DesignerError>& playErrors,
                  std::vector<Zarlo::RoomLintFinding>& findings) {
    std::vector<std::string> wrongPlaces;
    std::vector<std::string> leftOutObjects;
    std::set<std::string> leftOutStrings;
    for (const Scene::SceneError& e : errors) {
        if (!e.field.empty()) wrongPlaces.push_back(PlaceOf(e));
        if (e.leftOut.empty()) continue;
        if (e.component.empty()) leftOutObjects.push_back(e.objectPath);
        CollectStrings(nlohmann::json::parse(e.leftOut, nullptr, false), leftOutStrings);
    }
    std::set<std::string> doubledIds;
    for (const Zarlo::RoomLintFinding& f : findings)
        if (f.isError && f.where.empty()) doubledIds.insert(f.objectPath);
    std::erase_if(playErrors, [&](const Platform::DesignerError& e) {
        if (e.component == "ZrlObject" && doubledIds.count(e.objectPath)) return true;
        return std::any_of(wrongPlaces.begin(), wrongPlaces.end(),
                           [&e](const std::string& w) { return w == PlaceOf(e); });
    });
    std::erase_if(findings, [&](const Zarlo::RoomLintFinding& f) {
        const std::string place = f.objectPath + ": " + f.where;
        if (!f.where.empty() && std::any_of(wrongPlaces.begin(), wrongPlaces.end(),
                                            [&place](const std::string& w) { return Holds(place, w); }))
            return true;
        const bool doubledId = f.isError && f.where.empty();
        if (!doubledId && std::any_of(leftOutObjects.begin(), leftOutObjects.end(),
                                      [&f](const std::string& o) { return AtOrBelow(f.objectPath, o); }))
            return true;
        const std::optional<std::string> ev = ReachabilityEvent(f);
        return ev && leftOutStrings.count(StringExt::FoldCase(*ev)) > 0;
    });
}

void ValidateFile(const std::string& file, const ValidateOptions& options, Tally& tally) {
    const FileKind kind = KindOf(file);
    if (kind == FileKind::Other) {
        std::cout << "skipped: " << file << ": not a scene, prefab or build list file\n";
        return;
    }
    std::string text;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || !ReadText(file, text)) {
        tally.Error(file + ": could not be read");
        return;
    }
    const std::vector<std::string> contentDirs = ContentDirsFor(file, options.contentDirs);
    const std::string& contentDir = contentDirs.front();
    ToolWorld tool(contentDirs, 1280, 720);
    Platform::LogCapture log;
    std::vector<Scene::SceneError> errors;
    std::vector<Zarlo::RoomLintFinding> findings;
    std::vector<Platform::DesignerError> playErrors;  // reported as the scene woke and played

    if (kind == FileKind::Scene) {
        Platform::ObjectList objects(Platform::ObjectList::Kind::Templates);
        if (Scene::ReadScene(file, text, objects, &errors)) {
            const std::string stem = fs::path(file).stem().stem().string();
            if (const std::string name = MismatchedName(text, stem); !name.empty())
                findings.push_back({false, "/", "name",
                                    "the scene is named \"" + name + "\" but its file makes it \"" + stem +
                                        "\", the name the game and the build list know it by; make them the same"});
            for (auto& f : Zarlo::LintRoom(objects)) findings.push_back(std::move(f));
            std::vector<Platform::SceneObject*> sceneRoots;
            for (const auto& r : objects.Objects()) sceneRoots.push_back(r.get());
            Zarlo::RoomCheckOptions checks;
            checks.listed = IsListed(stem, contentDirs);
            Platform::Resources& resources = tool.World().GetResources();
            checks.hasSound = [&resources](const std::string& folder, const std::string& clip) {
                return !resources.FindFile(folder + "/" + clip, {".wav"}).empty();
            };
            checks.soundNames = [&resources](const std::string& folder) {
                std::vector<std::string> names = resources.ListFolder(folder, {".wav"});
                for (std::string& n : names) n.erase(0, folder.size() + 1);
                return names;
            };
            for (auto& f : Zarlo::CheckRoom(sceneRoots, checks)) findings.push_back(std::move(f));
            for (const auto& root : objects.Objects())
                for (const Zarlo::ZrlGameController* room :
                     root->GetComponentsInDescendants<Zarlo::ZrlGameController>(true)) {
                    if (room->m_screenId.empty()) continue;
                    auto [seen, fresh] = tally.roomIds.emplace(StringExt::FoldCase(room->m_screenId),
                                                               std::make_pair(room->m_screenId, file));
                    if (!fresh)
                        tally.Error(file + ": room id \"" + room->m_screenId + "\" is already used by " +
                                    seen->second.second +
                                    (seen->second.first != room->m_screenId
                                         ? " (as \"" + seen->second.first + "\": letter case does not count)"
                                         : ""));
                }
            {
                Platform::DesignerErrorCapture capture(&playErrors);
                PlayFirstFrame(tool.World(), file, text);
            }
            if (Zarlo::IsRoom(sceneRoots, checks.listed)) {
                std::vector<Platform::SceneObject*> live;
                for (const auto& r : tool.World().Scenes().ActiveScene().Objects()) live.push_back(r.get());
                for (auto& f : Zarlo::CheckOffCanvas(live, {1280.f, 720.f})) findings.push_back(std::move(f));
            }
            Platform::InitSdlGraphics();
            for (const Platform::Sprite* sprite : tool.World().GetResources().LoadedSprites())
                if (const std::string why = WhyNotDrawable(*sprite); !why.empty())
                    tally.Error(file + ": sprite \"" + sprite->path + "\" cannot be drawn: " + why);
            // The scene's texts against the English table of the running localisation, if any.
            Core::BrisEngine* engine = Core::BrisEngine::Instance();
            std::vector<Platform::SceneObject*> roots;
            for (const auto& r : objects.Objects()) roots.push_back(r.get());
            for (auto& f :
                 Locale::LintLocaleTexts(roots, engine ? engine->GetSystem<Locale::LocalizationManager>() : nullptr))
                findings.push_back(std::move(f));
        }
    } else if (kind == FileKind::Prefab) {
        if (auto prefab = Scene::ReadPrefab(PrefabPathOfFile(file, contentDir), text, &errors))
            for (Locale::LocalizationManager* m : prefab->GetComponentsInDescendants<Locale::LocalizationManager>(true))
                for (auto& f : Locale::LintLanguageTables(*m)) findings.push_back(std::move(f));
    } else {
        Platform::SceneManager& scenes = tool.World().Scenes();
        if (scenes.LoadBuildList(fs::path(file).parent_path().string())) {
            for (const std::string& name : scenes.BuildList())
                if (tool.World().GetResources().FindFile("scenes/" + name + ".scene", {".json"}).empty())
                    tally.Error(file + ": scene \"" + name + "\" has no file " + Scene::SceneFileName(name));
        }
    }

    std::set<std::string> reported;
    for (const Scene::SceneError& e : errors) {
        tally.Error(e.Message());
        reported.insert(e.Message());
    }
    {
        // The play errors that remain are reported through the log lines below; the dropped
        // ones are marked as reported.
        std::vector<Platform::DesignerError> kept = playErrors;
        DropKnockOns(errors, kept, findings);
        for (const Platform::DesignerError& e : playErrors)
            if (std::none_of(kept.begin(), kept.end(),
                             [&e](const Platform::DesignerError& k) { return k.Message() == e.Message(); }))
                reported.insert(e.Message());
    }
    // Data a component leaves out is reported again when the room plays; its finding warns of it.
    auto warnedOf = [&findings](const std::string& line) {
        for (const Zarlo::RoomLintFinding& f : findings) {
            const std::string findingText = f.Text();
            if (!f.isError && line.size() >= findingText.size() &&
                line.compare(line.size() - findingText.size(), findingText.size(), findingText) == 0)
                return true;
        }
        return false;
    };
    // Anything else logged as an error while reading (a build list's form, a missing prefab).
    for (const std::string& line : log.Errors())
        if (!warnedOf(line) && reported.insert(line).second)
            tally.Error(line.find(file) == std::string::npos ? file + ": " + line : line);
    for (const Zarlo::RoomLintFinding& f : findings) {
        const std::string line = file + ": " + f.Text();
        if (f.isError) tally.Error(line);
        else if (options.strict) tally.Error(line);
        else tally.Warning(line);
    }
}

}  // namespace

int Validate(const std::vector<std::string>& paths, const ValidateOptions& options) {
    Platform::Log::SetEcho(false);
    Tally tally;
    int files = 0;
    for (const std::string& p : paths) {
        std::vector<std::string> unreadable;
        const std::vector<std::string> expanded = Expand(p, unreadable);
        for (const std::string& u : unreadable) tally.Error(u + ": the folder could not be read in full");
        for (const std::string& f : expanded) {
            ValidateFile(f, options, tally);
            ++files;
        }
    }
    std::cout << files << (files == 1 ? " file, " : " files, ") << tally.errors
              << (tally.errors == 1 ? " error, " : " errors, ") << tally.warnings
              << (tally.warnings == 1 ? " warning\n" : " warnings\n");
    return tally.errors > 0 ? 1 : 0;
}

std::vector<std::string> ContentDirsFor(const std::string& file, const std::vector<std::string>& explicitDirs) {
    if (!explicitDirs.empty()) return explicitDirs;
    std::vector<std::string> dirs;
    std::error_code ec;
    fs::path dir = fs::absolute(file, ec).parent_path();
    if (ec) return {Platform::DefaultContentRoot()};
    while (!dir.empty()) {
        std::error_code missing;  // set when there is no such file
        if (fs::is_regular_file(dir / "build.json", missing)) dirs.push_back(dir.string());
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    if (dirs.empty()) dirs.push_back(Platform::DefaultContentRoot());
    return dirs;
}

}  // namespace Brisolen::Tool
