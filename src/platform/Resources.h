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
#include <string>
#include <vector>

#include "platform/SceneObject.h"

namespace Platform {

class Sprite;
class AudioClip;
class IAudioBackend;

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
    // in order within a folder); empty if none.
    std::string FindFile(const std::string& path, const std::vector<std::string>& extensions) const;

    Sprite* LoadSprite(const std::string& path);
    AudioClip* LoadAudioClip(const std::string& path);
    std::optional<std::string> LoadText(const std::string& path);
    // A template (not placed in any scene); owned by the resources.
    SceneObject* LoadPrefab(const std::string& path);
    // Every resource of a kind directly in a folder, sorted by name.
    std::vector<Sprite*> LoadAllSprites(const std::string& folder);
    std::vector<AudioClip*> LoadAllAudioClips(const std::string& folder);
    // A sprite made in code (generated textures); owned by the resources.
    Sprite* AddSprite(std::unique_ptr<Sprite> sprite);
    // A sprite of a PNG file outside the content folders (images the game downloaded into its
    // data folder), made once per file; none when the file is missing.
    Sprite* FileSprite(const std::string& filePath);
    // Templates list (prefabs and other objects that are never placed).
    ObjectList& Templates() { return m_templates; }

private:
    std::vector<std::string> ListFolder(const std::string& folder, const std::vector<std::string>& extensions) const;
    std::vector<std::string> m_roots;
    PrefabParser m_prefabParser;
    IAudioBackend* m_audio = nullptr;
    std::map<std::string, std::unique_ptr<Sprite>> m_sprites;
    std::vector<std::unique_ptr<Sprite>> m_madeSprites;
    std::map<std::string, std::unique_ptr<Sprite>> m_fileSprites;
    std::map<std::string, std::unique_ptr<AudioClip>> m_clips;
    std::map<std::string, std::optional<std::string>> m_texts;
    std::map<std::string, SceneObject*> m_prefabs;
    ObjectList m_templates{ObjectList::Kind::Templates};
};

// Natural size of an SVG (width and height attributes) or PNG (header) file; (0, 0) if unknown.
Vector2 ReadImageSize(const std::string& filePath, bool isSvg);

}  // namespace Platform
