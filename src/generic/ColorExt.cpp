/*
 * Converts colours between hexadecimal text, bytes and floats. Text is stripped of its prefixes,
 * then read in pairs of digits; replacing an alpha goes from text to floats and back through
 * bytes.
 */
#include "generic/ColorExt.h"

#include <cmath>

#include "generic/MathExtensions.h"

namespace Brisolen {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

float ByteAt(const std::string& s, std::size_t i) {
    const int hi = i < s.size() ? HexDigit(s[i]) : 0;
    // A missing low digit reads as 0, so a lone final F gives 240 / 255.
    const int lo = i + 1 < s.size() ? HexDigit(s[i + 1]) : 0;
    return static_cast<float>(hi * 16 + lo) / 255.f;
}

void EraseAll(std::string& s, std::string_view what) {
    // Searches from the start after each removal, so a match formed by joining the remains goes
    // too: 00xx becomes 0x, then empty.
    for (std::size_t p; (p = s.find(what)) != std::string::npos;) s.erase(p, what.size());
}

unsigned char ToByte(float f) {
    // Clamping comes first because converting an out-of-range float to a byte is undefined; 0.5
    // gives 127.5, which rounds to 128.
    return static_cast<unsigned char>(std::nearbyint(MathExtensions::Clamp(f, 0.f, 1.f) * 255.f));
}

}  // namespace

std::string ColorExt::ColorToHex(Platform::Color32 c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : {c.r, c.g, c.b, c.a}) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xF]);
    }
    return out;
}

Platform::Color ColorExt::HexToColor(std::string_view hex) {
    std::string s(hex);
    EraseAll(s, "0x");
    EraseAll(s, "#");
    // The length is tested after the prefixes are gone, so they do not count towards the eight.
    const float a = s.size() == 8 ? ByteAt(s, 6) : 1.f;
    return {ByteAt(s, 0), ByteAt(s, 2), ByteAt(s, 4), a};
}

std::string ColorExt::ColorWithNewAlpha(std::string_view hex, float alpha) {
    Platform::Color c = HexToColor(hex);
    c.a = alpha;
    return ColorToHex(ToColor32(c));
}

Platform::Color32 ColorExt::ToColor32(const Platform::Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

FloatArray ColorExt::ToFloats(const Platform::Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace Brisolen
