/*
 * Checks that vectors and colours survive as plain float arrays, and that clamping treats x and y
 * separately.
 */
#include "generic/FloatExt.h"

#include <gtest/gtest.h>

using namespace Brisolen;
using Platform::Vector2;

TEST(FloatExt, VectorsAndColoursTravelAsFloatArrays) {
    EXPECT_EQ(Vector2Ext::ToFloats({1.5f, -2.f}), (FloatArray{1.5f, -2.f}));
    // Numbers after the second are ignored, so a longer array is accepted.
    EXPECT_EQ(FloatExt::ToVector2({3.f, 4.f, 5.f}), (Vector2{3.f, 4.f}));
    EXPECT_EQ(FloatExt::ToColor({0.1f, 0.2f, 0.3f, 0.4f}), (Platform::Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(FloatExt, ClampVec2PerAxis) {
    EXPECT_EQ(Vector2Ext::ClampVec2({-5, 50}, {0, 0}, {10, 10}), (Vector2{0, 10}));
    EXPECT_EQ(Vector2Ext::ClampVec2({5, 5}, {0, 0}, {10, 10}), (Vector2{5, 5}));
    // With the limits reversed, 5 is below the minimum 8, and the maximum 2 is not applied
    // afterwards.
    EXPECT_EQ(Vector2Ext::ClampVec2({5, 5}, {8, 8}, {2, 2}), (Vector2{8, 8}));  // min is tested first
}
