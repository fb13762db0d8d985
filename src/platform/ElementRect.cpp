/*
 * Works out where a UI element lies: its size from the parent's size and the anchors, its position
 * from pivots and anchors, and its world matrix by recursion up the parents. Size and matrix are
 * cached per element against one global version number, so any code that changes a stored field
 * must bump it or stale results are returned. Root canvases take size, position and scale from the
 * screen instead of their fields. Setters of world values convert back to local fields.
 */
#include "platform/ElementRect.h"

#include <cmath>

#include "platform/Canvas.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace Platform {

namespace {
// One counter for all elements: moving a parent makes its descendants' caches stale without a walk
// down the tree. The caches start at ~0, which cannot match the early values, so the first read
// computes.
unsigned long long g_geometryVersion = 1;

float Wrap360(float deg) {
    float r = std::fmod(deg, 360.f);
    // fmod keeps the sign, so -90 stays -90 and becomes 270 here. A tiny negative angle can round
    // to exactly 360 after the addition; the next line turns that into 0.
    if (r < 0.f) r += 360.f;
    if (r >= 360.f) r -= 360.f;
    return r;
}

Vector2 ScreenSize() {
    World* w = World::Current();
    // With no current world, layout still gets a usable size of 1280 by 720.
    return w ? Vector2{static_cast<float>(w->ScreenWidth()), static_cast<float>(w->ScreenHeight())}
             : Vector2{1280.f, 720.f};
}
}  // namespace

unsigned long long GeometryVersion() { return g_geometryVersion; }
void BumpGeometryVersion() { ++g_geometryVersion; }

void ElementRect::OnAttached() {
    if (SceneObject* o = Owner()) {
        // Stores only what it finds, so a pointer set earlier is not replaced by null.
        if (auto* c = o->GetComponent<Canvas>()) m_canvas = c;
        if (auto* s = o->GetComponent<CanvasScaler>()) m_scaler = s;
    }
}

void ElementRect::VisitFields(FieldVisitor& v) {
    v("anchorMin", m_anchorMin, "lower-left anchor, fractions of the parent's size");
    v("anchorMax", m_anchorMax, "upper-right anchor, fractions of the parent's size");
    v("pivot", m_pivot, "the point that the position places, fractions of the own size");
    v("anchoredPosition", m_anchoredPosition, "place of the pivot relative to the anchors, canvas units");
    v("size", m_size, "size in canvas units, added to the anchors' span");
    v("scale", m_scale, "scale per axis");
    v("rotation", m_rotation, "degrees; z is drawn");
    // A visitor may write the fields through the references, bypassing the setters, so the version
    // is bumped even after a visit that only read.
    BumpGeometryVersion();
}

// A canvas below another object is not a root: it is laid out like an ordinary element.
bool ElementRect::IsRootCanvas() const { return m_canvas && Owner() && !Owner()->Parent(); }

float ElementRect::CanvasFactor() const { return m_scaler ? m_scaler->Factor(ScreenSize()) : 1.f; }

Vector2 ElementRect::AnchoredPosition() const {
    if (IsRootCanvas()) return ScreenSize() * 0.5f;
    return m_anchoredPosition;
}

Vector3 ElementRect::Scale() const {
    if (IsRootCanvas()) {
        const float f = CanvasFactor();
        return {f, f, 1.f};
    }
    return m_scale;
}

void ElementRect::SetAnchorMin(Vector2 v) {
    m_anchorMin = v;
    BumpGeometryVersion();
}
void ElementRect::SetAnchorMax(Vector2 v) {
    m_anchorMax = v;
    BumpGeometryVersion();
}
void ElementRect::SetAnchors(Vector2 mn, Vector2 mx) {
    m_anchorMin = mn;
    m_anchorMax = mx;
    BumpGeometryVersion();
}
void ElementRect::SetPivot(Vector2 v) {
    m_pivot = v;
    BumpGeometryVersion();
}
void ElementRect::SetAnchoredPosition(Vector2 v) {
    m_anchoredPosition = v;
    BumpGeometryVersion();
}
void ElementRect::SetSize(Vector2 v) {
    m_size = v;
    BumpGeometryVersion();
}
void ElementRect::SetScale(Vector3 v) {
    m_scale = v;
    BumpGeometryVersion();
}
void ElementRect::SetRotation(Vector3 v) {
    m_rotation = v;
    BumpGeometryVersion();
}

