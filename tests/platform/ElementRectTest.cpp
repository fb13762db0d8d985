/*
 * Checks the layout arithmetic of ElementRect: how anchors, pivot, position and size give a
 * rectangle, and how scale, rotation and parents carry it to the screen. World positions are
 * screen pixels with y pointing up, while sizes and anchored positions are in the units of the
 * parent. Most tests use the default canvas of TestWorld, whose centre is at (640, 360), so the
 * expected numbers can be worked out by hand from there. The last tests cover moving an element to
 * another parent and its order among siblings.
 */
#include "platform/ElementRect.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "support/TestWorld.h"

using namespace Platform;
using Testing::TestWorld;

namespace {

// Compares each axis on its own. Callers pass a wider eps where rotation and scale are undone and
// rounding adds up.
void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

TEST(ElementRect, RootCanvasReportsScreen) {
    TestWorld t({.screenWidth = 1920, .screenHeight = 1080});
    // A 1920x1080 screen over a 960x540 reference gives a factor of 2. The size is 1920 / 2 = 960
    // canvas units, while the position is the screen centre in pixels; that both read (960, 540)
    // is a result of the numbers chosen.
    SceneObject* canvas = t.MakeCanvas({960.f, 540.f});
    ElementRect* r = canvas->GetRect();
    EXPECT_TRUE(r->IsRootCanvas());
    ExpectNear(r->AnchoredPosition(), {960.f, 540.f});
    EXPECT_FLOAT_EQ(r->Scale().x, 2.f);
    ExpectNear(r->RectSize(), {960.f, 540.f});
    ExpectNear(r->WorldPosition(), {960.f, 540.f});
    EXPECT_EQ(r->Root(), r);
}

TEST(ElementRect, CanvasScalerModes) {
    struct Case {
        ScreenMatchMode mode;
        float match;
        Vector2 screen;
        float factor;
    };
    // The width ratio is 2560 / 1280 = 2 and the height ratio 720 / 720 = 1. Blend at 0 takes the
    // width, at 1 the height, and halfway the geometric mean, sqrt(2 * 1) = 1.414, not the average
    // 1.5. Fit takes the smaller ratio and Fill the larger.
    const Case cases[] = {
        {ScreenMatchMode::Blend, 0.f, {2560, 720}, 2.f},          {ScreenMatchMode::Blend, 1.f, {2560, 720}, 1.f},
        {ScreenMatchMode::Blend, 0.5f, {2560, 720}, 1.41421356f}, {ScreenMatchMode::Fit, 0.f, {2560, 720}, 1.f},
        {ScreenMatchMode::Fill, 0.f, {2560, 720}, 2.f},
    };
    for (const auto& c : cases) {
        CanvasScaler s;
        s.referenceResolution = {1280, 720};
        s.screenMatchMode = c.mode;
        s.match = c.match;
        EXPECT_NEAR(s.Factor(c.screen), c.factor, 1e-4f) << static_cast<int>(c.mode) << " m=" << c.match;
    }
}

// Geometry cases under a 1280x720 root canvas at scale 1 (world = screen pixels, centre 640,360).
TEST(ElementRect, GeometryTable) {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas();
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, pos, size;
        Vector2 expectSize, expectWorld;
    };
    // Size is added to the span between the anchors, so it may be negative. For "stretched x,
    // pivot left" the anchors span 1280, the width is 1280 - 100 = 1180, and the left pivot lies
    // at 0 + 5 = 5. With both anchors at the top right, the pivot lies at 1280 - 10 = 1270 and 720
    // - 10 = 710.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {100, 50}, {650, 380}},
        {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {1240, 700}, {640, 360}},
        {"stretched x, pivot left", {0, .5f}, {1, .5f}, {0, .5f}, {5, 0}, {-100, 30}, {1180, 30}, {5, 360}},
        {"bottom-left anchor", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50}, {50, 50}, {10, 10}},
        {"top-right anchor, pivot 1,1", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {50, 50}, {1270, 710}},
    };
    for (const auto& c : cases) {
        SceneObject* o = t.World().CreateObject(c.name, canvas);
        ElementRect* r = o->GetRect();
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetAnchoredPosition(c.pos);
        r->SetSize(c.size);
        SCOPED_TRACE(c.name);
        ExpectNear(r->RectSize(), c.expectSize);
        ExpectNear(r->WorldPosition(), c.expectWorld);
    }
}

