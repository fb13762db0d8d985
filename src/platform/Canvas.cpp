/*
 * Links canvases and their scalers to the element rect of their object, and computes a canvas's
 * scale from the screen size. Attaching stores a plain pointer in the rect, which the destructor
 * has to take back. Attaching either one, or visiting a scaler's fields, bumps the geometry
 * version.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ElementRect.h"
#include "platform/SceneObject.h"

namespace Platform {

const EnumInfo& EnumInfoOf(ScreenMatchMode) {
    static const EnumInfo info{"ScreenMatchMode", {{"Blend", 0}, {"Fit", 1}, {"Fill", 2}}};
    return info;
}

void Canvas::VisitFields(FieldVisitor& v) {
    v("drawOrder", drawOrder, "draw order among canvases; higher is in front");
}

void Canvas::OnAttached() {
    if (ElementRect* r = GetRect()) r->m_canvas = this;
    BumpGeometryVersion();
}

Canvas::~Canvas() {
    // Clears the pointer only if it is still this canvas, since one attached later may have
    // replaced it.
    if (Owner() && Owner()->GetRect() && Owner()->GetRect()->m_canvas == this) Owner()->GetRect()->m_canvas = nullptr;
}

float CanvasScaler::Factor(Vector2 screen) const {
    // A side of zero or less counts as 1, which keeps the division defined.
    const float rx = referenceResolution.x > 0.f ? referenceResolution.x : 1.f;
    const float ry = referenceResolution.y > 0.f ? referenceResolution.y : 1.f;
    const float wx = screen.x / rx, hy = screen.y / ry;
    switch (screenMatchMode) {
        case ScreenMatchMode::Fit: return std::min(wx, hy);
        case ScreenMatchMode::Fill: return std::max(wx, hy);
        case ScreenMatchMode::Blend:
        default: {
            const float m = std::clamp(match, 0.f, 1.f);
            // Mixing logarithms lets opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where
            // a plain average gives 1.25.
            const float l = std::log2(wx) + (std::log2(hy) - std::log2(wx)) * m;
            return std::exp2(l);
        }
    }
}

void CanvasScaler::VisitFields(FieldVisitor& v) {
    v("referenceResolution", referenceResolution, "the design size in canvas units, [width, height]");
    v("screenMatchMode", screenMatchMode, "how the canvas fits screens of other shapes");
    v("match", match, "0 matches width, 1 matches height");
    // Bumped on every visit, because the visitor may have written new values.
    BumpGeometryVersion();
}

void CanvasScaler::OnAttached() {
    if (ElementRect* r = GetRect()) r->m_scaler = this;
    BumpGeometryVersion();
}

CanvasScaler::~CanvasScaler() {
    if (Owner() && Owner()->GetRect() && Owner()->GetRect()->m_scaler == this) Owner()->GetRect()->m_scaler = nullptr;
}

}  // namespace Platform
