#pragma once
// Scenes by name and build index. LoadScene takes effect at the end of the frame: objects not
// kept across loads are destroyed, the new scene's objects are created, Awake runs on its
// active objects, the loaded-scene notification goes to every subscriber (with the build
// index), then Start runs before the first frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Delegate.h"
#include "platform/SceneObject.h"

namespace Platform {

class SceneManager {
public:
    // Builds a scene's objects into the list; installed by the scene layer. False: not found.
    using SceneBuilder = std::function<bool(const std::string& name, ObjectList& into)>;

    SceneManager();
    ~SceneManager();

    // Reads "build.json" ({"scenes": [...]}) from the content root; false when it is missing
    // or not of that form (the error is logged).
    bool LoadBuildList(const std::string& contentRoot);
    // The build lists of several content folders joined in folder order (a name already listed
    // keeps its first place). A folder without "build.json" adds nothing; false when none has
    // one or one is not of the form (logged).
    bool LoadBuildList(const std::vector<std::string>& contentRoots);
    void SetBuildList(std::vector<std::string> scenes) { m_buildList = std::move(scenes); }
    const std::vector<std::string>& BuildList() const { return m_buildList; }
    // Build index of a scene name, or -1.
    int BuildIndexOf(const std::string& name) const;
    void SetSceneBuilder(SceneBuilder b) { m_builder = std::move(b); }

    // Deferred to the end of the frame; the last request of a frame wins.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    bool HasPendingLoad() const { return !m_pending.empty(); }

    ObjectList& ActiveScene() { return *m_active; }
    const std::string& ActiveSceneName() const { return m_active->name; }
    int ActiveSceneIndex() const { return m_active->buildIndex; }
    ObjectList& Kept() { return m_kept; }
    // Keeps a root object across loads. Asserts on a non-root object.
    void KeepAcrossLoads(SceneObject* obj);

    // Notified after a scene's objects are built and awake: (scene name, build index).
    Delegate<const std::string&, int> sceneLoaded;

private:
    friend class World;
    std::vector<std::string> m_buildList;
    SceneBuilder m_builder;
    std::string m_pending;
    std::unique_ptr<ObjectList> m_active;
    ObjectList m_kept{ObjectList::Kind::Kept};
};

}  // namespace Platform