TEST(ElementRect, OffsetsMoveEdges) {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas();
    ElementRect* r = t.MakeObject("a", canvas, {0, 0}, {100, 50})->GetRect();
    ExpectNear(r->CornerMin(), {-50, -25});
    ExpectNear(r->CornerMax(), {50, 25});
    // Only the left edge moves: the width grows from 100 to 110, and the central pivot shifts by
    // half of that, to -5.
    r->SetCornerMin({-60, -25});  // left edge 10 further left
    ExpectNear(r->Size(), {110, 50});
    ExpectNear(r->AnchoredPosition(), {-5, 0});
    // The right edge goes from 50 to 70, so the width is 130 and the left edge must still be at
    // -60.
    r->SetCornerMax({70, 25});
    ExpectNear(r->Size(), {130, 50});
    ExpectNear(r->CornerMin(), {-60, -25});
    ExpectNear(r->CornerMax(), {70, 25});
}

TEST(ElementRect, NestedScaleAndRotation) {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas();
    // The parent's pivot is at (740, 360) on screen, which is the point the child's offset is
    // added to.
    SceneObject* parent = t.MakeObject("parent", canvas, {100, 0}, {200, 200});
    parent->GetRect()->SetScale({2, 2, 1});
    parent->GetRect()->SetRotation({0, 0, 90});
    SceneObject* child = t.MakeObject("child", parent, {10, 0}, {20, 20});
    // (10, 0) scaled by 2 and rotated 90 degrees counter-clockwise is (0, 20).
    ExpectNear(child->GetRect()->WorldPosition(), {740, 380});
    EXPECT_NEAR(child->GetRect()->WorldRotationZ(), 90.f, 1e-4f);
    ExpectNear(child->GetRect()->WorldScale(), {2, 2});
    // Screen to local: the child's pivot maps to (0, 0); 20 screen px up is 10 local units along +x.
    ExpectNear(child->GetRect()->ScreenPointToLocalPoint({740, 380}), {0, 0});
    ExpectNear(child->GetRect()->ScreenPointToLocalPoint({740, 400}), {10, 0}, 1e-2f);
    child->GetRect()->SetRotation({0, 0, 300});
    EXPECT_NEAR(child->GetRect()->WorldRotationZ(), 30.f, 1e-3f);  // 390 reported in [0, 360)
}

TEST(ElementRect, SetParentKeepsWorldOrLocal) {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas();
    SceneObject* a = t.MakeObject("a", canvas, {-200, 0});
    SceneObject* b = t.MakeObject("b", canvas, {200, 100});
    // Half size and a 45 degree turn mean that keeping the item's look under b needs a local scale
    // of 2 and a local rotation of -45.
    b->GetRect()->SetScale({0.5f, 0.5f, 1});
    b->GetRect()->SetRotation({0, 0, 45});
    SceneObject* item = t.MakeObject("item", a, {10, 10});
    const Vector2 world = item->GetRect()->WorldPosition();

    // With true the item stays where it is on screen and its local values are recomputed.
    item->GetRect()->SetParent(b->GetRect(), true);
    EXPECT_EQ(item->Parent(), b);
    ExpectNear(item->GetRect()->WorldPosition(), world, 1e-2f);
    EXPECT_NEAR(item->GetRect()->WorldRotationZ(), 0.f, 1e-3f);
    ExpectNear(item->GetRect()->WorldScale(), {1, 1});
    EXPECT_EQ(item->GetRect()->GetSiblingIndex(), 0);

    item->GetRect()->SetParent(a->GetRect(), false);
    const Vector2 local = item->GetRect()->AnchoredPosition();
    // With false the local values are kept, so the item moves on screen along with its new parent.
    item->GetRect()->SetParent(b->GetRect(), false);
    ExpectNear(item->GetRect()->AnchoredPosition(), local);
}

TEST(ElementRect, SiblingOrder) {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas();
    SceneObject* a = t.MakeObject("a", canvas);
    SceneObject* b = t.MakeObject("b", canvas);
    SceneObject* c = t.MakeObject("c", canvas);
    // The order goes from a, b, c to c, a, b, and the next move makes it c, b, a, which leaves b
    // at index 1.
    c->GetRect()->SetAsFirstSibling();
    EXPECT_EQ(canvas->Child(0), c);
    a->GetRect()->SetAsLastSibling();
    EXPECT_EQ(canvas->Child(2), a);
    EXPECT_EQ(b->GetRect()->GetSiblingIndex(), 1);
    EXPECT_EQ(canvas->Find("b"), b);
    EXPECT_EQ(b->Path(), "/Canvas/b");
}
