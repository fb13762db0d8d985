/*
 * Checks that one engine root survives scene changes and drives its systems in a fixed order. The
 * fixture's scene builder puts a root with two system templates into each scene it builds, and the
 * systems made from them append their calls, except updates, to one shared list through g_calls.
 * The tests load scenes, step the world, then compare that list with the exact expected sequence.
 * SetUp must run before a load, since the builder and the list pointer are set there.
 */
#include "core/BrisEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

using namespace Brisolen::Core;
using Platform::SceneObject;
using Testing::TestWorld;

namespace {

// Static storage lets systems that the engine makes from templates reach the running test's list.
// The recording calls dereference it unchecked, so it must be set before the first scene load.
std::vector<std::string>* g_calls = nullptr;

// A system that records its calls as "<name>.<call>".
template <int N>
class RecordingSystem final : public Platform::Component, public ISystem {
public:
    static constexpr const char* kTypeName = "RecordingSystem";
    // Gives a new object of the same N, so its update count starts at 0.
    std::unique_ptr<Platform::Component> NewInstance() const override { return std::make_unique<RecordingSystem>(); }
    std::string Name() const { return "S" + std::to_string(N); }
    void InitSystem() override {
        // Sees only the systems created before it.
        const bool seesOther = BrisEngine::Instance()->GetSystem<RecordingSystem<1 - N>>() != nullptr;
        g_calls->push_back(Name() + ".Init" + (seesOther ? "+other" : ""));
    }
    void StartSystem(BrisEngine* e) override {
        // By now both systems have been created, so S0 finds S1 too: "+other" is missing from
        // S0.Init but present in S0.Start.
        const bool seesOther = e->GetSystem<RecordingSystem<1 - N>>() != nullptr;
        g_calls->push_back(Name() + ".Start" + (seesOther ? "+other" : ""));
    }
    // Counted instead of logged, so the expected call lists don't depend on the number of frames.
    void UpdateSystem(float) override { ++updates; }
    void OnChangeScene(int index) override { g_calls->push_back(Name() + ".Scene" + std::to_string(index)); }
    int updates = 0;
};

struct EngineFixture : ::testing::Test {
    std::vector<std::string> calls;
    TestWorld t;
    SceneObject* tmpl0 = nullptr;
    SceneObject* tmpl1 = nullptr;

    void SetUp() override {
        g_calls = &calls;
        auto& templates = t.World().GetResources().Templates();
        tmpl0 = templates.Add(std::make_unique<SceneObject>("System0"));
        tmpl0->AddComponent<RecordingSystem<0>>();
        tmpl1 = templates.Add(std::make_unique<SceneObject>("System1"));
        tmpl1->AddComponent<RecordingSystem<1>>();
        // The position in this list is the index OnChangeScene reports: menu gives Scene0, kitchen
        // gives Scene1.
        t.World().Scenes().SetBuildList({"menu", "kitchen"});
        // Both scenes hold an engine root with the two system templates.
        t.World().Scenes().SetSceneBuilder([this](const std::string& name, Platform::ObjectList& into) {
            SceneObject* root = into.Add(std::make_unique<SceneObject>("Engine-" + name));
            auto* e = root->AddComponent<BrisEngine>();
            e->m_systemTemplates = {tmpl0, tmpl1};
            return true;
        });
    }
    void TearDown() override { g_calls = nullptr; }
};

}  // namespace

