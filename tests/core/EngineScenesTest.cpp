// Two scene files that each hold the engine root prefab (two system templates), loaded headless
// through the scene-file reader: the first root stays, the second removes itself, and the
// systems see each call the right number of times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BrisEngine.h"
#include "scene/ComponentRegistry.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"

using Brisolen::Core::BrisEngine;
using Brisolen::Core::ISystem;

namespace {

// Every call of the test systems, as "<system>.<call>".
std::vector<std::string> g_calls;

class CallRecordingSystem : public Platform::Component, public ISystem {
public:
    void InitSystem() override { g_calls.push_back(std::string(TypeName()) + ".Init"); }
    void StartSystem(BrisEngine* gameEngine) override {
        g_calls.push_back(std::string(TypeName()) + ".Start");
        EXPECT_EQ(gameEngine, BrisEngine::Instance());
    }
    void UpdateSystem(float) override { ++updates; }
    void OnChangeScene(int index) override {
        g_calls.push_back(std::string(TypeName()) + ".Scene" + std::to_string(index));
    }
    int updates = 0;
};

class EngineScenesAlphaSystem final : public CallRecordingSystem {
    BRISOLEN_COMPONENT(EngineScenesAlphaSystem)
};
class EngineScenesBetaSystem final : public CallRecordingSystem {
    BRISOLEN_COMPONENT(EngineScenesBetaSystem)
};

}  // namespace

BRISOLEN_REGISTER_COMPONENT(EngineScenesAlphaSystem)
BRISOLEN_REGISTER_COMPONENT(EngineScenesBetaSystem)

TEST(EngineScenesTest, TwoScenesWithEngineRootsLeaveOneRootThatSawBothScenes) {
    g_calls.clear();
    Testing::TestWorldOptions options;
    options.contentRoot = BRISOLEN_SOURCE_DIR "/tests/data/engine_scenes";
    Testing::TestWorld t(options);
    Brisolen::Scene::Install(t.World());
    ASSERT_TRUE(t.World().Scenes().LoadBuildList(t.ContentRoot()));

    ASSERT_TRUE(t.World().LoadSceneNow("first"));
    t.Step();
    BrisEngine* engine = BrisEngine::Instance();
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->Systems().size(), 2u);
    EXPECT_NE(engine->GetSystem<EngineScenesAlphaSystem>(), nullptr);
    EXPECT_NE(engine->GetSystem<EngineScenesBetaSystem>(), nullptr);

    t.World().Scenes().LoadScene("second");
    t.Step(2);
    EXPECT_EQ(BrisEngine::Instance(), engine);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"EngineScenesAlphaSystem.Init", "EngineScenesBetaSystem.Init",
                                                 "EngineScenesAlphaSystem.Start", "EngineScenesBetaSystem.Start",
                                                 "EngineScenesAlphaSystem.Scene0", "EngineScenesBetaSystem.Scene0",
                                                 "EngineScenesAlphaSystem.Scene1", "EngineScenesBetaSystem.Scene1"}));

    // One root among the kept objects, none left in the second scene, whose own objects loaded.
    std::size_t roots = 0;
    for (const auto& o : t.World().Scenes().Kept().Objects()) roots += o->GetComponent<BrisEngine>() ? 1u : 0u;
    for (const auto& o : t.World().Scenes().ActiveScene().Objects()) roots += o->GetComponent<BrisEngine>() ? 1u : 0u;
    EXPECT_EQ(roots, 1u);
    EXPECT_EQ(t.World().Scenes().ActiveScene().Count(), 1u);
    EXPECT_EQ(engine->GetSystem<EngineScenesAlphaSystem>()->updates, 3);

    // Nothing was logged on the way: no file, prefab, field or system errors, no notes.
    std::vector<std::string> lines;
    for (const Platform::LogLine& line : t.Log().Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, std::vector<std::string>{});
}
