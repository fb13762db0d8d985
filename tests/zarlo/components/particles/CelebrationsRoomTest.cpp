// The celebrations room of the example content: every station's tap starts its effect, with
// particles of the room's own sprites, and the room reports no designer errors.
#include <gtest/gtest.h>

#include "platform/SceneObject.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"
#include "zarlo/components/particles/ZrlCircularParticleController.h"
#include "zarlo/components/particles/ZrlParticleController.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;

TEST(CelebrationsRoom, EveryStationStartsItsEffectAndTheTogglesStopThem) {
    Testing::TestWorldOptions o;
    o.contentRoot = BRISOLEN_SOURCE_DIR "/content/examples";
    o.moreContentRoots = {BRISOLEN_SOURCE_DIR "/content"};
    Testing::TestWorld t(o);
    Brisolen::Scene::Install(t.World());
    ASSERT_TRUE(t.World().LoadSceneNow("celebrations"));
    t.StepSeconds(0.2f);
    // The message is built only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(t.Log().Errors().empty()) << t.Log().Errors().front();
    SceneObject* main = nullptr;
    for (auto& root : t.World().Scenes().ActiveScene().Objects())
        if (root->Name() == "Canvas") main = root->Find("Main");
    ASSERT_NE(main, nullptr);

    const std::pair<const char*, const char*> stations[] = {
        {"Sunbeam", "DustFx"}, {"Puddle", "SplashFx"}, {"Gift", "SpreadFx"},     {"Star", "TwinkleFx"},
        {"Tree", "LeavesFx"},  {"Jar", "FirefliesFx"}, {"Ceiling", "ConfettiFx"}};
    for (const auto& [station, effect] : stations) {
        auto* c = main->Find(effect)->GetComponent<ZrlParticleController>();
        // Checked before the tap, so that a controller that made no particles is told apart from a
        // tap that did not reach it.
        ASSERT_FALSE(c->GetParticles().empty()) << effect;
        t.Tap(main->Find(station)->GetRect());
        EXPECT_TRUE(c->IsAnimated()) << station;
    }
    // The ring stays out of the table because its controller is of another type, which the lookup
    // in the loop does not ask for.
    auto* ring = main->Find("RingFx")->GetComponent<ZrlCircularParticleController>();
    t.Tap(main->Find("Cake")->GetRect());
    EXPECT_TRUE(ring->IsAnimated());

    // Second taps switch the looping dust and twinkles and the ring off.
    for (const char* station : {"Sunbeam", "Star", "Cake"}) t.Tap(main->Find(station)->GetRect());
    EXPECT_FALSE(ring->IsAnimated());
    // A stopped loop only loses its looping flag here and lets its particles finish, while the
    // ring above has to be off in the frame of the tap.
    EXPECT_FALSE(main->Find("DustFx")->GetComponent<ZrlParticleController>()->IsLooping());
    // Long enough for the stopped loops to run out and for the effects that play one cycle to end;
    // each then switches its own object off, which the loop below checks.
    t.StepSeconds(25.f);
    for (const auto& [station, effect] : stations)
        EXPECT_FALSE(main->Find(effect)->Active()) << effect << " still playing";
    EXPECT_TRUE(t.Log().Errors().empty());
}
