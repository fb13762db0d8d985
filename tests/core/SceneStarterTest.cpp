/*
 * Checks the order in which a scene starter calls its controllers and that it passes them the
 * engine root. Each test installs a scene builder, loads a scene with it and steps the world,
 * while the controllers append their calls to a vector owned by the test. The builder must set
 * that vector before it returns, because the controllers write through the pointer without a
 * check.
 */
#include "core/SceneStarter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BrisEngine.h"
#include "support/TestWorld.h"

using namespace Brisolen::Core;
using Platform::SceneObject;
using Testing::TestWorld;

namespace {

class RecordingController final : public Platform::Component, public ISceneController {
public:
    std::vector<std::string>* calls = nullptr;
    BrisEngine* engineSeen = nullptr;  // the starter's engine, as the controller was initialised
    void InitSceneController(ISceneStarter* s) override {
        calls->push_back(Owner()->Name() + ".Init");
        engineSeen = s->Engine();
    }
    void StartSceneController(ISceneStarter* s) override {
        calls->push_back(Owner()->Name() + ".Start");
        // Looks a controller up by type from inside Start and expects the first in the list, so
        // B's call finds A too.
        EXPECT_EQ(s->GetController<RecordingController>(), s->Controllers().front());
    }
    void UpdateSceneController(float) override { calls->push_back(Owner()->Name() + ".Update"); }
};

}  // namespace

TEST(SceneStarter, InitAllThenStartAllThenTick) {
    TestWorld t;
    std::vector<std::string> calls;
    t.World().Scenes().SetSceneBuilder([&](const std::string&, Platform::ObjectList& into) {
        SceneObject* a = into.Add(std::make_unique<SceneObject>("A"));
        a->AddComponent<RecordingController>()->calls = &calls;
        SceneObject* b = into.Add(std::make_unique<SceneObject>("B"));
        b->AddComponent<RecordingController>()->calls = &calls;
        // Has no controller component: the starter must report it once and carry on with the
        // others.
        SceneObject* plain = into.Add(std::make_unique<SceneObject>("Plain"));
        SceneObject* starter = into.Add(std::make_unique<SceneObject>("Starter"));
        // A twice: started once.
        starter->AddComponent<SceneStarter>()->m_sceneControllerObjs = {a, plain, b, a};
        return true;
    });
    ASSERT_TRUE(t.World().LoadSceneNow("room"));
    t.Step(2);
    // No Start comes before the last Init, so a controller may rely on the others being
    // initialised when it starts. The second step adds updates only.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Init", "B.Init", "A.Start", "B.Start", "A.Update", "B.Update",
                                               "A.Update", "B.Update"}));
    ASSERT_EQ(t.Log().Errors().size(), 1u);
    EXPECT_EQ(
        t.Log().Count("SceneStarter.m_sceneControllerObjs: scene controller objects Plain is not a scene controller"),
        1u);
}

TEST(SceneStarter, HandsTheEngineRootToItsControllers) {
    TestWorld t;
    std::vector<std::string> calls;
    // Filled in by the builder during the load; the object belongs to the scene, so the pointer is
    // good only while t lives.
    RecordingController* controller = nullptr;
    t.World().Scenes().SetSceneBuilder([&](const std::string&, Platform::ObjectList& into) {
        into.Add(std::make_unique<SceneObject>("Engine"))->AddComponent<BrisEngine>();
        SceneObject* a = into.Add(std::make_unique<SceneObject>("A"));
        controller = a->AddComponent<RecordingController>();
        controller->calls = &calls;
        into.Add(std::make_unique<SceneObject>("Starter"))->AddComponent<SceneStarter>()->m_sceneControllerObjs = {a};
        return true;
    });
    ASSERT_TRUE(t.World().LoadSceneNow("room"));
    t.Step();
    // engineSeen starts as null, so without this check two null pointers would compare equal and
    // the test would pass with no engine.
    ASSERT_NE(BrisEngine::Instance(), nullptr);
    EXPECT_EQ(controller->engineSeen, BrisEngine::Instance());
}
