// The four targets and the factory: which pairs exist, and how each reads and writes.
#include "tween/TweenTargets.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "generic/ElementRectExtensions.h"
#include "generic/PointerTriggerExt.h"
#include "platform/PointerEvents.h"
#include "tween/CTween.h"
#include "tween/CTweenFade.h"
#include "tween/CTweenNumber.h"
#include "tween/TweenTargetFactory.h"

using namespace Brisolen;
using namespace Brisolen::Tween;
using Platform::Vector2;
using TargetsTest = TweenTesting::TweenFixture;

// Each row gives a target type and, for the six kinds of value, whether the factory must make a
// target. Adding a pair to the factory means changing its flag here.
TEST_F(TargetsTest, FactoryMakesOnlyTheListedPairs) {
    // The object now has a Text beside the fixture's Image, so a null in the table means the pair
    // is refused and not that the component is absent.
    obj->AddComponent<Platform::Text>();
    struct Row {
        TargetType type;
        bool move, rotation, scale, fade, colour, number;
    };
    const Row rows[] = {
        {TargetType::Image, true, true, true, true, true, false},
        {TargetType::OpacityGroup, false, false, false, true, false, false},
        {TargetType::ElementRect, true, true, true, false, false, false},
        {TargetType::Text, false, false, false, true, true, true},
    };
    for (const Row& r : rows) {
        const int i = static_cast<int>(r.type);
        EXPECT_EQ(TweenTargetFactory<TweenMoveData>::Create(r.type, obj) != nullptr, r.move) << i;
        EXPECT_EQ(TweenTargetFactory<TweenRotationData>::Create(r.type, obj) != nullptr, r.rotation) << i;
        EXPECT_EQ(TweenTargetFactory<TweenScaleData>::Create(r.type, obj) != nullptr, r.scale) << i;
        EXPECT_EQ(TweenTargetFactory<TweenFadeData>::Create(r.type, obj) != nullptr, r.fade) << i;
        EXPECT_EQ(TweenTargetFactory<TweenColorData>::Create(r.type, obj) != nullptr, r.colour) << i;
        EXPECT_EQ(TweenTargetFactory<TweenNumberData>::Create(r.type, obj) != nullptr, r.number) << i;
    }
    // 7 is none of the four listed types. An unknown type and a null object both give null instead
    // of a target.
    EXPECT_EQ(TweenTargetFactory<TweenMoveData>::Create(static_cast<TargetType>(7), obj), nullptr);
    EXPECT_EQ(TweenTargetFactory<TweenMoveData>::Create(TargetType::Image, nullptr), nullptr);
}

// Two different causes end without a target: a type that cannot carry the value, and an object
// lacking the component. Constructing the tween is enough to log either one, and each message
// names the object's path, the tween's id and the way out.
TEST_F(TargetsTest, NoTargetIsADesignerErrorNamingTheObjectAndNothingMoves) {
    t.Log().Clear();
    CTween<TweenMoveData> wrongKind(TargetType::Text, obj, "tw_move");
    EXPECT_TRUE(
        t.Log().Contains("/Canvas/Cup: Tween 'tw_move': target type Text cannot carry move values; set m_type to one "
                         "of Image, ElementRect"));
    Platform::SceneObject* bare = t.MakeObject("Bare", canvas);
    CTween<TweenFadeData> missing(TargetType::Image, bare, "tw_fade");
    EXPECT_TRUE(
        t.Log().Contains("/Canvas/Bare: Tween 'tw_fade': the object has no Image for its target; add one to the "
                         "object, or set m_type to OpacityGroup"));

    // A concrete tween without target plays nothing and finishes at once inside a group.
    CTweenFade fade("tw_fade", TargetType::Image, bare, {FadeData(0.f, 1.f, Easing::Linear, 0.f)}, false);
    fade.Play();
    EXPECT_FALSE(fade.IsPlaying());
    EXPECT_FALSE(fade.UpdateTween(0.1f));
    // Nothing is checked after this call: it only has to return without a target to write to.
    fade.FastForward();
}

// Reads come first, from values set directly on the rect. Writes follow and are checked on the
// rect and the image, so a mistake made the same way in both directions cannot cancel out.
TEST_F(TargetsTest, ElementReadsAndWrites) {
    TargetImage target(obj);
    obj->GetRect()->SetAnchoredPosition({12, -3});
    obj->GetRect()->SetRotation({0, 0, 12.6f});
    obj->GetRect()->SetScale({2, 3, 1});

    TweenMoveData move;
    // The record passed in picks the kind of value to read; the values are taken from the returned
    // record.
    EXPECT_EQ(target.GetTargetData(move).TargetData, (FloatArray{12, -3}));
    TweenRotationData rot;
    EXPECT_EQ(target.GetTargetData(rot).TargetData, (FloatArray{13})) << "the angle is read rounded";
    TweenScaleData scale;
    EXPECT_EQ(target.GetTargetData(scale).TargetData, (FloatArray{2, 3}));

    // Two numbers cover x and y. The z of 1 set above does not survive the write.
    scale.TargetData = {0.5f, 4};
    target.SetTargetData(scale);
    EXPECT_EQ(obj->GetRect()->Scale(), (Platform::Vector3{0.5f, 4, 0})) << "depth scale written as 0";
    move.TargetData = {7, 8};
    target.SetTargetData(move);
    EXPECT_EQ(obj->GetRect()->AnchoredPosition(), (Vector2{7, 8}));
    rot.TargetData = {-90};
    target.SetTargetData(rot);
    // The angle is read back in positive degrees: -90 + 360 = 270.
    EXPECT_FLOAT_EQ(ElementRectExtensions::Rotation(obj->GetRect()), 270.f);

    image->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    TweenColorData colour;
    EXPECT_EQ(target.GetTargetData(colour).TargetData, (FloatArray{0.1f, 0.2f, 0.3f, 0.4f}));
    colour.TargetData = {1, 0, 0, 1};
    target.SetTargetData(colour);
    // The colour written just before has alpha 1, so the expected 0.25 can only come from the
    // fade, while 1, 0, 0 must stay.
    TweenFadeData fade;
    fade.TargetData = {0.25f};
    target.SetTargetData(fade);
    EXPECT_EQ(image->GetColor(), (Platform::Color{1, 0, 0, 0.25f})) << "a fade changes only the alpha";
}