// Moves the lower-left corner and leaves the upper-right in place. With pivot 0.5, position 0 and
// size 100, moving the corner from -50 to -30 gives d = 20, size 80 and position 10, so the far
// corner stays at 50. d has to be taken first, as CornerMin reads both fields.
void ElementRect::SetCornerMin(Vector2 v) {
    const Vector2 d = v - CornerMin();
    m_size -= d;
    m_anchoredPosition += d * (Vector2{1, 1} - m_pivot);
    BumpGeometryVersion();
}

void ElementRect::SetCornerMax(Vector2 v) {
    const Vector2 d = v - CornerMax();
    m_size += d;
    // Weighted by the pivot itself, since here the lower-left corner, position - size * pivot,
    // must not move.
    m_anchoredPosition += d * m_pivot;
    BumpGeometryVersion();
}

ElementRect* ElementRect::ParentRect() const {
    SceneObject* o = Owner();
    return o && o->Parent() ? o->Parent()->GetRect() : nullptr;
}

Vector2 ElementRect::ParentSize() const {
    if (ElementRect* p = ParentRect()) return p->RectSize();
    return ScreenSize();
}

Vector2 ElementRect::ParentPivot() const {
    if (ElementRect* p = ParentRect()) return p->Pivot();
    return {0.f, 0.f};  // outside any element: the screen, origin bottom-left
}

Vector2 ElementRect::RectSize() const {
    const auto version = g_geometryVersion;
    if (m_sizeVersion == version) return m_sizeCache;
    Vector2 s;
    // The scale puts the factor back: a 1920 by 1080 screen with factor 1.5 has a rect of 1280 by
    // 720 units.
    if (IsRootCanvas()) s = ScreenSize() / CanvasFactor();
    else s = m_size + (m_anchorMax - m_anchorMin) * ParentSize();
    m_sizeCache = s;
    m_sizeVersion = version;
    return s;
}

