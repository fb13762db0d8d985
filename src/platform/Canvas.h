#pragma once
// Render roots and their scaling to the screen.
#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

// A render root. A canvas on an object without a parent is a root canvas: its element rect
// covers the screen (see ElementRect). Canvases draw by sortingOrder, lowest first.
class Canvas final : public Component {
    BRISOLEN_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    void VisitFields(FieldVisitor& v) override;
    void OnAttached() override;
    ~Canvas() override;
};

enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
const EnumInfo& EnumInfoOf(ScreenMatchMode);

// Scale factor f of a root canvas from the screen size W x H and the reference resolution R:
// MatchWidthOrHeight: 2^lerp(log2(W/Rx), log2(H/Ry), m); Expand: min(W/Rx, H/Ry);
// Shrink: max(W/Rx, H/Ry).
class CanvasScaler final : public Component {
    BRISOLEN_COMPONENT(CanvasScaler)
public:
    Vector2 referenceResolution{1920.f, 1080.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;  // 0 matches width, 1 matches height

    float Factor(Vector2 screenSize) const;
    void VisitFields(FieldVisitor& v) override;
    void OnAttached() override;
    ~CanvasScaler() override;
};

}  // namespace Platform
