/*
 * Checks the geometry helpers for UI rectangles: position, size, scale, rotation, offsets up the
 * parent chain, screen conversion and off-canvas tests. Most tests build rectangles under a canvas
 * scaled by two, so a mix-up of pixels and canvas units shows as a factor of two. The last test
 * has no canvas and covers the fallback choice of root. Expected values are worked out by hand
 * from the parent chain, so changing a fixture size or position means recomputing them.
 */
#include "generic/ElementRectExtensions.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

using Brisolen::ElementRectExtensions;
using Platform::ElementRect;
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;
using Testing::TestWorld;
using Ext = ElementRectExtensions;

namespace {

// Compares each component with an absolute tolerance. A failure is not fatal, so later checks
// still run.
void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// A 1280 x 720 screen under a canvas of reference 640 x 360: one canvas unit is two pixels,
// the canvas is 640 x 360 units and its centre root point (320, 180).
struct HalfScaleCanvas : ::testing::Test {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas({640.f, 360.f});
    // Without a parent the rectangle goes directly under the canvas, so its chain to the root is
    // empty.
    ElementRect* Make(Vector2 pos, Vector2 size, SceneObject* parent = nullptr) {
        return t.MakeObject("e", parent ? parent : canvas, pos, size)->GetRect();
    }
};

// Left, bottom, right and top edges in the parent's space, from the pivot's local position.
struct Edges {
    float left, bottom, right, top;
};
// With the pivot at local 0, pivot (0.25, 0.75) and size 100 x 50 give left -25, right 75, bottom
// -37.5 and top 12.5.
Edges EdgesOf(const ElementRect* r) {
    const Vector2 p = r->LocalPosition(), s = r->RectSize(), pv = r->Pivot();
    return {p.x - pv.x * s.x, p.y - pv.y * s.y, p.x + (1 - pv.x) * s.x, p.y + (1 - pv.y) * s.y};
}

}  // namespace

TEST_F(HalfScaleCanvas, PositionHelpers) {
    ElementRect* r = Make({10, 20}, {100, 50});
    ExpectNear(Ext::Pos(r), {10, 20});
    // Only the first two array elements are used; the 99 is ignored.
    Ext::SetPos(r, Brisolen::FloatArray{3, 4, 99});
    ExpectNear(Ext::Pos(r), {3, 4});
    Ext::SetX(r, 7);
    Ext::SetY(r, 8);
    // From (7, 8) this gives (8, 9), and the two single-axis additions then lead to (18, 7).
    Ext::AddPos(r, {1, 1});
    Ext::AddPosX(r, 10);
    Ext::AddPosY(r, -2);
    ExpectNear(Ext::Pos(r), {18, 7});
    // Each axis is clamped by itself: x 18 falls to the upper bound 15 and y 7 rises to the lower
    // bound 10.
    Ext::Clamp(r, {0, 10}, {15, 20});
    ExpectNear(Ext::Pos(r), {15, 10});
    EXPECT_FLOAT_EQ(Ext::HalfWidth(r), 50.f);
    EXPECT_FLOAT_EQ(Ext::HalfHeight(r), 25.f);
    ExpectNear(Ext::AnchorFromSize(r, {0.5f, 2.f}), {50, 100});
}

// The pivot point stays put and each edge moves by its share of the size change. For pivot x 0.25,
// the extra 20 of width splits into 5 to the left and 15 to the right.
TEST_F(HalfScaleCanvas, SetSizeResizesAboutThePivot) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot;
        float dLeft, dRight, dBottom, dTop;  // edge movement for 100 x 50 -> 120 x 40
    };
    const Case cases[] = {
        {"centre pivot", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, -10, 10, 5, -5},
        {"pivot 0,0", {.5f, .5f}, {.5f, .5f}, {0, 0}, 0, 20, 0, -10},
        {"pivot 1,1", {.5f, .5f}, {.5f, .5f}, {1, 1}, -20, 0, 10, 0},
        {"pivot 0.25,0.75", {.5f, .5f}, {.5f, .5f}, {.25f, .75f}, -5, 15, 7.5f, -2.5f},
        {"stretched anchors", {0, 0}, {1, 1}, {.5f, .5f}, -10, 10, 5, -5},
        {"anchors 0.2..0.4, pivot 0,1", {.2f, .3f}, {.4f, .6f}, {0, 1}, 0, 20, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ElementRect* r = Make({0, 0}, {100, 50});
        r->SetAnchors(c.anchorMin, c.anchorMax);
        // The rect size is the set size plus the anchor span times the parent's size, so that part
        // is subtracted first. Fully stretched anchors on the 640 x 360 canvas need (-540, -310)
        // to give 100 x 50.
        r->SetPivot(c.pivot);
        // Whatever the anchors, start from a rect size of 100 x 50.
        r->SetSize(Vector2{100, 50} - (c.anchorMax - c.anchorMin) * canvas->GetRect()->RectSize());
        // Measured only after anchors, pivot and size are set, since each of them can move the
        // edges.
        const Edges before = EdgesOf(r);
        const Vector2 pivotBefore = r->LocalPosition();
        Ext::SetSize(r, Vector2{120, 40});
        const Edges after = EdgesOf(r);
        ExpectNear(r->RectSize(), {120, 40});
        ExpectNear(r->LocalPosition(), pivotBefore);
        EXPECT_NEAR(after.left - before.left, c.dLeft, 1e-3f);
        EXPECT_NEAR(after.right - before.right, c.dRight, 1e-3f);
        EXPECT_NEAR(after.bottom - before.bottom, c.dBottom, 1e-3f);
        EXPECT_NEAR(after.top - before.top, c.dTop, 1e-3f);
    }
}

