#pragma once
// Drawable elements: images, texts; groups that change how children are drawn and hit.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

class Sprite;

// Base of Image and Text: a tint colour and whether it catches touches.
class Graphic : public Component {
public:
    Color color{1.f, 1.f, 1.f, 1.f};
    bool catchesTouches = true;

    const Color& GetColor() const { return color; }
    void SetColor(const Color& c);
    void SetCatchesTouches(bool on);

protected:
    explicit Graphic(DrawRole role) : Component(role) {}
};

// A sprite drawn in its element's rectangle; with no sprite, a plain coloured rectangle.
class Image final : public Graphic {
    BRISOLEN_COMPONENT(Image)
public:
    Image() : Graphic(DrawRole::Image) {}
    Sprite* sprite = nullptr;
    Sprite* GetSprite() const { return sprite; }
    void SetSprite(Sprite* s) { sprite = s; }
    // Resizes the element to the sprite's natural size.
    void SetNativeSize();
    void VisitFields(FieldVisitor& v) override;
};

enum class TextAlignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
const EnumInfo& EnumInfoOf(TextAlignment);

// UTF-8 text. Glyphs missing from the main font fall back per character to the next font.
class Text final : public Graphic {
    BRISOLEN_COMPONENT(Text)
public:
    Text() : Graphic(DrawRole::Text) {}
    std::string text;
    std::string font;   // font name; empty: the default chain
    int fontSize = 32;  // pixels at canvas scale 1
    TextAlignment alignment = TextAlignment::MiddleCenter;

    const std::string& GetText() const { return text; }
    void SetText(std::string t);
    void VisitFields(FieldVisitor& v) override;
};

// Multiplies the alpha of every graphic below it; blocksTouches false: nothing below is hit.
class OpacityGroup final : public Component {
    BRISOLEN_COMPONENT(OpacityGroup)
public:
    OpacityGroup() : Component(DrawRole::OpacityGroup) {}
    float alpha = 1.f;  // 0..1
    bool interactive = true;
    bool blocksTouches = true;

    void SetAlpha(float a);
    void SetBlocksTouches(bool b);
    void VisitFields(FieldVisitor& v) override;
};

// Children are drawn, and hit, only inside this element's rectangle (axis-aligned; nested
// masks intersect).
class RectMask final : public Component {
    BRISOLEN_COMPONENT(RectMask)
public:
    RectMask() : Component(DrawRole::RectMask) {}
};

}  // namespace Platform
