#pragma once
// Element-rect geometry in canvas units. "Position" is the anchored position (the pivot's
// place relative to its anchors); "size" is the rect size before scale. Centre rectangles hold
// an anchored position (or a sum of them) as x, y and the rect size as width, height.
//
// The root is the screen canvas: its anchored position is the screen centre in pixels and its
// scale the ratio of pixels to canvas units, so pixels / root scale = canvas units, and root
// position / root scale (the centre root point) is half the canvas size. An element outside
// any canvas uses its topmost ancestor as the root.
#include <vector>

#include "generic/FloatArray.h"
#include "platform/ElementRect.h"
#include "platform/Math.h"

namespace Brisolen {

class ElementRectExtensions {
public:
    using ElementRect = Platform::ElementRect;
    using Vector2 = Platform::Vector2;
    using Vector3 = Platform::Vector3;

    // Position.
    static Vector2 Pos(const ElementRect* rt);
    static float X(const ElementRect* rt);
    static float Y(const ElementRect* rt);
    static void SetPos(ElementRect* rt, Vector2 v);
    // (a[0], a[1]).
    static void SetPos(ElementRect* rt, const FloatArray& a);
    static void SetX(ElementRect* rt, float x);
    static void SetY(ElementRect* rt, float y);
    static void AddPos(ElementRect* rt, Vector2 offset);
    static void AddPosX(ElementRect* rt, float delta);
    static void AddPosY(ElementRect* rt, float delta);
    // Per axis: below min becomes min, else above max becomes max.
    static void Clamp(ElementRect* rt, Vector2 min, Vector2 max);

    // Size.
    static float Width(const ElementRect* rt);
    static float Height(const ElementRect* rt);
    static float HalfWidth(const ElementRect* rt);
    static float HalfHeight(const ElementRect* rt);
    // shouldRound: each component to two decimals (MathExtensions::Round).
    static Vector2 Size(const ElementRect* rt, bool shouldRound = false);
    // Resizes about the pivot: the pivot stays where it is and the rect size becomes newSize
    // whatever the anchors (the corner offsets move by the difference, split by the pivot).
    static void SetSize(ElementRect* rt, Vector2 newSize);
    // Unless ignorePos, position := (rect x, rect y); then SetSize(rect width, rect height).
    static void SetSize(ElementRect* rt, const Platform::Rect& rect, bool ignorePos);
    static void SetWidth(ElementRect* rt, float width);
    static void SetHeight(ElementRect* rt, float height);
    static void MultiplySize(ElementRect* rt, float factor);
    static void DivideSize(ElementRect* rt, float divider);
    // When the larger side exceeds maxSize, scales the size down to it keeping the aspect.
    static void SetMaxSize(ElementRect* rt, float maxSize);
    // (anchor.x * width, anchor.y * height).
    static Vector2 AnchorFromSize(const ElementRect* rt, Vector2 anchor);

    // Scale and rotation.
    static Vector2 Scale(const ElementRect* rt);
    // Local scale := (x, y, 0): the depth scale becomes 0, not 1.
    static void SetScale(ElementRect* rt, Vector2 scale);
    static void SetScale(ElementRect* rt, const FloatArray& a);
    // SetScale(1, 1).
    static void SetDefaultScale(ElementRect* rt);
    // World rotation about the depth axis in degrees, [0, 360) as reported, rounded to a whole
    // number with halves to even (so 359.5 reads 360).
    static float Rotation(const ElementRect* rt);
    // World rotation := angle degrees about the depth axis, none about the other axes.
    static void SetRotation(ElementRect* rt, float angle);
    // World rotation := v (x and y local, z in the world).
    static void SetRotation(ElementRect* rt, Vector3 v);
    // SetRotation(a[0]).
    static void SetRotation(ElementRect* rt, const FloatArray& a);

    // Rectangles and overlap.
    // Centre rectangle (anchored x, anchored y, width, height).
    static Platform::Rect Rect(const ElementRect* rt);
    // (world x, world y, width, height): a position in screen pixels with a size in canvas
    // units, so only for a canvas whose unit is one pixel.
    static Platform::Rect RectWorldPos(const ElementRect* rt);
    // (world x, world y, width and height times the world scale): the centre rectangle on the
    // screen, all in pixels (rotation left out). Two of them compare at every screen size.
    static Platform::Rect RectOnScreen(const ElementRect* rt);
    // Sum of the anchored positions of the ancestors from the parent up to, not including, the root.
    static Vector2 OffsetToRoot(const ElementRect* rt);
    // Centre rectangle at position + OffsetToRoot: one frame of reference for any two elements.
    static Platform::Rect RectAgainstRoot(const ElementRect* rt);
    // As RectAgainstRoot, summing up to, not including, other (an ancestor of rt). When other
    // is not an ancestor, the sum runs up to the root.
    static Platform::Rect RectAgainstOther(const ElementRect* rt, const ElementRect* other);
    // Rect(rt) when both are the same element; else rt's rectangle moved by offset's position.
    static Platform::Rect RectWithOffset(const ElementRect* rt, const ElementRect* offset);
    static bool Intersects(const ElementRect* rt1, const ElementRect* rt2);
    // Rect(rt1) placed at offset, against Rect(rt2).
    static bool Intersects(const ElementRect* rt1, const ElementRect* rt2, Vector2 offset);
    // (+1 if rt's x > other's else -1, +1 if rt's y > other's else -1).
    static Vector2 PivotAgainstOther(const ElementRect* rt, const ElementRect* other);

    // Screen and root conversions.
    // The screen point relative to the canvas centre, in the canvas element's units.
    static Vector2 ScreenToAnchoredPos(const ElementRect* canvasRt, Vector2 screenPos);
    static void SetFromScreenPos(ElementRect* rt, const ElementRect* canvasRt, Vector2 screenPos);
    // Screen pixels to canvas units: v / root scale, per axis.
    static Vector2 GetScaledPos(const ElementRect* rt, Vector2 v);
    // Position += delta / root scale: how a drag delta in pixels moves an element.
    static void SetScaledPos(ElementRect* rt, Vector2 delta);
    // Root position / root scale: half the canvas size.
    static Vector2 CenterRootPoint(const ElementRect* rt);
    // (o.x + m.x * C.x - m.x * width / 2, o.y + m.y * C.y - m.y * height / 2), C = CenterRootPoint.
    static Vector2 AnchoredPosFromRoot(const ElementRect* rt, Vector2 anchorMultiplier, Vector2 offset);
    // C.y + height / 2 < height + |y + offsetPos.y|: shifted by offsetPos.y, the element reaches
    // past the top or bottom of the canvas (only rt's own y is used).
    static bool IsOutOfHeight(const ElementRect* rt, Vector2 offsetPos);
    // C.x + width / 2 < width + |x + OffsetToRoot(rt).x| (the ancestors' offsets are added).
    static bool IsOutOfWidth(const ElementRect* rt);

    // The root the conversions use: the screen canvas, or the topmost ancestor outside one.
    static const ElementRect* RootOf(const ElementRect* rt);
};

}  // namespace Brisolen