Rect ElementRect::LocalRect() const {
    const Vector2 s = RectSize();
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

Vector2 ElementRect::LocalPosition() const {
    if (IsRootCanvas()) return AnchoredPosition();
    const Vector2 anchorRef = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    // The parent's local origin is its pivot, so anchors are measured from there. In a parent 800
    // wide with pivot 0.5, anchors at 0 and position 10 give (0 - 0.5) * 800 + 10 = -390.
    return (anchorRef - ParentPivot()) * ParentSize() + m_anchoredPosition;
}

Affine2D ElementRect::LocalMatrix() const {
    const Vector3 s = Scale();
    // A root canvas is never turned, even if a rotation is stored; the world rotation sums skip it
    // for the same reason.
    return Affine2D::TRS(LocalPosition(), IsRootCanvas() ? 0.f : m_rotation.z, {s.x, s.y});
}

// The reference points into the cache and a later call can overwrite it after a bump; copy the
// matrix if it must outlast a change.
const Affine2D& ElementRect::WorldMatrix() const {
    const auto version = g_geometryVersion;
    if (m_worldVersion == version) return m_worldCache;
    Affine2D local = LocalMatrix();
    if (ElementRect* p = ParentRect()) m_worldCache = p->WorldMatrix() * local;
    else m_worldCache = local;
    m_worldVersion = version;
    return m_worldCache;
}

Vector2 ElementRect::WorldPosition() const {
    const Affine2D& w = WorldMatrix();
    return {w.tx, w.ty};
}

void ElementRect::SetWorldPosition(Vector2 p) {
    Vector2 local = p;
    if (ElementRect* parent = ParentRect()) local = parent->WorldMatrix().Inverse().Apply(p);
    // The share of the local position that comes from the anchors. If LocalPosition is -390 and
    // the stored position 10, the offset is -400, so a wanted local position of -300 is stored as
    // 100.
    const Vector2 offset = LocalPosition() - m_anchoredPosition;
    m_anchoredPosition = local - offset;
    BumpGeometryVersion();
}

float ElementRect::WorldRotationZ() const {
    float sum = 0.f;
    for (const ElementRect* r = this; r; r = r->ParentRect())
        if (!r->IsRootCanvas()) sum += r->m_rotation.z;
    return Wrap360(sum);
}

void ElementRect::SetWorldRotationZ(float deg) {
    float parentSum = 0.f;
    for (const ElementRect* r = ParentRect(); r; r = r->ParentRect())
        if (!r->IsRootCanvas()) parentSum += r->m_rotation.z;
    // Stored unwrapped: 10 degrees under a parent at 350 gives -340, which WorldRotationZ reads
    // back as 10.
    m_rotation.z = deg - parentSum;
    BumpGeometryVersion();
}

void ElementRect::SetWorldRotation(Vector3 v) {
    m_rotation.x = v.x;
    m_rotation.y = v.y;
    // This call also bumps the version for x and y.
    SetWorldRotationZ(v.z);
}

Vector2 ElementRect::WorldScale() const {
    Vector2 s{1.f, 1.f};
    for (const ElementRect* r = this; r; r = r->ParentRect()) {
        // Scale() rather than m_scale, so that a root canvas contributes its scaler's factor.
        const Vector3 l = r->Scale();
        s = s * Vector2{l.x, l.y};
    }
    return s;
}

void ElementRect::SetParent(ElementRect* parent, bool keepWorldPlacement) {
    SceneObject* o = Owner();
    assert(o && "element rect without an object");
    if (!keepWorldPlacement) {
        o->AttachTo(parent ? parent->Owner() : nullptr);
        return;
    }
    // Read before the move, because afterwards the same calls would answer for the new parent.
    const Vector2 worldPos = WorldPosition();
    const float worldRot = WorldRotationZ();
    const Vector2 worldScale = WorldScale();
    o->AttachTo(parent ? parent->Owner() : nullptr);
    Vector2 parentScale{1.f, 1.f};
    if (ElementRect* p = ParentRect()) parentScale = p->WorldScale();
    // World scale 2 under a parent at 0.5 is stored as 4. Under a parent scaled to 0 no local
    // value can restore it, so the world value is stored and the division avoided.
    m_scale.x = parentScale.x != 0.f ? worldScale.x / parentScale.x : worldScale.x;
    m_scale.y = parentScale.y != 0.f ? worldScale.y / parentScale.y : worldScale.y;
    BumpGeometryVersion();
    SetWorldRotationZ(worldRot);
    SetWorldPosition(worldPos);
}

// Sibling order belongs to the scene object, so these four calls need an element attached to one.
void ElementRect::SetAsFirstSibling() { Owner()->SetSiblingIndex(0); }
// An index far above any realistic child count; it relies on SetSiblingIndex to take that as the
// last place.
void ElementRect::SetAsLastSibling() { Owner()->SetSiblingIndex(1 << 30); }
int ElementRect::GetSiblingIndex() const { return Owner()->SiblingIndex(); }
void ElementRect::SetSiblingIndex(int i) { Owner()->SetSiblingIndex(i); }

Vector2 ElementRect::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    return WorldMatrix().Inverse().Apply(screenPoint);
}

bool ElementRect::ContainsScreenPoint(Vector2 screenPoint) const {
    return LocalRect().Contains(ScreenPointToLocalPoint(screenPoint));
}

void ElementRect::WorldCorners(Vector2 out[4]) const {
    const Rect r = LocalRect();
    const Affine2D& w = WorldMatrix();
    out[0] = w.Apply({r.x, r.y});
    out[1] = w.Apply({r.x, r.yMax()});
    out[2] = w.Apply({r.xMax(), r.yMax()});
    out[3] = w.Apply({r.xMax(), r.y});
}

// With no root canvas in the chain the topmost element is returned, so the result is never null;
// check IsRootCanvas where it matters.
ElementRect* ElementRect::Root() const {
    const ElementRect* last = this;
    for (const ElementRect* r = this; r; r = r->ParentRect()) {
        if (r->IsRootCanvas()) return const_cast<ElementRect*>(r);
        last = r;
    }
    return const_cast<ElementRect*>(last);
}

}  // namespace Platform
