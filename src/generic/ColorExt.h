#pragma once
// Colours as hexadecimal text ("RRGGBBAA") and as float arrays.
#include <string>
#include <string_view>

#include "generic/FloatArray.h"
#include "platform/Math.h"

namespace Brisolen {

class ColorExt {
public:
    // Eight upper-case hexadecimal digits in the order r, g, b, a.
    static std::string ColorToHex(Platform::Color32 c);
    // Every "0x" and "#" is removed; characters 0-1, 2-3, 4-5 are r, g, b; 6-7 are a when
    // exactly eight characters remain, else a = 255. Each byte / 255. Digits that are missing
    // or not hexadecimal read as 0.
    static Platform::Color HexToColor(std::string_view hex);
    // HexToColor(hex) with its alpha replaced, as eight hexadecimal digits.
    static std::string ColorWithNewAlpha(std::string_view hex, float alpha);
    // Each component clamped to 0..1, times 255, rounded with halves to even.
    static Platform::Color32 ToColor32(const Platform::Color& c);
    // (r, g, b, a).
    static FloatArray ToFloats(const Platform::Color& c);
};

}  // namespace Brisolen
