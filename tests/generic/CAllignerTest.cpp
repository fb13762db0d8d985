// Row and pile slots, and the glide to them.
#include "generic/CAlligner.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "support/TestWorld.h"

using Brisolen::Generic::CAlligner;
using Brisolen::Generic::CStacker;
using Platform::ElementRect;
using Platform::Vector2;

namespace {

// The world is declared before the canvas because members initialise in declaration order and
// MakeCanvas needs a constructed world.
struct LayoutTest : ::testing::Test {
    Testing::TestWorld t;
    Platform::SceneObject* canvas = t.MakeCanvas();
    ElementRect* Child(const std::string& name, Vector2 pos, Vector2 size) {
        return t.MakeObject(name, canvas, pos, size)->GetRect();
    }
};

// The children are passed in as right, left, mid, yet the units come out sorted by their starting
// x of -300, 10 and 300.
TEST_F(LayoutTest, RowIsCentredInLeftToRightOrderWithEachSlotHalfItsHeightUp) {
    ElementRect* right = Child("Right", {300.f, 0.f}, {40.f, 60.f});
    ElementRect* left = Child("Left", {-300.f, 50.f}, {20.f, 20.f});
    ElementRect* mid = Child("Mid", {10.f, -90.f}, {60.f, 100.f});
    CAlligner row({right, left, mid}, 0.1f, 10.f);
    // Total 20 + 60 + 40 + 2 * 10 = 140, from x = -70.
    ASSERT_EQ(row.Units().size(), 3u);
    EXPECT_EQ(row.Units()[0].Rect(), left);
    // The left unit, 20 wide, starts at -70, so its centre is -60. Mid then covers -40 to 20 and
    // right covers 30 to 70, giving centres -10 and 50.
    EXPECT_EQ(row.Units()[0].End(), (Vector2{-60.f, 10.f}));
    EXPECT_EQ(row.Units()[1].End(), (Vector2{-10.f, 50.f}));
    EXPECT_EQ(row.Units()[2].End(), (Vector2{50.f, 30.f}));

    row.Arrange(0.05f);  // half way
    EXPECT_EQ(left->AnchoredPosition(), (Vector2{-180.f, 30.f}));
    // The two steps add up to the 0.1 duration, so the glide has ended and the unit sits exactly
    // on its slot.
    row.Arrange(0.05f);
    EXPECT_EQ(right->AnchoredPosition(), (Vector2{50.f, 30.f}));
    right->SetAnchoredPosition({500.f, 500.f});  // moved by other code: put back at the next step
    row.Arrange(0.016f);
    EXPECT_EQ(right->AnchoredPosition(), (Vector2{50.f, 30.f}));
}

// Direction multiplies the first child's size but not the spacing: with height 40 and spacing 5,
// direction 1 gives 45 and -1 gives -40 + 5 = -35.
struct PileCase {
    int axis;
    int direction;
    Vector2 second;  // the second child's slot
};

struct PileTest : LayoutTest, ::testing::WithParamInterface<PileCase> {};

TEST_P(PileTest, EachSlotFollowsThePreviousChildsSizeTimesDirectionPlusSpacing) {
    ElementRect* a = Child("A", {100.f, 100.f}, {30.f, 40.f});
    ElementRect* b = Child("B", {0.f, 0.f}, {50.f, 60.f});
    CStacker pile({a, b}, {0.f, 0.f}, GetParam().axis, GetParam().direction, 5.f, 0.f);
    pile.Arrange(0.f);  // duration 0: on the slot at the first step
    EXPECT_EQ(a->AnchoredPosition(), (Vector2{0.f, 0.f}));
    EXPECT_EQ(b->AnchoredPosition(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Pile, PileTest,
                         ::testing::Values(PileCase{1, 1, {0.f, 45.f}}, PileCase{1, -1, {0.f, -35.f}},
                                           PileCase{0, 1, {35.f, 0.f}}),
                         [](const ::testing::TestParamInfo<PileCase>& param) {
                             return "case" + std::to_string(param.index);
                         });

// Axis 0 is x and 1 is y; with 2 the pile keeps no units and logs the message once.
TEST_F(LayoutTest, PileWithAnAxisOtherThanXOrYIsRefused) {
    ElementRect* a = Child("A", {100.f, 100.f}, {30.f, 40.f});
    CStacker pile({a}, {0.f, 0.f}, 2, 1, 5.f, 0.f);
    EXPECT_TRUE(pile.Units().empty());
    EXPECT_EQ(t.Log().Count("Invalid Vector2 index!"), 1u);
}

}  // namespace
