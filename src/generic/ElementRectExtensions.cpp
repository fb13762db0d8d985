#include "generic/ElementRectExtensions.h"

#include <cassert>
#include <cmath>

#include "generic/FloatExt.h"
#include "generic/MathExtensions.h"
#include "generic/RectExt.h"
#include "platform/Input.h"

namespace Brisolen {

using Platform::ElementRect;
using Platform::Vector2;
using Platform::Vector3;

namespace {

Vector2 RootScale(const ElementRect* rt) {
    const Vector3 s = ElementRectExtensions::RootOf(rt)->Scale();
    return {s.x, s.y};
}

// Sum of the ancestors' anchored positions from rt's parent up to, not including, stop (or
// the root, whichever comes first).
Vector2 OffsetUpTo(const ElementRect* rt, const ElementRect* stop) {
    const ElementRect* root = ElementRectExtensions::RootOf(rt);
    Vector2 sum;
    // Plain addition of positions: the scale and rotation of the parents play no part. A null stop
    // matches no parent, so the walk then ends at the root.
    for (const ElementRect* p = rt->ParentRect(); p && p != stop && p != root; p = p->ParentRect())
        sum += p->AnchoredPosition();
    return sum;
}

// x and y take the position as it is, with no half size subtracted.
Platform::Rect CentreRect(Vector2 pos, Vector2 size) { return {pos.x, pos.y, size.x, size.y}; }

}  // namespace

const ElementRect* ElementRectExtensions::RootOf(const ElementRect* rt) {
    // Without a root of its own the element's topmost parent stands in, or the element itself when
    // it has no parent, so the result is not null.
    if (const ElementRect* root = rt->Root()) return root;
    const ElementRect* top = rt;
    while (const ElementRect* p = top->ParentRect()) top = p;
    return top;
}

// Position.

Vector2 ElementRectExtensions::Pos(const ElementRect* rt) { return rt->AnchoredPosition(); }
float ElementRectExtensions::X(const ElementRect* rt) { return rt->AnchoredPosition().x; }
float ElementRectExtensions::Y(const ElementRect* rt) { return rt->AnchoredPosition().y; }
void ElementRectExtensions::SetPos(ElementRect* rt, Vector2 v) { rt->SetAnchoredPosition(v); }

void ElementRectExtensions::SetPos(ElementRect* rt, const FloatArray& a) {
    // The check vanishes when NDEBUG is defined, so callers must supply both floats themselves.
    assert(a.size() >= 2 && "SetPos needs two floats");
    rt->SetAnchoredPosition({a[0], a[1]});
}

void ElementRectExtensions::SetX(ElementRect* rt, float x) { rt->SetAnchoredPosition({x, Y(rt)}); }
void ElementRectExtensions::SetY(ElementRect* rt, float y) { rt->SetAnchoredPosition({X(rt), y}); }
void ElementRectExtensions::AddPos(ElementRect* rt, Vector2 offset) { rt->SetAnchoredPosition(Pos(rt) + offset); }
void ElementRectExtensions::AddPosX(ElementRect* rt, float delta) { AddPos(rt, {delta, 0.f}); }
void ElementRectExtensions::AddPosY(ElementRect* rt, float delta) { AddPos(rt, {0.f, delta}); }

void ElementRectExtensions::Clamp(ElementRect* rt, Vector2 min, Vector2 max) {
    rt->SetAnchoredPosition(Vector2Ext::ClampVec2(Pos(rt), min, max));
}

// Size.

float ElementRectExtensions::Width(const ElementRect* rt) { return rt->RectSize().x; }
float ElementRectExtensions::Height(const ElementRect* rt) { return rt->RectSize().y; }
float ElementRectExtensions::HalfWidth(const ElementRect* rt) { return Width(rt) * 0.5f; }
float ElementRectExtensions::HalfHeight(const ElementRect* rt) { return Height(rt) * 0.5f; }

Vector2 ElementRectExtensions::Size(const ElementRect* rt, bool shouldRound) {
    const Vector2 s = rt->RectSize();
    return shouldRound ? Vector2{MathExtensions::Round(s.x), MathExtensions::Round(s.y)} : s;
}

void ElementRectExtensions::SetSize(ElementRect* rt, Vector2 newSize) {
    const Vector2 delta = newSize - rt->RectSize();
    const Vector2 pivot = rt->Pivot();
    // The growth is split by the pivot so that the pivot point stays put. Going from width 100 to
    // 140 with pivot x 0.25 moves the minimum corner by -10 and the maximum by +30. Both corners
    // are worked out before either is written, so the first write cannot affect the second value.
    const Vector2 cornerMin = rt->CornerMin() - delta * pivot;
    const Vector2 cornerMax = rt->CornerMax() + delta * (Vector2{1.f, 1.f} - pivot);
    rt->SetCornerMin(cornerMin);
    rt->SetCornerMax(cornerMax);
}

void ElementRectExtensions::SetSize(ElementRect* rt, const Platform::Rect& rect, bool ignorePos) {
    if (!ignorePos) rt->SetAnchoredPosition({rect.x, rect.y});
    SetSize(rt, Vector2{rect.width, rect.height});
}

void ElementRectExtensions::SetWidth(ElementRect* rt, float width) { SetSize(rt, Vector2{width, Height(rt)}); }
void ElementRectExtensions::SetHeight(ElementRect* rt, float height) { SetSize(rt, Vector2{Width(rt), height}); }
void ElementRectExtensions::MultiplySize(ElementRect* rt, float factor) { SetSize(rt, rt->RectSize() * factor); }
void ElementRectExtensions::DivideSize(ElementRect* rt, float divider) { SetSize(rt, rt->RectSize() / divider); }

void ElementRectExtensions::SetMaxSize(ElementRect* rt, float maxSize) {
    const Vector2 s = rt->RectSize();
    const float larger = s.x > s.y ? s.x : s.y;
    // Only shrinks, and keeps the proportions: 200 by 100 with maxSize 50 is scaled by 0.25 to 50
    // by 25. For a maxSize of zero or more, larger is above zero here, so the division holds.
    if (larger > maxSize) SetSize(rt, s * (maxSize / larger));
}

Vector2 ElementRectExtensions::AnchorFromSize(const ElementRect* rt, Vector2 anchor) { return anchor * rt->RectSize(); }

// Scale and rotation.

Vector2 ElementRectExtensions::Scale(const ElementRect* rt) {
    const Vector3 s = rt->Scale();
    return {s.x, s.y};
}

void ElementRectExtensions::SetScale(ElementRect* rt, Vector2 scale) { rt->SetScale({scale.x, scale.y, 0.f}); }

void ElementRectExtensions::SetScale(ElementRect* rt, const FloatArray& a) {
    assert(a.size() >= 2 && "SetScale needs two floats");
    SetScale(rt, Vector2{a[0], a[1]});
}

void ElementRectExtensions::SetDefaultScale(ElementRect* rt) { SetScale(rt, Vector2{1.f, 1.f}); }

// Rounded to a whole number with halves to even under the default rounding mode, so 44.5 reads as
// 44 and a fractional angle does not survive a set and get.
float ElementRectExtensions::Rotation(const ElementRect* rt) { return std::nearbyint(rt->WorldRotationZ()); }

void ElementRectExtensions::SetRotation(ElementRect* rt, float angle) { rt->SetWorldRotation({0.f, 0.f, angle}); }
void ElementRectExtensions::SetRotation(ElementRect* rt, Vector3 v) { rt->SetWorldRotation(v); }

void ElementRectExtensions::SetRotation(ElementRect* rt, const FloatArray& a) {
    assert(!a.empty() && "SetRotation needs one float");
    SetRotation(rt, a[0]);
}

// Rectangles and overlap.

Platform::Rect ElementRectExtensions::Rect(const ElementRect* rt) { return CentreRect(Pos(rt), rt->RectSize()); }
Platform::Rect ElementRectExtensions::RectWorldPos(const ElementRect* rt) {
    return CentreRect(rt->WorldPosition(), rt->RectSize());
}
Platform::Rect ElementRectExtensions::RectOnScreen(const ElementRect* rt) {
    return CentreRect(rt->WorldPosition(), rt->RectSize() * rt->WorldScale());
}
Vector2 ElementRectExtensions::OffsetToRoot(const ElementRect* rt) { return OffsetUpTo(rt, nullptr); }

Platform::Rect ElementRectExtensions::RectAgainstRoot(const ElementRect* rt) {
    // An element at (10,5) under a parent at (100,0) and a grandparent at (0,50), both below the
    // root, is placed at (110,55).
    return CentreRect(Pos(rt) + OffsetToRoot(rt), rt->RectSize());
}

Platform::Rect ElementRectExtensions::RectAgainstOther(const ElementRect* rt, const ElementRect* other) {
    // When other is not among the parents the walk runs on to the root, and the result equals
    // RectAgainstRoot.
    return CentreRect(Pos(rt) + OffsetUpTo(rt, other), rt->RectSize());
}

Platform::Rect ElementRectExtensions::RectWithOffset(const ElementRect* rt, const ElementRect* offset) {
    // With one owner the two positions are the same, and adding them would count it twice.
    if (rt->Owner() == offset->Owner()) return Rect(rt);
    return CentreRect(Pos(offset) + Pos(rt), rt->RectSize());
}

bool ElementRectExtensions::Intersects(const ElementRect* rt1, const ElementRect* rt2) {
    // Anchored positions are compared as they stand, so both elements should share a reference
    // point; use the rectangles against the root otherwise.
    return RectExt::Intersects(Rect(rt1), Rect(rt2));
}

bool ElementRectExtensions::Intersects(const ElementRect* rt1, const ElementRect* rt2, Vector2 offset) {
    // The offset replaces the first element's position and is not added to it.
    return RectExt::Intersects(CentreRect(offset, rt1->RectSize()), Rect(rt2));
}

Vector2 ElementRectExtensions::PivotAgainstOther(const ElementRect* rt, const ElementRect* other) {
    const Vector2 a = Pos(rt), b = Pos(other);
    // Equal coordinates fall on the -1 side.
    return {a.x > b.x ? 1.f : -1.f, a.y > b.y ? 1.f : -1.f};
}

// Screen and root conversions.

Vector2 ElementRectExtensions::ScreenToAnchoredPos(const ElementRect* canvasRt, Vector2 screenPos) {
    const Vector2 v = Platform::Camera::ScreenToViewport(screenPos);
    const Vector2 size = canvasRt->RectSize();
    // Moves the origin from the viewport's corner to the canvas centre: on an 800 by 600 canvas,
    // viewport (0.75, 0.5) becomes (200, 0).
    return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f};
}

