// The value-tween scene components: setup on the own or another object, replacing tweens.
#include "tween/TweenComponents.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "generic/ElementRectExtensions.h"
#include "tween/CTweenChainer.h"

using namespace Brisolen;
using namespace Brisolen::Tween;
using Platform::Vector2;
using ComponentsTest = TweenTesting::TweenFixture;

namespace {
// A linear move without delay. Driven at 0.25 s, a 0.5 s move takes four updates: the delay, two
// up to the end and one past it.
MoveData MoveTo(Vector2 pos, float duration) { return MoveData(pos, duration, TweenType::To, Easing::Linear, 0.f); }
}  // namespace

TEST_F(ComponentsTest, OtherTargetIsMovedWhileIdAndRegistrationStayWithTheOwnObject) {
    Platform::SceneObject* other = t.MakeObject("Plate", canvas, {0, 0});
    auto* move = obj->AddComponent<TweenMove>();
    move->m_tweenData.m_id = "tw_slide";
    move->m_tweenData.m_otherTarget = other;
    move->m_type = TargetType::ElementRect;
    move->m_moveData = {MoveTo({40, 0}, 0.5f)};

    CTweenChainer chainer;
    chainer.Add(obj, false);
    // Ids are looked up without regard to case, and the entry is the component itself, found
    // through the object that owns it and not through the plate it moves.
    ASSERT_EQ(chainer.GetExistingTween("TW_SLIDE"), move);
    ASSERT_TRUE(chainer.PlayExistingTween("tw_slide"));
    // Four updates finish the move; the fifth shows that updating an ended group does no harm.
    for (int i = 0; i < 5; ++i) chainer.Update(0.25f);
    EXPECT_EQ(other->GetRect()->AnchoredPosition(), (Vector2{40, 0}));
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_FALSE(chainer.IsPlaying());
}

// A playing group whose target object, then whose component's object, is destroyed: the
// chainer drops the tween and never touches freed memory.
TEST_F(ComponentsTest, TheChainerDropsTweensWhoseTargetOrComponentIsDestroyed) {
    Platform::SceneObject* plate = t.MakeObject("Plate", canvas, {0, 0});
    Platform::SceneObject* holder = t.MakeObject("Holder", canvas, {0, 0});
    auto* slide = holder->AddComponent<TweenMove>();
    slide->m_tweenData.m_id = "tw_slide";
    slide->m_tweenData.m_otherTarget = plate;
    slide->m_type = TargetType::ElementRect;
    slide->m_moveData = {MoveTo({40, 0}, 1.f)};
    // The second tween moves its own object and shares the group, to show that losing one tween
    // does not end the other.
    Platform::SceneObject* mover = t.MakeObject("Mover", canvas, {0, 0});
    auto* own = mover->AddComponent<TweenMove>();
    own->m_tweenData.m_id = "tw_own";
    own->m_type = TargetType::ElementRect;
    own->m_moveData = {MoveTo({80, 0}, 1.f)};
    CTweenChainer chainer;
    chainer.Add(std::vector<Platform::SceneObject*>{holder, mover});
    ASSERT_TRUE(chainer.PlayExistingTween(std::vector<std::string>{"tw_slide", "tw_own"}));
    // This update passes the empty delays, so before is still the start position, 0.
    chainer.Update(0.25f);
    const float before = mover->GetRect()->AnchoredPosition().x;
    // Only the moved object goes; the component that owns the tween is still alive, so the chainer
    // has to notice the lost target by itself.
    t.World().DestroyImmediate(plate);
    chainer.Update(0.25f);
    EXPECT_FALSE(chainer.IsTweenPlaying("tw_slide"));
    EXPECT_EQ(chainer.GetExistingTween("tw_slide"), nullptr);
    // A quarter of the 1 s move has run, so the mover stands at about 20 of 80.
    EXPECT_GT(mover->GetRect()->AnchoredPosition().x, before) << "the rest of the group plays on";
    t.World().DestroyImmediate(holder);
    // This component is destroyed in the middle of its run, with its group still playing.
    t.World().DestroyImmediate(mover);
    // The count is already 0 before another update, so destroyed components do not linger in the
    // registry.
    EXPECT_EQ(chainer.Tweens().Count(), 0u);
    EXPECT_FALSE(chainer.Update(0.25f));
    // Stopping an id that is no longer registered does nothing; getting past this call is the
    // check.
    chainer.StopTween("tw_own");
}

TEST_F(ComponentsTest, SetupReplacesAPlayingTween) {
    auto* move = obj->AddComponent<TweenMove>();
    move->m_tweenData.m_id = "tw_a";
    move->m_type = TargetType::ElementRect;
    move->m_moveData = {MoveTo({100, 0}, 1.f)};
    EXPECT_FALSE(move->UpdateTween(0.1f)) << "no tween before Setup";
    // Setup builds the tween from the fields but leaves it idle, so Play is a separate call.
    move->Setup();
    move->Play();
    move->UpdateTween(0.25f);
    move->UpdateTween(0.25f);
    // Only the address is kept, for the comparison below; the old tween is not read again.
    CTweenMove* old = move->Tween();
    move->Setup();
    EXPECT_NE(move->Tween(), old);
    EXPECT_FALSE(move->IsPlaying());
    EXPECT_FALSE(move->UpdateTween(0.25f));
    // The first run had one update past its delay, 0.25 of 100. Replacing it neither finishes the
    // move nor puts the object back.
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{25, 0}));
}