TEST_F(HalfScaleCanvas, SizeVariants) {
    ElementRect* r = Make({0, 0}, {10.125f, 20.375f});
    ExpectNear(Ext::Size(r, false), {10.125f, 20.375f}, 1e-6f);
    // The flag rounds to two decimals with halves going to even: 10.125 becomes 10.12 and 20.375
    // becomes 20.38. Both inputs are exact in binary, so they are true ties.
    ExpectNear(Ext::Size(r, true), {10.12f, 20.38f}, 1e-6f);

    Ext::SetSize(r, Platform::Rect{5, 6, 30, 40}, false);
    ExpectNear(Ext::Pos(r), {5, 6});
    ExpectNear(r->RectSize(), {30, 40});
    // With true only the size is taken from the rectangle, so the position stays at the (5, 6) set
    // by the call with false.
    Ext::SetSize(r, Platform::Rect{50, 60, 20, 10}, true);
    ExpectNear(Ext::Pos(r), {5, 6});
    ExpectNear(r->RectSize(), {20, 10});

    Ext::SetWidth(r, 8);
    Ext::SetHeight(r, 4);
    ExpectNear(r->RectSize(), {8, 4});
    Ext::MultiplySize(r, 3);
    ExpectNear(r->RectSize(), {24, 12});
    Ext::DivideSize(r, 4);
    ExpectNear(r->RectSize(), {6, 3});
}

// The longer side is brought down to the limit and the other scales with it: 50 x 400 shrinks by
// 0.25 to 12.5 x 100. Rectangles already within the limit are not enlarged.
TEST_F(HalfScaleCanvas, SetMaxSizeKeepsTheAspect) {
    struct Case {
        Vector2 size;
        Vector2 expect;
    };
    const Case cases[] = {
        {{200, 50}, {100, 25}}, {{80, 60}, {80, 60}}, {{50, 400}, {12.5f, 100}}, {{100, 100}, {100, 100}}};
    for (const auto& c : cases) {
        ElementRect* r = Make({0, 0}, c.size);
        Ext::SetMaxSize(r, 100);
        ExpectNear(r->RectSize(), c.expect);
    }
}

// Every setter here writes 0 as the third component, the default scale included, so code reading
// the depth must not expect 1.
TEST_F(HalfScaleCanvas, ScaleDepthBecomesZero) {
    ElementRect* r = Make({0, 0}, {10, 10});
    Ext::SetScale(r, Vector2{2, 3});
    EXPECT_EQ(r->Scale(), (Vector3{2, 3, 0}));
    Ext::SetScale(r, Brisolen::FloatArray{4, 5});
    EXPECT_EQ(r->Scale(), (Vector3{4, 5, 0}));
    Ext::SetDefaultScale(r);
    EXPECT_EQ(r->Scale(), (Vector3{1, 1, 0}));
    ExpectNear(Ext::Scale(r), {1, 1});
}