void ElementRectExtensions::SetFromScreenPos(ElementRect* rt, const ElementRect* canvasRt, Vector2 screenPos) {
    rt->SetAnchoredPosition(ScreenToAnchoredPos(canvasRt, screenPos));
}

Vector2 ElementRectExtensions::GetScaledPos(const ElementRect* rt, Vector2 v) { return v / RootScale(rt); }
void ElementRectExtensions::SetScaledPos(ElementRect* rt, Vector2 delta) { AddPos(rt, GetScaledPos(rt, delta)); }
Vector2 ElementRectExtensions::CenterRootPoint(const ElementRect* rt) {
    return RootOf(rt)->AnchoredPosition() / RootScale(rt);
}

Vector2 ElementRectExtensions::AnchoredPosFromRoot(const ElementRect* rt, Vector2 m, Vector2 o) {
    const Vector2 c = CenterRootPoint(rt);
    const Vector2 s = rt->RectSize();
    // m picks the side and o shifts the result. With c.x 400, width 100 and o.x 0, m.x = 1 gives
    // 350, just inside the edge, -1 gives -350 and 0 gives the centre.
    return {o.x + m.x * c.x - m.x * s.x * 0.5f, o.y + m.y * c.y - m.y * s.y * 0.5f};
}

bool ElementRectExtensions::IsOutOfHeight(const ElementRect* rt, Vector2 offsetPos) {
    const float h = Height(rt);
    // Amounts to asking whether the far edge lies beyond the centre distance. With distance 300
    // and height 100, y = 260 is out (350 < 360) and y = 250, exactly touching, is not. The offset
    // lets a move be tested before it is made.
    return CenterRootPoint(rt).y + h * 0.5f < h + std::abs(Y(rt) + offsetPos.y);
}

bool ElementRectExtensions::IsOutOfWidth(const ElementRect* rt) {
    const float w = Width(rt);
    // The same comparison along x, but with the parents' offsets included, whereas the height test
    // takes only the element's own y and the caller's offset.
    return CenterRootPoint(rt).x + w * 0.5f < w + std::abs(X(rt) + OffsetToRoot(rt).x);
}

}  // namespace Brisolen
