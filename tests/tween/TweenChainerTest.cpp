// The scene chainer: registers the tween components below it, plays m_playOnAwake, replays.
#include "tween/TweenChainer.h"

#include <gtest/gtest.h>

#include "tween/TweenComponents.h"
#include "TweenFixture.h"

using namespace Brisolen;
using namespace Brisolen::Tween;
using Platform::Vector2;
using SceneChainerTest = TweenTesting::TweenFixture;

namespace {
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
    chainer->m_playOnAwake = {"tw_to"};
    t.Step();
    ASSERT_NE(chainer->Tweener(), nullptr);
    EXPECT_EQ(chainer->Tweener()->Tweens().Count(), 2u) << "inactive descendants are registered too";
    EXPECT_TRUE(chainer->Tweener()->IsTweenPlaying("tw_to"));
    t.StepSeconds(1.1f);
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{60, 0}));
    EXPECT_FALSE(chainer->Tweener()->IsPlaying());
    chainer->Play("tw_hidden");
    t.StepSeconds(1.1f);
    EXPECT_EQ(hidden->GetRect()->AnchoredPosition(), (Vector2{0, 60}));
}

TEST_F(SceneChainerTest, ReplayMidWayJumpsToTheEndThenPlaysAgainFromThere) {
    Platform::SceneObject* other = t.MakeObject("Other", canvas);
    AddMove(obj, "tw_to", {60, 0}, TweenType::To);
    AddMove(other, "tw_by", {10, 0}, TweenType::By);
    // The chainer sits on the canvas, so both objects are below it.
    auto* chainer = canvas->AddComponent<TweenChainer>();
    chainer->m_playOnAwake = {"tw_to", "tw_by"};
    t.StepSeconds(0.5f);
    chainer->Replay();
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{60, 0}));
    EXPECT_EQ(other->GetRect()->AnchoredPosition(), (Vector2{10, 0}));
    t.StepSeconds(0.5f);
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{60, 0})) << "a To tween has nothing left to move";
    EXPECT_GT(other->GetRect()->AnchoredPosition().x, 12.f) << "a By tween moves once more by its offset";
    t.StepSeconds(0.6f);
    EXPECT_EQ(other->GetRect()->AnchoredPosition(), (Vector2{20, 0}));
    chainer->Play("tw_by");
    t.Step(3);
    chainer->Stop();
    const Vector2 stoppedAt = other->GetRect()->AnchoredPosition();
    t.Step(3);
    EXPECT_EQ(other->GetRect()->AnchoredPosition(), stoppedAt);
}
