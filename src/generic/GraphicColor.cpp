/*
 * Edits a graphic's tint by reading the current colour, changing a local copy and writing it back
 * once.
 */
#include "generic/GraphicColor.h"

#include <cassert>

namespace Brisolen::GraphicColor {

void SetColor(Platform::Graphic* g, const FloatArray& rgba) {
    assert(rgba.size() <= 4 && "a colour has at most four components");
    Platform::Color c = g->GetColor();
    float* parts[] = {&c.r, &c.g, &c.b, &c.a};
    // With {0.5, 0.2}, only r and g change.
    for (std::size_t i = 0; i < rgba.size() && i < 4; ++i) *parts[i] = rgba[i];
    g->SetColor(c);
}

void SetAlpha(Platform::Graphic* g, float alpha) {
    Platform::Color c = g->GetColor();
    c.a = alpha;
    g->SetColor(c);
}

}  // namespace Brisolen::GraphicColor
