/*
 * Moves values between the tweens' carriers and the elements of scene objects. Each constructor
 * looks up one element and keeps a plain pointer to it, so the element must outlive the target.
 * The reads and writes use that pointer without a null test, which is why the factory asks IsValid
 * before handing a target out. A read fills TargetData in the layout of its value kind, and the
 * matching write unpacks the same layout.
 */
#include "tween/TweenTargets.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "generic/ElementRectExtensions.h"
#include "generic/ImageExtensions.h"
#include "generic/TextExt.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"

namespace Brisolen::Tween {

namespace {

using Ext = ElementRectExtensions;

// The carrier keeps its values inline: reading the same kind again allocates nothing. A
// carrier always holds as many values as its kind has (the steps are built from a read).

void ReadPos(const Platform::ElementRect* rt, StepValues& out) {
    // The order x, y is what AsVector expects back; scale uses the same layout.
    const Platform::Vector2 p = Ext::Pos(rt);
    out.assign({p.x, p.y});
}
void ReadRotation(const Platform::ElementRect* rt, StepValues& out) { out.assign({Ext::Rotation(rt)}); }
void ReadScale(const Platform::ElementRect* rt, StepValues& out) {
    const Platform::Vector2 s = Ext::Scale(rt);
    out.assign({s.x, s.y});
}
void ReadColor(const Platform::Graphic* g, StepValues& out) {
    // The order r, g, b, a has to match AsColor, or a tween would swap channels between its read
    // and its write.
    const Platform::Color& c = g->GetColor();
    out.assign({c.r, c.g, c.b, c.a});
}

// The asserts in these three helpers vanish when NDEBUG is defined, so enough values in the
// carrier is a precondition the caller has to keep.
Platform::Vector2 AsVector(const StepValues& v) {
    assert(v.size() >= 2 && "a position or scale needs two values");
    return {v[0], v[1]};
}
float AsFirst(const StepValues& v) {
    assert(!v.empty() && "an angle, alpha or number needs one value");
    return v[0];
}
Platform::Color AsColor(const StepValues& v) {
    assert(v.size() >= 4 && "a colour needs four values");
    return Platform::Color(v[0], v[1], v[2], v[3]);
}

}  // namespace

// --- image -------------------------------------------------------------------------------

TargetImage::TargetImage(Platform::SceneObject* go) : m_image(go ? go->GetComponent<Platform::Image>() : nullptr) {}

// The carrier's type picks the overload. Move, rotation and scale work on the image's rect, which
// is asked for on each call, while fade and colour work on the image itself.
TweenMoveData& TargetImage::GetTargetData(TweenMoveData& data) {
    ReadPos(m_image->GetRect(), data.TargetData);
    return data;
}
void TargetImage::SetTargetData(const TweenMoveData& data) {
    Ext::SetPos(m_image->GetRect(), AsVector(data.TargetData));
}
TweenRotationData& TargetImage::GetTargetData(TweenRotationData& data) {
    ReadRotation(m_image->GetRect(), data.TargetData);
    return data;
}
void TargetImage::SetTargetData(const TweenRotationData& data) {
    Ext::SetRotation(m_image->GetRect(), AsFirst(data.TargetData));
}
TweenScaleData& TargetImage::GetTargetData(TweenScaleData& data) {
    ReadScale(m_image->GetRect(), data.TargetData);
    return data;
}
void TargetImage::SetTargetData(const TweenScaleData& data) {
    Ext::SetScale(m_image->GetRect(), AsVector(data.TargetData));
}
TweenFadeData& TargetImage::GetTargetData(TweenFadeData& data) {
    data.TargetData.assign({ImageExtensions::Alpha(m_image)});
    return data;
}
// Fade and colour both write the tint's alpha, so when two such tweens run on one image, the later
// write in a frame decides the alpha.
void TargetImage::SetTargetData(const TweenFadeData& data) {
    ImageExtensions::SetAlpha(m_image, AsFirst(data.TargetData));
}
TweenColorData& TargetImage::GetTargetData(TweenColorData& data) {
    ReadColor(m_image, data.TargetData);
    return data;
}
void TargetImage::SetTargetData(const TweenColorData& data) {
    ImageExtensions::SetColor(m_image, AsColor(data.TargetData));
}

// --- element rect ------------------------------------------------------------------------

TargetElementRect::TargetElementRect(Platform::SceneObject* go) : m_elementRect(go ? go->GetRect() : nullptr) {}

// Same helpers as for an image, but on the object's own rect, so no Image is needed.
TweenMoveData& TargetElementRect::GetTargetData(TweenMoveData& data) {
    ReadPos(m_elementRect, data.TargetData);
    return data;
}
void TargetElementRect::SetTargetData(const TweenMoveData& data) {
    Ext::SetPos(m_elementRect, AsVector(data.TargetData));
}
TweenRotationData& TargetElementRect::GetTargetData(TweenRotationData& data) {
    ReadRotation(m_elementRect, data.TargetData);
    return data;
}
void TargetElementRect::SetTargetData(const TweenRotationData& data) {
    Ext::SetRotation(m_elementRect, AsFirst(data.TargetData));
}
TweenScaleData& TargetElementRect::GetTargetData(TweenScaleData& data) {
    ReadScale(m_elementRect, data.TargetData);
    return data;
}
void TargetElementRect::SetTargetData(const TweenScaleData& data) {
    Ext::SetScale(m_elementRect, AsVector(data.TargetData));
}

// --- opacity group -----------------------------------------------------------------------

TargetOpacityGroup::TargetOpacityGroup(Platform::SceneObject* go) {
    // Leaves the pointer at its null default, so IsValid returns false.
    if (!go) return;
    m_opacityGroup = go->GetComponent<Platform::OpacityGroup>();
    // Making this target can change the scene object, and nothing here removes the added group
    // when the target is destroyed.
    if (!m_opacityGroup) m_opacityGroup = go->AddComponent<Platform::OpacityGroup>();
}

TweenFadeData& TargetOpacityGroup::GetTargetData(TweenFadeData& data) {
    data.TargetData.assign({m_opacityGroup->alpha});
    return data;
}
void TargetOpacityGroup::SetTargetData(const TweenFadeData& data) {
    const float alpha = AsFirst(data.TargetData);
    // Tested as at least 1, not equal to 1, so a curve that overshoots to 1.05 still counts as
    // opaque, while a fade that ends at 0.98 leaves the group ignoring touches. Fading in from 0
    // turns interaction on only with the write that reaches 1.
    const bool opaque = alpha >= 1.f;
    m_opacityGroup->SetAlpha(alpha);
    m_opacityGroup->interactive = opaque;
    m_opacityGroup->SetBlocksTouches(opaque);
}

// --- text --------------------------------------------------------------------------------

TargetText::TargetText(Platform::SceneObject* go) : m_text(go ? go->GetComponent<Platform::Text>() : nullptr) {
    // Room for the four channels is taken once here, so the colour writes can reuse it.
    m_rgba.reserve(4);
}

// The shown text is not parsed for a start value: the caller gets back whatever data already held.
TweenNumberData& TargetText::GetTargetData(TweenNumberData& data) { return data; }
void TargetText::SetTargetData(const TweenNumberData& data) {
    // Rounded to a whole number, halves away from zero; never "-0". Short enough for the
    // string's inline buffer, and only written when it changes: no allocation per frame.
    double rounded = std::round(static_cast<double>(AsFirst(data.TargetData)));
    // Looks idle but is needed: -0.3 rounds to -0.0, which compares equal to 0.0 and is replaced
    // by positive zero; "%.0f" would otherwise print "-0". By the rounding above, 2.5 shows as 3
    // and -2.5 as -3.
    if (rounded == 0.0) rounded = 0.0;
    // The largest finite float has 39 digits before the point; with a sign and the terminator that
    // makes 41 characters, so no value is cut short.
    char buffer[48];
    const int n = std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    // snprintf returns a negative number on failure, which becomes an empty text here instead of a
    // huge length.
    const std::string_view shown(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    // Compares with the text's present content and not with the last number written, so a text
    // changed elsewhere is overwritten by the next write.
    if (m_text->GetText() != shown) m_text->SetText(std::string(shown));
}
TweenColorData& TargetText::GetTargetData(TweenColorData& data) {
    ReadColor(m_text, data.TargetData);
    return data;
}
void TargetText::SetTargetData(const TweenColorData& data) {
    // The text helper takes a float array and not a Color, so the values are copied from the
    // carrier into the member first.
    m_rgba.assign(data.TargetData.begin(), data.TargetData.end());
    TextExt::SetColor(m_text, m_rgba);
}
TweenFadeData& TargetText::GetTargetData(TweenFadeData& data) {
    data.TargetData.assign({TextExt::Alpha(m_text)});
    return data;
}
void TargetText::SetTargetData(const TweenFadeData& data) { TextExt::SetAlpha(m_text, AsFirst(data.TargetData)); }

}  // namespace Brisolen::Tween