TEST_F(EngineFixture, OneEngineRootAcrossScenes) {
    ASSERT_TRUE(t.World().LoadSceneNow("menu"));
    t.Step();
    BrisEngine* first = BrisEngine::Instance();
    ASSERT_NE(first, nullptr);
    t.World().Scenes().LoadScene("kitchen");
    t.Step(2);
    EXPECT_EQ(BrisEngine::Instance(), first);
    // An exact list also shows what did not happen: had the kitchen's root made systems of its
    // own, a second S0.Init would stand here.
    EXPECT_EQ(calls, (std::vector<std::string>{"S0.Init", "S1.Init+other", "S0.Start+other", "S1.Start+other",
                                               "S0.Scene0", "S1.Scene0", "S0.Scene1", "S1.Scene1"}));
    // The second root removed itself; the first lives on among the kept objects.
    std::size_t roots = 0;
    for (auto& o : t.World().Scenes().Kept().Objects()) roots += o->GetComponent<BrisEngine>() ? 1u : 0u;
    EXPECT_EQ(roots, 1u);
    EXPECT_EQ(t.World().Scenes().ActiveScene().Count(), 0u);
    // One step in the menu plus two after the kitchen was requested: 1 + 2 = 3.
    EXPECT_EQ(first->GetSystem<RecordingSystem<0>>()->updates, 3);
    EXPECT_EQ(first->GetSystem<RecordingSystem<1>>()->updates, 3);  // every system, not just the first
}

// A destroyed engine root stops listening for scene loads.
TEST_F(EngineFixture, ADestroyedEngineRootHearsNoMoreSceneLoads) {
    // A baseline rather than 0, as the world may have listeners of its own.
    const std::size_t before = t.World().Scenes().sceneLoaded.Count();
    ASSERT_TRUE(t.World().LoadSceneNow("menu"));
    ASSERT_EQ(t.World().Scenes().sceneLoaded.Count(), before + 1);
    t.World().DestroyImmediate(BrisEngine::Instance()->Owner());
    EXPECT_EQ(BrisEngine::Instance(), nullptr);
    EXPECT_EQ(t.World().Scenes().sceneLoaded.Count(), before);
}

namespace {
struct AwakeProbe final : Platform::Component {
    static constexpr const char* kTypeName = "AwakeProbe";
    bool awake = false;
    void Awake() override { awake = true; }
};
}  // namespace

// An engine root placed below another object is moved to the top level and kept, so it lives
// through scene loads instead of being made again in each; the object after it still wakes.
TEST_F(EngineFixture, AnEngineRootBelowAnotherObjectIsMovedToTheTop) {
    // Replaces the builder from SetUp. The engine sits before After under Canvas, so moving it out
    // changes the child list while the objects are being woken, which could make the walk skip
    // After.
    t.World().Scenes().SetSceneBuilder([this](const std::string& name, Platform::ObjectList& into) {
        SceneObject* canvas = into.Add(std::make_unique<SceneObject>("Canvas"));
        auto engine = std::make_unique<SceneObject>("Engine-" + name);
        engine->AddComponent<BrisEngine>()->m_systemTemplates = {tmpl0, tmpl1};
        canvas->AddChild(std::move(engine));
        canvas->AddChild(std::make_unique<SceneObject>("After"))->AddComponent<AwakeProbe>();
        return true;
    });
    ASSERT_TRUE(t.World().LoadSceneNow("menu"));
    BrisEngine* first = BrisEngine::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner()->Parent(), nullptr);
    EXPECT_EQ(first->Owner()->Container(), &t.World().Scenes().Kept());
    EXPECT_TRUE(t.World().Scenes().ActiveScene().Objects().front()->Find("After")->GetComponent<AwakeProbe>()->awake);
    EXPECT_EQ(t.Log().Count("engine root is not a root object; moved to the top level"), 1u);
    t.World().Scenes().LoadScene("kitchen");
    t.Step(2);
    EXPECT_EQ(BrisEngine::Instance(), first);
    EXPECT_EQ(calls, (std::vector<std::string>{"S0.Init", "S1.Init+other", "S0.Start+other", "S1.Start+other",
                                               "S0.Scene0", "S1.Scene0", "S0.Scene1", "S1.Scene1"}));
}

TEST_F(EngineFixture, MissingSystemLookupIsNone) {
    ASSERT_TRUE(t.World().LoadSceneNow("menu"));
    // Only names a type that no template carries; it is never constructed.
    struct Absent : ISystem {};
    EXPECT_EQ(BrisEngine::Instance()->GetSystem<Absent>(), nullptr);
}
