// The scene chainer: registers the tween components below it, plays m_playOnAwake, replays.
#include "tween/TweenChainer.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/Graphic.h"
#include "scene/SceneFile.h"
#include "tween/TweenComponents.h"

using namespace Brisolen;
using namespace Brisolen::Tween;
using Platform::Vector2;
using SceneChainerTest = TweenTesting::TweenFixture;

namespace {
// Adds a one-step linear move of 1 s without delay. The fields are filled in after AddComponent,
// so call this before the first frame, when the chainer collects the tweens.
TweenMove* AddMove(Platform::SceneObject* o, const std::string& id, Vector2 pos, TweenType type) {
    auto* m = o->AddComponent<TweenMove>();
    m->m_tweenData.m_id = id;
    m->m_type = TargetType::ElementRect;
    m->m_moveData = {MoveData(pos, 1.f, type, Easing::Linear, 0.f)};
    return m;
}
}  // namespace

TEST_F(SceneChainerTest, StartRegistersEverythingBelowAndPlaysTheAwakeIdsAsOneGroup) {
    Platform::SceneObject* hidden = t.MakeObject("Hidden", obj);
    hidden->SetActive(false);
    AddMove(obj, "tw_to", {60, 0}, TweenType::To);
    AddMove(hidden, "tw_hidden", {0, 60}, TweenType::To);
    auto* chainer = obj->AddComponent<TweenChainer>();
    // Set before the first step, because the chainer reads these ids when it starts.
    chainer->m_playOnAwake = {"tw_to"};
    // The first frame starts the chainer: it creates its tweener, registers the move on its own
    // object and the one on the hidden child, then plays the listed id.
    t.Step();
    ASSERT_NE(chainer->Tweener(), nullptr);
    EXPECT_EQ(chainer->Tweener()->Tweens().Count(), 2u) << "inactive descendants are registered too";
    EXPECT_TRUE(chainer->Tweener()->IsTweenPlaying("tw_to"));
    // The extra 0.1 s is needed: the empty delay takes an update of its own, and the tween ends
    // only on an update past its 1 s duration.
    t.StepSeconds(1.1f);
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{60, 0}));
    EXPECT_FALSE(chainer->Tweener()->IsPlaying());
    // The chainer drives the updates from its own active object, so a tween on an inactive object
    // still moves when played by id.
    chainer->Play("tw_hidden");
    t.StepSeconds(1.1f);
    EXPECT_EQ(hidden->GetRect()->AnchoredPosition(), (Vector2{0, 60}));
}

// Separates the two halves of Replay: finishing the running group at once, then playing it again
// from the positions this leaves. To and By tweens differ only in the second half, so one of each
// is used.
TEST_F(SceneChainerTest, ReplayMidWayJumpsToTheEndThenPlaysAgainFromThere) {
    Platform::SceneObject* other = t.MakeObject("Other", canvas);
    AddMove(obj, "tw_to", {60, 0}, TweenType::To);
    AddMove(other, "tw_by", {10, 0}, TweenType::By);
    // The chainer sits on the canvas, so both objects are below it.
    auto* chainer = canvas->AddComponent<TweenChainer>();
    chainer->m_playOnAwake = {"tw_to", "tw_by"};
    t.StepSeconds(0.5f);
    // No frame runs between this call and the two checks, so the jump to the ends happens inside
    // Replay itself.
    chainer->Replay();
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{60, 0}));
    EXPECT_EQ(other->GetRect()->AnchoredPosition(), (Vector2{10, 0}));
    t.StepSeconds(0.5f);
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{60, 0})) << "a To tween has nothing left to move";
    // The second run goes from 10 to 20. After 0.5 s it is near 15, less the update lost to the
    // delay, so 12 leaves room for that lag.
    EXPECT_GT(other->GetRect()->AnchoredPosition().x, 12.f) << "a By tween moves once more by its offset";
    t.StepSeconds(0.6f);
    EXPECT_EQ(other->GetRect()->AnchoredPosition(), (Vector2{20, 0}));
    // Playing one id starts just that tween, this time from 20 towards 30.
    chainer->Play("tw_by");
    t.Step(3);
    // Unlike Replay, Stop leaves the object where it is, and later frames must not move it.
    chainer->Stop();
    const Vector2 stoppedAt = other->GetRect()->AnchoredPosition();
    t.Step(3);
    EXPECT_EQ(other->GetRect()->AnchoredPosition(), stoppedAt);
}

namespace {

// A chainer on Stage plays a sliding, fading cup and two tweens a designer left broken: one
// without records, one whose target type needs a text element the object lacks.
constexpr const char* kTweenScene = R"({ "name": "tweens", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler", "referenceResolution": [1280, 720] } ],
    "children": [
      { "name": "Stage",
        "components": [ { "type": "TweenChainer", "m_tweenerType": "Simultaneous",
                          "m_playOnAwake": ["tw_slide", "tw_fade", "tw_empty", "tw_no_target"] } ],
        "children": [
          { "name": "Cup", "rect": { "pos": [0, 0] },
            "components": [
              { "type": "Image" },
              { "type": "TweenMove", "m_tweenData": { "m_id": "tw_slide" }, "m_type": "ElementRect",
                "m_moveData": [ { "m_pos": [100, 0],
                                  "m_tween": { "m_tweenType": "By", "m_easeType": "Linear",
                                               "m_timeData": { "m_duration": { "m_min": 0.5, "m_max": 0.5 } } } } ] },
              { "type": "TweenFade", "m_tweenData": { "m_id": "tw_fade" }, "m_type": "Image",
                "m_fadeData": [ { "m_alpha": 0, "m_tween": { "m_timeData": { "m_duration": { "m_min": 0.5, "m_max": 0.5 } } } } ] } ] },
          { "name": "Broken", "rect": { "pos": [5, 5] },
            "components": [
              { "type": "TweenMove", "m_tweenData": { "m_id": "tw_empty" }, "m_type": "ElementRect" },
              { "type": "TweenFade", "m_tweenData": { "m_id": "tw_no_target" }, "m_type": "Text",
                "m_fadeData": [ { "m_alpha": 0, "m_tween": { "m_timeData": { "m_duration": { "m_min": 0.5, "m_max": 0.5 } } } } ] } ] } ] } ] } ] })";

}  // namespace