TEST_F(HalfScaleCanvas, RotationIsWorldRoundedHalvesToEven) {
    ElementRect* parent = Make({0, 0}, {10, 10});
    ElementRect* child = Make({0, 0}, {10, 10}, parent->Owner());
    parent->SetRotation({0, 0, 30});
    struct Case {
        float local;
        float expect;
    };
    const Case cases[] = {{60.5f, 90}, {59.5f, 90}, {0.4f, 30}, {-120, 270}, {328.5f, 358}, {329.5f, 360}};
    for (const auto& c : cases) {
        child->SetRotation({0, 0, c.local});
        EXPECT_FLOAT_EQ(Ext::Rotation(child), c.expect) << c.local;
    }
    // 359.6 rounds to 360: the rounding does not wrap.
    child->SetRotation({0, 0, 329.6f});
    EXPECT_FLOAT_EQ(Ext::Rotation(child), 360.f);

    // The angle set is a world angle, so the parent's 30 is taken off and the local angle becomes
    // 60.
    Ext::SetRotation(child, 90.f);
    EXPECT_NEAR(child->Rotation().z, 60.f, 1e-4f);
    EXPECT_FLOAT_EQ(Ext::Rotation(child), 90.f);
    child->SetRotation({10, 20, 0});
    // The array form sets the turn about z alone and clears the x and y tilt left by the line
    // before.
    Ext::SetRotation(child, Brisolen::FloatArray{45.f});
    EXPECT_EQ(child->Rotation(), (Vector3{0, 0, 15}));
    // Here x and y are kept as given, while the world z of 30 cancels against the parent's and
    // leaves 0.
    Ext::SetRotation(child, Vector3{5, 6, 30});
    EXPECT_EQ(child->Rotation(), (Vector3{5, 6, 0}));
}

TEST_F(HalfScaleCanvas, RectanglesAgainstRootAndOther) {
    ElementRect* room = Make({100, 50}, {400, 300});
    ElementRect* shelf = Make({10, 5}, {200, 20}, room->Owner());
    ElementRect* cup = Make({1, 2}, {8, 6}, shelf->Owner());

    EXPECT_EQ(Ext::Rect(cup), (Platform::Rect{1, 2, 8, 6}));
    // The offset sums the ancestors between the element and the root, leaving out both ends: shelf
    // (10, 5) plus room (100, 50). A direct child of the root, and the root itself, therefore give
    // zero.
    ExpectNear(Ext::OffsetToRoot(cup), {110, 55});
    ExpectNear(Ext::OffsetToRoot(room), {0, 0});
    ExpectNear(Ext::OffsetToRoot(canvas->GetRect()), {0, 0});
    EXPECT_EQ(Ext::RectAgainstRoot(cup), (Platform::Rect{111, 57, 8, 6}));
    // The sum stops below the named ancestor, so only the shelf's (10, 5) is added to the cup's
    // (1, 2).
    EXPECT_EQ(Ext::RectAgainstOther(cup, room), (Platform::Rect{11, 7, 8, 6}));
    EXPECT_EQ(Ext::RectAgainstOther(cup, shelf), (Platform::Rect{1, 2, 8, 6}));
    // Passing the element as its own reference adds nothing; otherwise the other element's
    // position is added, here the shelf's.
    EXPECT_EQ(Ext::RectWithOffset(cup, cup), Ext::Rect(cup));
    EXPECT_EQ(Ext::RectWithOffset(cup, shelf), (Platform::Rect{11, 7, 8, 6}));

    // World position: the canvas centre (320, 180 units = 640, 360 px) plus the chain, in pixels.
    const Platform::Rect world = Ext::RectWorldPos(cup);
    EXPECT_NEAR(world.x, 640 + 2 * 111, 1e-3f);
    EXPECT_NEAR(world.y, 360 + 2 * 57, 1e-3f);
    // Only the position is converted to pixels; the width stays in canvas units.
    EXPECT_FLOAT_EQ(world.width, 8);
}

TEST_F(HalfScaleCanvas, IntersectsAndPivotAgainstOther) {
    ElementRect* a = Make({0, 0}, {10, 10});
    ElementRect* b = Make({10, 0}, {10, 10});
    // Touching edges count as intersecting: a ends at x = 5, exactly where b begins. A gap of 0.01
    // is enough to separate them.
    EXPECT_TRUE(Ext::Intersects(a, b));
    Ext::SetX(b, 10.01f);
    EXPECT_FALSE(Ext::Intersects(a, b));
    EXPECT_TRUE(Ext::Intersects(a, b, {5, 0}));  // a placed at the offset

    struct Case {
        Vector2 pa, pb, expect;
    };
    // Each axis gives 1 when a lies beyond b and -1 otherwise, so equal coordinates give -1, never
    // 0.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {-1, -1}}, {{1, 0}, {0, 0}, {1, -1}}, {{0, 1}, {0, 0}, {-1, 1}}, {{-1, -1}, {0, 0}, {-1, -1}}};
    for (const auto& c : cases) {
        Ext::SetPos(a, c.pa);
        Ext::SetPos(b, c.pb);
        ExpectNear(Ext::PivotAgainstOther(a, b), c.expect);
    }
}

