/*
 * Stores the state of drawable elements and describes their fields to a FieldVisitor by name, with
 * a help text. Setters for touch catching and touch blocking also call BumpGeometryVersion, while
 * those for colour, text and alpha only store the value. Each VisitFields ends with the same call,
 * after the visitor has been through the fields.
 */
#include "platform/Graphic.h"

#include "platform/ElementRect.h"
#include "platform/Sprite.h"

namespace Platform {

void Graphic::SetColor(const Color& c) { color = c; }
void Graphic::SetCatchesTouches(bool on) {
    catchesTouches = on;
    BumpGeometryVersion();
}

void Image::SetNativeSize() {
    // Without a sprite or a rect the element keeps its size.
    if (!sprite || !GetRect()) return;
    ElementRect* r = GetRect();
    // Whatever the anchors, the rect size becomes the sprite's size.
    const Vector2 stretch = r->RectSize() - r->Size();
    // A rect 100 wide whose own size is -20 has a stretch of 120; a 64 wide sprite then sets -56,
    // and -56 + 120 gives 64.
    r->SetSize(sprite->size - stretch);
}

void Image::VisitFields(FieldVisitor& v) {
    v("sprite", sprite, "the picture; none draws a plain rectangle of the colour");
    v("color", color, "tint, [r, g, b, a] in 0..1 or \"#RRGGBB\"");
    v("catchesTouches", catchesTouches, "catches touches");
    BumpGeometryVersion();
}

// The unnamed argument only selects the overload by its type. The numbers repeat those of the enum
// and must change with them.
const EnumInfo& EnumInfoOf(TextAlignment) {
    static const EnumInfo info{"TextAlignment",
                               {{"UpperLeft", 0},
                                {"UpperCenter", 1},
                                {"UpperRight", 2},
                                {"MiddleLeft", 3},
                                {"MiddleCenter", 4},
                                {"MiddleRight", 5},
                                {"LowerLeft", 6},
                                {"LowerCenter", 7},
                                {"LowerRight", 8}}};
    return info;
}

void Text::SetText(std::string t) { text = std::move(t); }

void Text::VisitFields(FieldVisitor& v) {
    v("text", text, "the words shown");
    v("font", font, "font name; empty: the default chain");
    v("fontSize", fontSize, "pixels at canvas scale 1");
    v("color", color, "tint, [r, g, b, a] in 0..1 or \"#RRGGBB\"");
    v("alignment", alignment, "where the text sits in its rect");
    v("catchesTouches", catchesTouches, "catches touches");
    BumpGeometryVersion();
}

void OpacityGroup::SetAlpha(float a) { alpha = a; }
void OpacityGroup::SetBlocksTouches(bool b) {
    blocksTouches = b;
    BumpGeometryVersion();
}

void OpacityGroup::VisitFields(FieldVisitor& v) {
    v("alpha", alpha, "opacity, 0..1");
    v("interactive", interactive, "the elements below take touches");
    v("blocksTouches", blocksTouches, "the elements below can catch touches");
    BumpGeometryVersion();
}

}  // namespace Platform
