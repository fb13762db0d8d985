/*
 * Defines the easing curves that need exp2, sin, cos or sqrt, and the table that names the Easing
 * values. GetEasing in the header calls the exponential and circular ones with a tween's time. The
 * curves expect k from 0 to 1 and do not clamp it. Some test for an end first and return 0 or 1
 * exactly, where the formula alone would land slightly off.
 */
#include "tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Brisolen::Tween {

namespace {

// |a - b| below a millionth of the larger magnitude, or below a tiny absolute floor: a
// comparison with 0 is in practice exact, one with 1 allows a difference below 1e-6.
bool Approximately(float a, float b) {
    // The floor lets two zeros compare as equal: without it the test would read 0 < 0.
    const float floor = 8.f * std::numeric_limits<float>::denorm_min();
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), floor);
}

float Pow2(float x) { return std::exp2(x); }

constexpr float kHalfPi = std::numbers::pi_v<float> * 0.5f;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.4f;
constexpr float kElasticPhase = 0.1f;
// The phase times this frequency is half of pi, so at k = 1 the sine in In is -1 and the formula
// reaches 1.
constexpr float kElasticFreq = 2.f * std::numbers::pi_v<float> / kElasticPeriod;

}  // namespace

// The unnamed parameter only selects the overload. Each number must match the enumerator of that
// name in the header.
const Platform::EnumInfo& EnumInfoOf(Easing) {
    static const Platform::EnumInfo info{
        "Easing", {{"Linear", 0},     {"InQuad", 1},       {"OutQuad", 2},    {"InOutQuad", 3},   {"InCubic", 4},
                   {"OutCubic", 5},   {"InOutCubic", 6},   {"InQuart", 7},    {"OutQuart", 8},    {"InOutQuart", 9},
                   {"InExpo", 10},    {"OutExpo", 11},     {"InOutExpo", 12}, {"InCirc", 13},     {"OutCirc", 14},
                   {"InOutCirc", 15}, {"InQuint", 16},     {"OutQuint", 17},  {"InOutQuint", 18}, {"InBounce", 19},
                   {"OutBounce", 20}, {"InOutBounce", 21}, {"InBack", 22},    {"OutBack", 23},    {"InOutBack", 24}}};
    return info;
}

float Sinusoidal::In(float k) { return 1.f - std::cos(k * kHalfPi); }
float Sinusoidal::Out(float k) { return std::sin(k * kHalfPi); }
float Sinusoidal::InOut(float k) { return 0.5f * (1.f - std::cos(kPi * k)); }

// Unchecked, k = 0 would give 2^-10, about 0.001, instead of 0.
float Exponential::In(float k) { return Approximately(k, 0.f) ? 0.f : Pow2(10.f * (k - 1.f)); }
float Exponential::Out(float k) { return Approximately(k, 1.f) ? 1.f : 1.f - Pow2(-10.f * k); }
float Exponential::InOut(float k) {
    if (Approximately(k, 0.f)) return 0.f;
    if (Approximately(k, 1.f)) return 1.f;
    const float u = 2.f * k;
    // k = 0.25 gives u = 0.5 and 0.5 * 2^-5 = 0.015625; both halves meet at 0.5.
    if (u < 1.f) return 0.5f * Pow2(10.f * (u - 1.f));
    return 0.5f * (2.f - Pow2(-10.f * (u - 1.f)));
}

// k above 1 makes the root's argument negative and the result NaN.
float Circular::In(float k) { return 1.f - std::sqrt(1.f - k * k); }
float Circular::Out(float k) {
    const float v = k - 1.f;
    return std::sqrt(1.f - v * v);
}
float Circular::InOut(float k) {
    const float u = 2.f * k;
    if (u < 1.f) return -0.5f * (std::sqrt(1.f - u * u) - 1.f);
    // For k = 0.7, u is 1.4 and v is -0.6, so the root is 0.8 and the result 0.9.
    const float v = u - 2.f;
    return 0.5f * (std::sqrt(1.f - v * v) + 1.f);
}

float Elastic::In(float k) {
    if (Approximately(k, 0.f)) return 0.f;
    if (Approximately(k, 1.f)) return 1.f;
    return -Pow2(10.f * (k - 1.f)) * std::sin((k - 1.f - kElasticPhase) * kElasticFreq);
}
float Elastic::Out(float k) {
    if (Approximately(k, 0.f)) return 0.f;
    if (Approximately(k, 1.f)) return 1.f;
    return Pow2(-10.f * k) * std::sin((k - kElasticPhase) * kElasticFreq) + 1.f;
}
float Elastic::InOut(float k) {
    const float u = 2.f * k;
    // At k = 0.5 v is 0 and the sine is -1, so both formulas give 0.5 and the curve has no jump.
    const float v = u - 1.f;
    if (u < 1.f) return -0.5f * Pow2(10.f * v) * std::sin((v - kElasticPhase) * kElasticFreq);
    return 0.5f * Pow2(-10.f * v) * std::sin((v - kElasticPhase) * kElasticFreq) + 1.f;
}

}  // namespace Brisolen::Tween