TEST_F(HalfScaleCanvas, ScreenAndRootConversions) {
    ElementRect* root = canvas->GetRect();
    // Screen pixels are halved into canvas units and then measured from the centre: (1280, 0)
    // becomes (640, 0) and, less (320, 180), gives (320, -180).
    ExpectNear(Ext::ScreenToAnchoredPos(root, {1280, 0}), {320, -180});
    ExpectNear(Ext::ScreenToAnchoredPos(root, {640, 360}), {0, 0});
    ElementRect* r = Make({0, 0}, {100, 50});
    Ext::SetFromScreenPos(r, root, {0, 720});
    ExpectNear(Ext::Pos(r), {-320, 180});

    ExpectNear(Ext::GetScaledPos(r, {10, 20}), {5, 10});
    // The scaled amount is added to the current position, not put in its place: (-320, 180) plus
    // (5, -10).
    Ext::SetScaledPos(r, {10, -20});
    ExpectNear(Ext::Pos(r), {-315, 170});
    ExpectNear(Ext::CenterRootPoint(r), {320, 180});
    // Direction 1 puts the element against the canvas edge from the inside, 320 - 50 = 270 and 180
    // - 25 = 155. Direction 0 centres that axis, and the last argument is then added.
    ExpectNear(Ext::AnchoredPosFromRoot(r, {1, 1}, {0, 0}), {270, 155});
    ExpectNear(Ext::AnchoredPosFromRoot(r, {-1, 0}, {5, 6}), {-265, 6});
}

TEST_F(HalfScaleCanvas, IsOutOfHeightUsesOnlyItsOwnY) {
    // 180 + 20 < 40 + |y + offset|: out once |y + offset| exceeds 160.
    ElementRect* parent = Make({0, 100}, {10, 10});
    // The parent's y of 100 must not count: if it did, y = 150 would already be out.
    ElementRect* r = Make({0, 0}, {10, 40}, parent->Owner());
    struct Case {
        float y, offset;
        bool out;
    };
    const Case cases[] = {{150, 0, false}, {160, 0, false},    {150, 11, true},
                          {-161, 0, true}, {-150, -10, false}, {0, 0, false}};
    for (const auto& c : cases) {
        Ext::SetY(r, c.y);
        // The offset's x of 999 has no effect on the height check. A sum of exactly 160 either way
        // is still inside, because the comparison is strict.
        EXPECT_EQ(Ext::IsOutOfHeight(r, {999, c.offset}), c.out) << c.y << " + " << c.offset;
    }
}

// Unlike the height check, this one counts the parent: 200 + 100 = 300 is out, while 200 + 70 =
// 270 is just inside.
TEST_F(HalfScaleCanvas, IsOutOfWidthAddsTheAncestorsOffsets) {
    // 320 + 50 < 100 + |x + offsets|: out once |x + offsets| exceeds 270.
    ElementRect* parent = Make({200, 0}, {10, 10});
    ElementRect* r = Make({0, 0}, {100, 10}, parent->Owner());
    struct Case {
        float parentX, x;
        bool out;
    };
    const Case cases[] = {{200, 100, true},  {0, 100, false}, {200, 70, false},
                          {-200, -71, true}, {0, 271, true},  {0, 270, false}};
    for (const auto& c : cases) {
        Ext::SetX(parent, c.parentX);
        Ext::SetX(r, c.x);
        EXPECT_EQ(Ext::IsOutOfWidth(r), c.out) << c.parentX << " + " << c.x;
    }
}

// The root's own position (40, 30) is left out of the leaf's offset, which holds only mid's (5,
// 5), and is returned as the centre point instead.
TEST(ElementRectExtensions, OutsideACanvasTheTopmostAncestorIsTheRoot) {
    TestWorld t;
    SceneObject* top = t.MakeObject("top", nullptr, {40, 30}, {10, 10});
    SceneObject* mid = t.MakeObject("mid", top, {5, 5}, {10, 10});
    ElementRect* leaf = t.MakeObject("leaf", mid, {1, 1}, {2, 2})->GetRect();
    EXPECT_EQ(Ext::RootOf(leaf), top->GetRect());
    ExpectNear(Ext::OffsetToRoot(leaf), {5, 5});
    ExpectNear(Ext::CenterRootPoint(leaf), {40, 30});
}