// Follows a scene from JSON to movement: loading fills the components' fields by name, the chainer
// on Stage starts on the first frame and plays four ids as one group. Two of those tweens cannot
// run, and they must neither delay nor stop the two that can. Equal m_min and m_max fix a duration
// at 0.5 s whatever is drawn.
TEST(TweenChainerSceneFile, PlaysAndReplaysFromTheFileWhileBrokenTweensReportOnceAndMoveNothing) {
    Testing::TestWorld t;
    Scene::Install(t.World());
    t.WriteContent("scenes/tweens.scene.json", kTweenScene);
    ASSERT_TRUE(t.World().LoadSceneNow("tweens"));
    Platform::SceneObject* canvas = t.World().Scenes().ActiveScene().FindRoot("Canvas");
    ASSERT_NE(canvas, nullptr);
    Platform::SceneObject* cup = canvas->Find("Stage/Cup");
    Platform::SceneObject* broken = canvas->Find("Stage/Broken");
    auto* chainer = canvas->Find("Stage")->GetComponent<TweenChainer>();
    // Stops here if a lookup failed, since the pointers are used without further checks below.
    ASSERT_TRUE(cup && broken && chainer);

    // 0.5 s of movement, plus room for the delay update and the one past the end.
    t.StepSeconds(0.6f);
    EXPECT_EQ(cup->GetRect()->AnchoredPosition(), (Vector2{100, 0}));
    EXPECT_EQ(cup->GetComponent<Platform::Image>()->GetColor().a, 0.f);
    EXPECT_FALSE(chainer->Tweener()->IsPlaying()) << "the broken tweens do not hold the group open";
    EXPECT_EQ(broken->GetRect()->AnchoredPosition(), (Vector2{5, 5}));
    // A fade aimed at a missing Text must not fall back to adding an opacity group to the object.
    EXPECT_EQ(broken->GetComponent<Platform::OpacityGroup>(), nullptr);

    chainer->Replay();
    t.StepSeconds(0.6f);
    // The first run ended at 100 and the second adds 100 more.
    EXPECT_EQ(cup->GetRect()->AnchoredPosition(), (Vector2{200, 0})) << "a By tween moves by its offset again";
    EXPECT_EQ(broken->GetRect()->AnchoredPosition(), (Vector2{5, 5}));

    // Each designer error once, naming the tween and the object, however often it is played.
    const auto errors = t.Log().Errors();
    // The broken tweens have been played twice by now, on start and by Replay, so a report made on
    // each play would give four errors.
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_EQ(t.Log().Count("/Canvas/Stage/Broken: Tween 'tw_empty': no steps to play"), 1u);
    EXPECT_EQ(t.Log().Count("/Canvas/Stage/Broken: Tween 'tw_no_target': the object has no Text for its target"), 1u);
}

TEST(TweenChainerSceneFile, ASeededWorldRepeatsRandomDurations) {
    // A slide over a random duration between 0.5 and 2 s: where the cup is after 20 frames
    // depends on the draw, so equal positions mean equal draws.
    constexpr const char* kScene = R"({ "name": "slide", "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ],
        "children": [ { "name": "Cup", "components": [
          { "type": "TweenChainer", "m_playOnAwake": ["tw_slide"] },
          { "type": "TweenMove", "m_tweenData": { "m_id": "tw_slide" }, "m_type": "ElementRect",
            "m_moveData": [ { "m_pos": [1000, 0], "m_tween": { "m_easeType": "Linear",
                              "m_timeData": { "m_duration": { "m_min": 0.5, "m_max": 2 } } } } ] } ] } ] } ] })";
    // Each call builds a world of its own, so the draws begin again from the seed and nothing
    // carries over from an earlier call.
    auto slideAfter20Frames = [&](std::uint64_t seed) {
        Testing::TestWorld t({.seed = seed});
        Scene::Install(t.World());
        t.WriteContent("scenes/slide.scene.json", kScene);
        // EXPECT is used because a failing ASSERT returns without a value, which a lambda
        // returning a float does not allow.
        EXPECT_TRUE(t.World().LoadSceneNow("slide"));
        // The cup must still be on its way here: a finished slide stands at 1000 whatever its
        // duration, and different draws would then look equal.
        t.Step(20);
        return t.World().Scenes().ActiveScene().FindRoot("Canvas")->Find("Cup")->GetRect()->AnchoredPosition().x;
    };
    const float first = slideAfter20Frames(11);
    // Rules out a cup that never moved, for which the equality below would hold trivially at 0.
    EXPECT_GT(first, 0.f);
    // Exact equality is right here: the same draw goes through the same arithmetic, so not even
    // the last bit may differ.
    EXPECT_EQ(slideAfter20Frames(11), first);
    EXPECT_NE(slideAfter20Frames(12), first);
}
