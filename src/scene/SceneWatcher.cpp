#include "scene/SceneWatcher.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/World.h"
#include "scene/SceneFile.h"

namespace Brisolen::Scene {

namespace {

// A hash of a file's bytes; 0 when it cannot be read or is too large to be a content file
// (the load that follows says why).
std::size_t HashOfFile(const std::string& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > static_cast<std::uintmax_t>(Platform::kMaxContentText)) return 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::hash<std::string>{}(bytes);
}

std::string PrefabFileName(const std::string& prefabPath) { return prefabPath + ".prefab.json"; }

// A print of a picture or sound file from its size and last write; 0 when it is gone.
std::size_t StampOfFile(const std::string& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return 0;
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) return 0;
    return std::hash<std::uintmax_t>{}(size)*31u +
           std::hash<long long>{}(static_cast<long long>(written.time_since_epoch().count()));
}

// Adds to changed the paths whose print differs from before; paths first seen are only noted.
template <class Prints>
void Changed(const Prints& before, const Prints& now, std::vector<std::string>& changed) {
    for (const auto& [path, print] : now)
        if (const auto it = before.find(path); it != before.end() && !(it->second == print)) changed.push_back(path);
}

}  // namespace

SceneWatcher::SceneWatcher(Platform::World& world) : m_world(world) {
    m_loadedToken = m_world.Scenes().sceneLoaded.Add([this](const std::string& name, int) { Noted(name); });
    Noted(m_world.Scenes().ActiveSceneName());
}

SceneWatcher::~SceneWatcher() { m_world.Scenes().sceneLoaded.Remove(m_loadedToken); }

void SceneWatcher::Noted(const std::string& sceneName) {
    m_scene = sceneName;
    m_prints = sceneName.empty() ? Prints{} : Take();
}

SceneWatcher::Prints SceneWatcher::Take() const {
    const Platform::Resources& res = m_world.GetResources();
    Prints prints;
    // Where a file was found is part of its version: a copy appearing in an earlier content
    // folder, or the file going away, is a change too.
    const std::string sceneFile = res.FindFile("scenes/" + m_scene + ".scene", {".json"});
    prints.scene = {sceneFile, sceneFile.empty() ? 0 : HashOfFile(sceneFile)};
    for (const std::string& prefab : res.UsedPrefabs()) {
        const std::string file = res.FindFile(prefab, {".prefab.json"});
        prints.prefabs[prefab] = {file, file.empty() ? 0 : HashOfFile(file)};
    }
    for (const Platform::Sprite* s : res.LoadedSprites())
        prints.sprites[s->path] = {s->filePath, StampOfFile(s->filePath)};
    for (const Platform::AudioClip* c : res.LoadedAudioClips())
        prints.clips[c->path] = {c->filePath, StampOfFile(c->filePath)};
    return prints;
}

SceneWatcher::Outcome SceneWatcher::Advance(float dt) {
    m_sincePoll += dt;
    if (m_sincePoll < kPollEvery) return Outcome::Unchanged;
    m_sincePoll = 0.f;
    return Poll();
}

SceneWatcher::Outcome SceneWatcher::Poll() {
    if (m_scene.empty()) return Outcome::Unchanged;
    const std::string scene = m_scene;  // the load below notes the new visit over m_scene
    Prints now = Take();
    std::vector<std::string> changedFiles;
    std::vector<std::string> changedPrefabs;
    if (now.scene != m_prints.scene) changedFiles.push_back(SceneFileName(scene));
    for (const auto& [prefab, print] : now.prefabs) {
        // A prefab first used since the last look (asked for by a component as it plays) is
        // only noted.
        const auto it = m_prints.prefabs.find(prefab);
        if (it == m_prints.prefabs.end() || it->second == print) continue;
        changedFiles.push_back(PrefabFileName(prefab));
        changedPrefabs.push_back(prefab);
    }
    std::vector<std::string> changedSprites, changedClips;
    Changed(m_prints.sprites, now.sprites, changedSprites);
    Changed(m_prints.clips, now.clips, changedClips);
    for (const auto& [path, print] : now.sprites)
        if (std::find(changedSprites.begin(), changedSprites.end(), path) != changedSprites.end())
            changedFiles.push_back(print.file);
    for (const auto& [path, print] : now.clips)
        if (std::find(changedClips.begin(), changedClips.end(), path) != changedClips.end())
            changedFiles.push_back(print.file);
    // Each version of the files is tried once: a broken edit is not reported again every poll.
    m_prints = std::move(now);
    if (changedFiles.empty()) return Outcome::Unchanged;

    std::string what;
    for (const std::string& f : changedFiles) what += (what.empty() ? "" : ", ") + f;
    Platform::Resources& res = m_world.GetResources();
    for (const std::string& prefab : changedPrefabs) res.ForgetPrefab(prefab);
    // A changed picture is made afresh as the room is built again; a changed sound is read
    // into the clip the sound tables already hold.
    for (const std::string& sprite : changedSprites) res.ForgetSprite(sprite);
    for (const std::string& clip : changedClips) res.ReloadAudioClip(clip);

    // Built aside first: a file with errors must not replace the scene that plays. The errors
    // are logged as they are found, each naming its file.
    std::vector<SceneError> errors;
    bool read = false;
    {
        Platform::ObjectList trial(Platform::ObjectList::Kind::Templates);
        read = LoadSceneFile(scene, trial, &errors);
    }
    if (!read || !errors.empty()) {
        const std::string why =
            !read ? SceneFileName(scene) + " cannot be read as a scene"
                  : std::to_string(errors.size()) + (errors.size() == 1 ? " error" : " errors") + " above";
        Platform::Log::Error(what + " changed (" + why + "): " + scene + " is not played again and plays on as it was");
        // Prefabs the new files name for the first time are watched from here on, so that
        // writing a missing one is a change too.
        m_prints.prefabs.merge(Take().prefabs);
        return Outcome::Refused;
    }
    if (beforeReload) beforeReload();
    if (!m_world.LoadSceneNow(scene)) return Outcome::Refused;  // logged by the load
    Platform::Log::Info(what + " changed: " + scene + " is played again");
    return Outcome::Reloaded;
}

}  // namespace Brisolen::Scene