TEST_F(TargetsTest, OpacityGroupIsAddedWhenMissingAndInteractsOnlyAtFullOpacity) {
    // The group must be absent at first, or the test could not show that constructing the target
    // adds it.
    ASSERT_EQ(obj->GetComponent<Platform::OpacityGroup>(), nullptr);
    TargetOpacityGroup target(obj);
    auto* group = obj->GetComponent<Platform::OpacityGroup>();
    ASSERT_NE(group, nullptr);
    TweenFadeData fade;
    // The order makes the two flags switch on and off again. 0.999 lies just below the limit, and
    // 1.2 shows that alpha is stored without being clamped to 1.
    for (float a : {0.999f, 0.f, 1.f, 1.2f, 0.5f}) {
        fade.TargetData = {a};
        target.SetTargetData(fade);
        EXPECT_FLOAT_EQ(group->alpha, a);
        EXPECT_EQ(group->interactive, a >= 1.f) << a;
        EXPECT_EQ(group->blocksTouches, a >= 1.f) << a;
    }
}

// The group sits on the parent and the tapped button is its child, so the test covers the way from
// a fade value through the group's flags to real pointer input.
TEST_F(TargetsTest, FadingAnOpacityGroupGatesTapsOnItsChildren) {
    Platform::SceneObject* button = t.MakeObject("Button", obj, {0, 0}, {80, 80});
    button->AddComponent<Platform::Image>();
    int taps = 0;
    PointerTriggerExt::AddPointerTriggerListener(
        button->AddComponent<Platform::PointerEventTrigger>(), Platform::PointerEventType::PointerClick,
        [&](const Platform::PointerEventData&) { ++taps; }, nullptr);
    CTweenFade out(obj, 0.f, 1.f, TargetType::OpacityGroup, false);
    out.Play();
    out.UpdateTween(0.25f);  // the delay update writes the start value 1
    t.Tap(button->GetRect());
    // The fade is already playing, yet the tap counts: what matters is the alpha written, not
    // whether a tween runs.
    EXPECT_EQ(taps, 1);
    out.UpdateTween(0.25f);  // 0.75: blocked from the first value below 1
    t.Tap(button->GetRect());
    EXPECT_EQ(taps, 1);

    CTweenFade in(obj, 1.f, 1.f, TargetType::OpacityGroup, false);
    in.Play();
    // One delay update and three timed ones of 0.25 s cover 0.75 of the one second.
    for (int i = 0; i < 4; ++i) in.UpdateTween(0.25f);  // up to 0.75
    t.Tap(button->GetRect());
    EXPECT_EQ(taps, 1);
    in.UpdateTween(0.25f);  // reaches 1 on the step's last timed frame
    t.Tap(button->GetRect());
    EXPECT_EQ(taps, 2);
}

TEST_F(TargetsTest, NumberOnTextShowsWholeNumbersOnly) {
    auto* text = t.MakeObject("Score", canvas)->AddComponent<Platform::Text>();
    // A text that is no number, so the first recorded \"0\" proves that the first update already
    // writes.
    text->SetText("keep");
    CTweenNumber count("tw_count", TargetType::Text, text->Owner(),
                       NumberData(0.f, 10.f, Easing::Linear, TimeData(1.f)));
    count.Play();
    // The loop stops on the update that returns false without recording it, so the final text has
    // to be added afterwards.
    std::vector<std::string> shown;
    while (count.UpdateTween(0.1f)) shown.push_back(text->GetText());
    shown.push_back(text->GetText());
    EXPECT_EQ(shown.front(), "0");
    EXPECT_EQ(shown.back(), "10");
    for (const std::string& s : shown) EXPECT_EQ(s.find_first_not_of("0123456789"), std::string::npos) << s;

    TargetText target(text->Owner());
    TweenNumberData n;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. -0.4 must show as 0 without a
    // minus sign, and 1234.49 shows no thousands separator.
    const std::pair<float, const char*> rows[] = {{2.5f, "3"}, {-0.4f, "0"}, {-2.5f, "-3"}, {1234.49f, "1234"}};
    for (auto [v, expected] : rows) {
        n.TargetData = {v};
        target.SetTargetData(n);
        EXPECT_EQ(text->GetText(), expected) << v;
    }
    // The record still holds 1234.49 from the last row. Had the target read the text, the result
    // would be 1234.
    EXPECT_EQ(target.GetTargetData(n).TargetData, (FloatArray{1234.49f})) << "nothing is read";
}
