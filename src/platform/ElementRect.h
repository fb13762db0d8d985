#pragma once
// The rectangle of a UI element: anchors, pivot, size and placement in its parent.
//
// With P the parent's rect size:
//   rect size S = size + (anchorMax - anchorMin) * P
//   local position L = (lerp(anchorMin, anchorMax, pivot) - parentPivot) * P + anchoredPosition
//   world W = W(parent) * Translate(L) * RotateZ(rotation.z) * Scale(scale)
// The element's own rectangle is [-pivot * S, (1 - pivot) * S]. World space is screen pixels
// (origin bottom-left, y up): a root canvas reports the screen centre as its anchored position,
// (f, f, 1) as its scale and screen size / f as its rect size, f being its scaler's factor.
#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

class Canvas;
class CanvasScaler;

class ElementRect final : public Component {
    BRISOLEN_COMPONENT(ElementRect)
public:
    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 AnchoredPosition() const;
    Vector2 Size() const { return m_size; }
    Vector3 Scale() const;
    Vector3 Rotation() const { return m_rotation; }

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSize(Vector2 v);
    void SetScale(Vector3 v);
    void SetRotation(Vector3 v);

    // Rect size S (before scale).
    Vector2 RectSize() const;
    // The element's own rectangle in its local space.
    Rect LocalRect() const;
    Vector2 CornerMin() const { return m_anchoredPosition - m_size * m_pivot; }
    Vector2 CornerMax() const { return m_anchoredPosition + m_size * (Vector2{1, 1} - m_pivot); }
    void SetCornerMin(Vector2 v);
    void SetCornerMax(Vector2 v);

    Vector2 LocalPosition() const;
    Affine2D LocalMatrix() const;
    const Affine2D& WorldMatrix() const;
    Vector2 WorldPosition() const;
    void SetWorldPosition(Vector2 p);
    // Sum of z rotations along the chain, in [0, 360).
    float WorldRotationZ() const;
    void SetWorldRotationZ(float deg);
    // World rotation (x and y are local, z as WorldRotationZ).
    void SetWorldRotation(Vector3 v);
    // Product of the scales along the chain, per axis.
    Vector2 WorldScale() const;

    ElementRect* ParentRect() const;
    // keepWorldPlacement: world position, rotation and world scale stay, local values are
    // recomputed (anchors, pivot, size unchanged); otherwise the local values stay.
    void SetParent(ElementRect* parent, bool keepWorldPlacement = true);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);

    // The inverse of the world transform applied to a screen point: a point in the element's
    // local space (origin at its pivot).
    Vector2 ScreenPointToLocalPoint(Vector2 screenPoint) const;
    // Whether the screen point falls inside the element's rectangle (rotation aware).
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(Vector2 out[4]) const;

    // The nearest ancestor-or-self that carries a root canvas (none outside a canvas).
    ElementRect* Root() const;
    bool IsRootCanvas() const;
    Canvas* GetCanvas() const { return m_canvas; }

    void VisitFields(FieldVisitor& v) override;
    void OnAttached() override;

private:
    friend class Canvas;
    friend class CanvasScaler;
    float CanvasFactor() const;
    Vector2 ParentSize() const;
    Vector2 ParentPivot() const;
    void SetLocalFromWorld(const Affine2D& parentWorld, Vector2 worldPos, float worldRot, Vector2 worldScale);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition{0.f, 0.f};
    Vector2 m_size{100.f, 100.f};
    Vector3 m_scale{1.f, 1.f, 1.f};
    Vector3 m_rotation{0.f, 0.f, 0.f};  // degrees; z is drawn

    Canvas* m_canvas = nullptr;        // a Canvas on the same object
    CanvasScaler* m_scaler = nullptr;  // a CanvasScaler on the same object

    mutable Affine2D m_worldCache;
    mutable unsigned long long m_worldVersion = ~0ull;
    mutable Vector2 m_sizeCache;
    mutable unsigned long long m_sizeVersion = ~0ull;
};

// Bumped by every change that can move, resize, show or hide anything; caches compare it.
unsigned long long GeometryVersion();
void BumpGeometryVersion();

}  // namespace Platform
