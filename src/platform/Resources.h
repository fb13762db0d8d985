#pragma once
// Resources from the content folders, loaded once and cached: sprites (".svg" preferred, then
// ".png"), audio clips (".wav", ".ogg"), text assets (".txt", ".json") and prefabs
// (".prefab.json"). Paths are relative to a content folder, without extension
// ("sprites/kitchen/cup"); a path that is absolute or climbs out with ".." is refused.
// Several folders are searched in order: the first that holds a resource (in any of the
// extensions asked for) wins, so a designer's folder can stand in front of the shipped one.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/SceneObject.h"

namespace Platform {

class Sprite;
class AudioClip;
class IAudioBackend;

// The text of a content file (scene, prefab, table), or none when it is missing or larger than
// kMaxContentText bytes (then logged once, unread, with the file's path).
inline constexpr long long kMaxContentText = 16LL * 1024 * 1024;
std::optional<std::string> ReadContentText(const std::string& file);

class Resources {
public:
    // Builds a template object from a prefab file's text; installed by the scene layer.
    using PrefabParser = std::function<std::unique_ptr<SceneObject>(const std::string& path, const std::string& text)>;

    explicit Resources(std::string contentRoot);
    // The folders in search order; asserts that there is at least one.
    explicit Resources(std::vector<std::string> contentRoots);
    ~Resources();
    // The current world's resources.
    static Resources& Get();

    // The first content folder (where files written for a test or a tool go).
    const std::string& ContentRoot() const { return m_roots.front(); }
    const std::vector<std::string>& ContentRoots() const { return m_roots; }
    void SetContentRoot(std::string root) { m_roots = {std::move(root)}; }
    void SetContentRoots(std::vector<std::string> roots);
    void SetPrefabParser(PrefabParser p) { m_prefabParser = std::move(p); }
    void SetAudioBackend(IAudioBackend* backend) { m_audio = backend; }

    // The file for a resource path: the first folder holding it in one of the extensions (tried
    // in order within a folder); empty if none. A file reached through a link that leads out of
    // every content folder is refused (logged once).
    std::string FindFile(const std::string& path, const std::vector<std::string>& extensions) const;

    Sprite* LoadSprite(const std::string& path);
    AudioClip* LoadAudioClip(const std::string& path);
    std::optional<std::string> LoadText(const std::string& path);
    // A template (not placed in any scene); owned by the resources.
    SceneObject* LoadPrefab(const std::string& path);
    // Notes a prefab as used by what is being read, also when its file is not there (yet), so
    // that a watcher sees it appear. LoadPrefab notes its path itself.
    void NotePrefabUse(const std::string& path);
    // The resource paths of the prefabs noted since the last StartPrefabUse (found in the cache
    // or not, found on disk or not), with every prefab their files were built from (nested
    // instances, templates), each once, sorted.
    std::vector<std::string> UsedPrefabs() const;
    // Starts a new list of used prefabs; the world calls it as it starts building a scene.
    void StartPrefabUse() { m_prefabsUsed.clear(); }
    // The next LoadPrefab of path, and of every cached prefab built with it, reads the files
    // again. The old templates stay among the templates: objects made from them, or holding
    // them, may still point at them.
    void ForgetPrefab(const std::string& path);
    // Every resource of a kind directly in a folder, sorted by name.
    std::vector<Sprite*> LoadAllSprites(const std::string& folder);
    std::vector<AudioClip*> LoadAllAudioClips(const std::string& folder);
    // Every sprite loaded from a content file so far, by resource path.
    std::vector<Sprite*> LoadedSprites() const;
    // Every audio clip loaded so far, by resource path.
    std::vector<AudioClip*> LoadedAudioClips() const;
    // The next LoadSprite of path reads its file again, as a new sprite. The old one stays
    // alive (objects of the scene, or kept across loads, may still show it).
    void ForgetSprite(const std::string& path);
    // Reads a loaded clip's file again into the same clip (its sound ends if it plays), so
    // that every table holding it plays the new sound; false when it cannot be read (the
    // clip then keeps its old sound).
    bool ReloadAudioClip(const std::string& path);
    // A sprite made in code (generated textures); owned by the resources.
    Sprite* AddSprite(std::unique_ptr<Sprite> sprite);
    // A sprite of a PNG file outside the content folders (images the game downloaded into its
    // data folder), made once per file; none when the file is missing.
    Sprite* FileSprite(const std::string& filePath);
    // Templates list (prefabs and other objects that are never placed).
    ObjectList& Templates() { return m_templates; }

    // The resource paths ("sounds/click") of the files directly in a folder of any content
    // folder in one of the extensions, each once, sorted.
    std::vector<std::string> ListFolder(const std::string& folder, const std::vector<std::string>& extensions) const;

private:
    // True when the file, links followed, lies inside one of the content folders.
    bool InsideContent(const std::string& file) const;
    std::vector<std::string> m_roots;
    mutable std::set<std::string> m_refusedLinks;  // reported once each
    PrefabParser m_prefabParser;
    IAudioBackend* m_audio = nullptr;
    std::map<std::string, std::unique_ptr<Sprite>> m_sprites;
    std::vector<std::unique_ptr<Sprite>> m_madeSprites;
    std::vector<std::unique_ptr<Sprite>> m_forgottenSprites;  // ForgetSprite's, still pointed at
    std::map<std::string, std::unique_ptr<Sprite>> m_fileSprites;
    std::map<std::string, std::unique_ptr<AudioClip>> m_clips;
    std::map<std::string, std::optional<std::string>> m_texts;
    std::map<std::string, SceneObject*> m_prefabs;
    // Per prefab, the prefabs asked for while its file was read (what its template holds).
    std::map<std::string, std::set<std::string>> m_prefabParts;
    std::vector<std::string> m_prefabsReading;  // prefab files being read, outermost first
    std::set<std::string> m_prefabsUsed;        // asked for since StartPrefabUse
    ObjectList m_templates{ObjectList::Kind::Templates};
};

// Natural size of an SVG (width and height attributes) or PNG (header) file; (0, 0) if unknown.
Vector2 ReadImageSize(const std::string& filePath, bool isSvg);

}  // namespace Platform