// Builds five kinds of value tween from their fields and runs them through one chainer. None of
// them sets an id, yet all five are registered. Where m_type is left alone, its default has to
// suit the object's image.
TEST_F(ComponentsTest, EveryKindBuildsItsTweenFromTheDesignerFields) {
    auto* text = t.MakeObject("Score", canvas)->AddComponent<Platform::Text>();
    auto* number = text->Owner()->AddComponent<TweenNumber>();
    number->m_type = TargetType::Text;
    number->m_numData = NumberData(0.f, 5.f, Easing::Linear, TimeData(0.5f));
    number->m_loopData = LoopData(1, Loop::Yoyo);

    auto* fade = obj->AddComponent<TweenFade>();
    fade->m_fadeData = {FadeData(1.f, 0.5f, Easing::Linear, 0.f)};
    // The fade ends at alpha 1, so the flip makes it begin at 0 and gives it something to change.
    fade->m_shouldFlipOnStart = true;
    auto* scale = obj->AddComponent<TweenScale>();
    scale->m_type = TargetType::ElementRect;
    scale->m_scaleData = {ScaleData({2, 2}, 0.5f, Easing::Linear, 0.f)};
    auto* rotation = obj->AddComponent<TweenRotation>();
    rotation->m_rotationData = {RotationData(45.f, 0.5f, Easing::Linear, 0.f)};
    auto* colour = obj->AddComponent<TweenColor>();
    colour->m_colorData = {ColorData({0, 1, 0, 1}, TweenData(TimeData(0.5f)))};

    CTweenChainer chainer;
    chainer.Add(canvas, true);
    EXPECT_EQ(chainer.Tweens().Count(), 5u);
    chainer.PlayExistingAll();
    // Checked before any update: the flip takes effect when the tween is started, not on its first
    // update.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.f) << "the fade flipped on start";
    // Runs until the whole group has ended, so the loop counts used here must be finite. The
    // number tween needs eight updates for its two passes, the others four each.
    while (chainer.Update(0.25f)) {}
    EXPECT_EQ(text->GetText(), "0") << "the yoyo counted up and back";
    EXPECT_EQ(obj->GetRect()->Scale(), (Platform::Vector3{2, 2, 0}));
    EXPECT_FLOAT_EQ(ElementRectExtensions::Rotation(obj->GetRect()), 45.f);
    EXPECT_EQ(image->GetColor(), (Platform::Color{0, 1, 0, 1})) << "colour after fade in field order";
}

TEST_F(ComponentsTest, DesignerErrorsAreReportedOnceByTheFirstFrameEvenWhenNothingPlaysTheTween) {
    // Fields set in code right after AddComponent (which wakes the component) are complete by
    // the first frame: no report.
    auto* fine = obj->AddComponent<TweenMove>();
    fine->m_tweenData.m_id = "tw_fine";
    fine->m_type = TargetType::ElementRect;
    fine->m_moveData = {MoveTo({40, 0}, 0.5f)};
    // This one component has two mistakes, a target type that cannot hold a scale and no scale
    // records, and each gets its own message.
    auto* scale = obj->AddComponent<TweenScale>();
    scale->m_tweenData.m_id = "tw_scale";
    scale->m_type = TargetType::OpacityGroup;  // an opacity group cannot carry a scale
    // The check runs in the first frame, before any chainer exists, so a designer hears of a
    // broken tween that nothing plays.
    t.Step();
    EXPECT_EQ(t.Log().Errors().size(), 2u);
    EXPECT_TRUE(t.Log().Contains("/Canvas/Cup: Tween 'tw_scale': target type OpacityGroup cannot carry scale values"));
    EXPECT_TRUE(t.Log().Contains("/Canvas/Cup: Tween 'tw_scale': no steps to play"));
    EXPECT_EQ(obj->GetComponent<Platform::OpacityGroup>(), nullptr) << "checking adds nothing to the object";

    CTweenChainer chainer;
    chainer.Add(obj, false);
    // The component was already registered through its object, so this adds it a second time to
    // show that its errors are not repeated.
    chainer.Add(scale);
    // The result says that the id was found and started, not that the tween is able to run; the
    // next update shows that it cannot.
    EXPECT_TRUE(chainer.PlayExistingTween("tw_scale")) << "registered and idle, so it is played";
    EXPECT_FALSE(chainer.Update(0.1f)) << "it never runs: its group ends on the first update";
    EXPECT_EQ(t.Log().Errors().size(), 2u) << "registering again repeats nothing";
}
