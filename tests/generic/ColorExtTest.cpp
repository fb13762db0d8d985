/*
 * Checks conversions between colours and hexadecimal text in both directions, along with alpha
 * replacement and the float array form. Malformed text still yields a colour instead of an error,
 * so the parsing cases pin down each fallback value.
 */
#include "generic/ColorExt.h"

#include <gtest/gtest.h>

using Brisolen::ColorExt;
using Platform::Color;
using Platform::Color32;

TEST(ColorExt, ColorToHexIsUpperCaseRGBA) {
    EXPECT_EQ(ColorExt::ColorToHex({255, 0, 128, 255}), "FF0080FF");
    EXPECT_EQ(ColorExt::ColorToHex({1, 10, 171, 0}), "010AAB00");
}

TEST(ColorExt, HexToColor) {
    struct Case {
        const char* hex;
        Color32 bytes;
    };
    // A missing digit counts as 0 on the right, so "F" reads as F0, which is 240, and the absent
    // green and blue read 0.
    const Case cases[] = {
        {"#FF0080", {255, 0, 128, 255}},
        {"FF008040", {255, 0, 128, 64}},
        {"0xff0080", {255, 0, 128, 255}},
        {"#FF0080A", {255, 0, 128, 255}},     // seven characters: alpha 255, the seventh ignored
        {"##0x00FF00#80", {0, 255, 0, 128}},  // every prefix removed, wherever it is
        {"ZZ0000", {0, 0, 0, 255}},           // not hexadecimal: 0
        {"F", {240, 0, 0, 255}},              // too short: missing digits read 0
    };
    for (const auto& c : cases) {
        const Color col = ColorExt::HexToColor(c.hex);
        EXPECT_EQ(ColorExt::ToColor32(col), c.bytes) << c.hex;
    }
    EXPECT_FLOAT_EQ(ColorExt::HexToColor("#FF0080").a, 1.f);
    EXPECT_NEAR(ColorExt::HexToColor("#FF0080").b, 128.f / 255.f, 1e-6f);
}

TEST(ColorExt, ColorWithNewAlphaRoundsHalvesToEven) {
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("#FF0080", 0.5f), "FF008080");  // 127.5 -> 128
    // The alpha digits already in the text are replaced, not appended to: 40 becomes FF.
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("FF008040", 1.f), "FF0080FF");
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("FF008040", 2.f), "FF0080FF");  // clamped
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("FF008040", -1.f), "FF008000");
}

TEST(ColorExt, ToFloats) {
    EXPECT_EQ(ColorExt::ToFloats({0.1f, 0.2f, 0.3f, 0.4f}), (Brisolen::FloatArray{0.1f, 0.2f, 0.3f, 0.4f}));
}
