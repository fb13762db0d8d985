#pragma once
// Conversions between vectors, colours and the float-array value carrier.
#include "generic/FloatArray.h"
#include "platform/Math.h"

namespace Brisolen {

class Vector2Ext {
public:
    // (x, y).
    static FloatArray ToFloats(Platform::Vector2 v) { return {v.x, v.y}; }
    // Per axis: below min becomes min, else above max becomes max.
    static Platform::Vector2 ClampVec2(Platform::Vector2 v, Platform::Vector2 min, Platform::Vector2 max);
};

class FloatExt {
public:
    // (a[0], a[1]); needs two floats.
    static Platform::Vector2 ToVector2(const FloatArray& a);
    // (a[0], a[1], a[2], a[3]); needs four floats.
    static Platform::Color ToColor(const FloatArray& a);
};

}  // namespace Brisolen
