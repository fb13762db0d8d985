#pragma once
// Tint-colour edits shared by the image and text helpers.
#include "generic/FloatArray.h"
#include "platform/Graphic.h"

namespace Brisolen::GraphicColor {

// Starting from the current tint, component i (0 r, 1 g, 2 b, 3 a) := rgba[i] for each index
// of the array (at most four); a shorter array leaves the rest unchanged.
void SetColor(Platform::Graphic* g, const FloatArray& rgba);
void SetAlpha(Platform::Graphic* g, float alpha);
inline float Alpha(const Platform::Graphic* g) { return g->GetColor().a; }

}  // namespace Brisolen::GraphicColor
