#pragma once
// A headless world whose engine root carries what the prompts need: the persisters (play
// state, rate and privacy files), the make-believe system (its m_active chosen per test), the
// sound system and the shipped rate and privacy prompts. The data folder is kept by the caller
// so that a second world can start on what the first one left.
#include <string>

#include "core/BrisEngine.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"

namespace Testing {

inline TestWorldOptions PromptWorldOptions(const std::string& dataFolder) {
    return {.contentRoot = "",
            .moreContentRoots = {BRISOLEN_SOURCE_DIR "/content"},
            .dataFolder = dataFolder,
            .seed = 3,
            .firstLaunch = true};
}

struct PromptWorld {
    TestWorld t;
    explicit PromptWorld(const std::string& dataFolder, bool zrlActive = true) : t(PromptWorldOptions(dataFolder)) {
        Brisolen::Scene::Install(t.World());
        t.WriteContent("prefabs/test/persisters.prefab.json", R"({"name": "Persisters",
            "components": [{"type": "GamePersisters"}, {"type": "ZrlPersister"}],
            "children": [{"name": "Rate", "components": [{"type": "RatePersister"}]},
                         {"name": "Privacy", "components": [{"type": "PrivacyPolicyPersister"}]}]})");
        t.WriteContent("prefabs/test/zrl.prefab.json",
                       std::string(R"({"name": "Zrl", "components": [{"type": "ZrlSystem", "m_active": )") +
                           (zrlActive ? "true" : "false") + "}]}");
        t.WriteContent("scenes/room.scene.json", R"({"name": "room", "objects": [
            {"name": "Engine", "components": [{"type": "Canvas", "drawOrder": 10000},
              {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "match": 0.5},
              {"type": "BrisEngine", "m_systemTemplates": [
              {"prefab": "prefabs/test/persisters"}, {"prefab": "prefabs/test/zrl"}, {"prefab": "prefabs/systems/audio_system"},
              {"prefab": "prefabs/systems/locale_system"},
              {"prefab": "prefabs/prompts/rate_prompt"}, {"prefab": "prefabs/prompts/privacy_prompt"}]}]}]})");
        t.World().Scenes().SetBuildList({"room"});
        t.World().LoadSceneNow("room");
        t.Step();
    }
    template <class T>
    T* System() {
        return Brisolen::Core::BrisEngine::Instance()->GetSystem<T>();
    }
    Platform::SceneObject* Find(const std::string& root, const std::string& path) {
        for (auto& o : t.World().Scenes().Kept().Objects())
            for (auto& c : o->Children())
                if (c->Name() == root) return path.empty() ? c.get() : c->Find(path);
        return nullptr;
    }
};

}  // namespace Testing
