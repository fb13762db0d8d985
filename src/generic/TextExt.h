#pragma once
// Text-element tint helpers.
#include "generic/FloatArray.h"
#include "platform/Graphic.h"

namespace Brisolen {

class TextExt {
public:
    // Components 0..3 (r, g, b, a) from the array; missing ones unchanged.
    static void SetColor(Platform::Text* text, const FloatArray& rgba);
    static void SetAlpha(Platform::Text* text, float alpha);
    static float Alpha(const Platform::Text* text);
};

}  // namespace Brisolen
