#pragma once
// Render roots and their scaling to the screen.
#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

// A render root. A canvas on an object without a parent is a root canvas: its element rect
// covers the screen (see ElementRect). Canvases draw by drawOrder, lowest first.
class Canvas final : public Component {
    BRISOLEN_COMPONENT(Canvas)
public:
    int drawOrder = 0;
    void VisitFields(FieldVisitor& v) override;
    void OnAttached() override;
    ~Canvas() override;
};

enum class ScreenMatchMode { Blend = 0, Fit = 1, Fill = 2 };
const EnumInfo& EnumInfoOf(ScreenMatchMode);

// Scale factor f of a root canvas from the screen size W x H and the reference resolution R:
// Blend: 2^lerp(log2(W/Rx), log2(H/Ry), m); Fit: min(W/Rx, H/Ry); Fill: max(W/Rx, H/Ry).
class CanvasScaler final : public Component {
    BRISOLEN_COMPONENT(CanvasScaler)
public:
    Vector2 referenceResolution{1920.f, 1080.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Blend;
    float match = 0.f;  // 0 matches width, 1 matches height

    float Factor(Vector2 screenSize) const;
    void VisitFields(FieldVisitor& v) override;
    void OnAttached() override;
    ~CanvasScaler() override;
};

}  // namespace Platform
