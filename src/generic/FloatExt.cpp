/*
 * Carries vectors and colours in and out of float arrays and bounds vectors axis by axis, without
 * keeping state.
 */
#include "generic/FloatExt.h"

#include <cassert>

namespace Brisolen {

namespace {
// Both comparisons are false for a not-a-number v, so it passes through unchanged, unlike
// MathExtensions::Clamp, which yields the lower bound.
float ClampAxis(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
}  // namespace

Platform::Vector2 Vector2Ext::ClampVec2(Platform::Vector2 v, Platform::Vector2 min, Platform::Vector2 max) {
    return {ClampAxis(v.x, min.x, max.x), ClampAxis(v.y, min.y, max.y)};
}

Platform::Vector2 FloatExt::ToVector2(const FloatArray& a) {
    assert(a.size() >= 2 && "ToVector2 needs two floats");
    return {a[0], a[1]};
}

Platform::Color FloatExt::ToColor(const FloatArray& a) {
    assert(a.size() >= 4 && "ToColor needs four floats");
    return {a[0], a[1], a[2], a[3]};
}

}  // namespace Brisolen
