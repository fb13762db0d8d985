#include "platform/Graphic.h"

#include "platform/ElementRect.h"
#include "platform/Sprite.h"

namespace Platform {

void Graphic::SetColor(const Color& c) { color = c; }
void Graphic::SetRaycastTarget(bool on) { raycastTarget = on; BumpGeometryVersion(); }

void Image::SetNativeSize() {
    if (!sprite || !GetRect()) return;
    ElementRect* r = GetRect();
    // Whatever the anchors, the rect size becomes the sprite's size.
    const Vector2 stretch = r->RectSize() - r->SizeDelta();
    r->SetSizeDelta(sprite->size - stretch);
}

void Image::VisitFields(FieldVisitor& v) {
    v("sprite", sprite);
    v("color", color);
    v("raycastTarget", raycastTarget);
    BumpGeometryVersion();
}

const EnumInfo& EnumInfoOf(TextAlignment) {
    static const EnumInfo info{"TextAlignment",
                               {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                                {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}}};
    return info;
}

void Text::SetText(std::string t) { text = std::move(t); }

void Text::VisitFields(FieldVisitor& v) {
    v("text", text);
    v("font", font);
    v("fontSize", fontSize);
    v("color", color);
    v("alignment", alignment);
    v("raycastTarget", raycastTarget);
    BumpGeometryVersion();
}

void OpacityGroup::SetAlpha(float a) { alpha = a; }
void OpacityGroup::SetBlocksRaycasts(bool b) { blocksRaycasts = b; BumpGeometryVersion(); }

void OpacityGroup::VisitFields(FieldVisitor& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    BumpGeometryVersion();
}

}  // namespace Platform
