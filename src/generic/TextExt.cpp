/*
 * Forwards the text tint calls with their arguments unchanged to GraphicColor, so changes to tint
 * behaviour belong there.
 */
#include "generic/TextExt.h"

#include "generic/GraphicColor.h"

namespace Brisolen {

void TextExt::SetColor(Platform::Text* text, const FloatArray& rgba) { GraphicColor::SetColor(text, rgba); }
void TextExt::SetAlpha(Platform::Text* text, float alpha) { GraphicColor::SetAlpha(text, alpha); }
float TextExt::Alpha(const Platform::Text* text) { return GraphicColor::Alpha(text); }

}  // namespace Brisolen
