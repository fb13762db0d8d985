#pragma once
// Easing curves: turn a tween's normalised elapsed time t (0..1) into eased progress.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/Fields.h"

namespace Brisolen::Tween {

// Stored in scene files by number: the numbers never change. The order is not grouped by
// family (quintic follows circular, bounce comes before back). Sinusoidal and elastic curves
// exist as classes but no value selects them. One byte: every tween step keeps one.
enum class Easing : std::uint8_t {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InQuart = 7,
    OutQuart = 8,
    InOutQuart = 9,
    InExpo = 10,
    OutExpo = 11,
    InOutExpo = 12,
    InCirc = 13,
    OutCirc = 14,
    InOutCirc = 15,
    InQuint = 16,
    OutQuint = 17,
    InOutQuint = 18,
    InBounce = 19,
    OutBounce = 20,
    InOutBounce = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
};
const Platform::EnumInfo& EnumInfoOf(Easing);

class CEasings {
public:
    // The curve selected by easeType applied to t; a value outside the enumeration behaves as
    // Linear. t is not clamped (tweens clamp before calling). Inline: every tween calls it on
    // every update.
    static float GetEasing(float t, Easing easeType);

    using Curve = float (*)(float);
    // The function that GetEasing(t, easeType) is for every t, for callers that keep a curve.
    // Tween steps call GetEasing itself: a switch the compiler inlines costs less per frame
    // than a call through a pointer.
    static Curve CurveOf(Easing easeType);
};

// Curve families. In-out curves work on u = 2k and take their second branch from u = 1 on.
// The arithmetic-only families are defined inline below.
struct Quadratic {
    static float In(float k) { return k * k; }
    static float Out(float k) { return (2.f - k) * k; }
    static float InOut(float k) {
        const float u = 2.f * k;
        if (u < 1.f) return 0.5f * u * u;
        return -0.5f * ((u - 1.f) * (u - 3.f) - 1.f);
    }
};
struct Cubic {
    static float In(float k) { return k * k * k; }
    static float Out(float k) {
        const float v = k - 1.f;
        return v * v * v + 1.f;
    }
    static float InOut(float k) {
        const float u = 2.f * k;
        if (u < 1.f) return 0.5f * u * u * u;
        const float v = u - 2.f;
        return 0.5f * (v * v * v + 2.f);
    }
};
struct Quartic {
    static float In(float k) { return k * k * k * k; }
    static float Out(float k) {
        const float v = k - 1.f;
        return 1.f - v * v * v * v;
    }
    static float InOut(float k) {
        const float u = 2.f * k;
        if (u < 1.f) return 0.5f * u * u * u * u;
        const float v = u - 2.f;
        return -0.5f * (v * v * v * v - 2.f);
    }
};
struct Quintic {
    static float In(float k) { return k * k * k * k * k; }
    static float Out(float k) {
        const float v = k - 1.f;
        return v * v * v * v * v + 1.f;
    }
    static float InOut(float k) {
        const float u = 2.f * k;
        if (u < 1.f) return 0.5f * u * u * u * u * u;
        const float v = u - 2.f;
        return 0.5f * (v * v * v * v * v + 2.f);
    }
};
struct Sinusoidal {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};
struct Exponential {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};
struct Circular {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};
// Period 0.4, phase 0.1, amplitude 1. InOut has no special cases at the ends (about -0.0005
// at 0 and 1.0005 at 1).
struct Elastic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};
struct Back {
    static constexpr float s = 1.70158f;            // overshoot of In and Out
    static constexpr float s2 = 1.70158f * 1.525f;  // 2.5949094: overshoot of InOut
    static float In(float k) { return k * k * ((s + 1.f) * k - s); }
    static float Out(float k) {
        const float v = k - 1.f;
        return v * v * ((s + 1.f) * v + s) + 1.f;
    }
    static float InOut(float k) {
        const float u = 2.f * k;
        if (u < 1.f) return 0.5f * u * u * ((s2 + 1.f) * u - s2);
        const float v = u - 2.f;
        return 0.5f * (v * v * ((s2 + 1.f) * v + s2) + 2.f);
    }
};
// Four parabolic arcs with the factor 7.5625; every arc boundary comparison is strict.
struct Bounce {
    static float Out(float k) {
        constexpr float kFactor = 7.5625f;
        if (k < 1.f / 2.75f) return kFactor * k * k;
        if (k < 2.f / 2.75f) {
            const float v = k - 1.5f / 2.75f;
            return kFactor * v * v + 0.75f;
        }
        if (k < 2.5f / 2.75f) {
            const float v = k - 2.25f / 2.75f;
            return kFactor * v * v + 0.9375f;
        }
        const float v = k - 2.625f / 2.75f;
        return kFactor * v * v + 0.984375f;
    }
    static float In(float k) { return 1.f - Out(1.f - k); }
    static float InOut(float k) {
        if (k < 0.5f) return 0.5f * (1.f - Out(1.f - 2.f * k));
        return 0.5f * Out(2.f * k - 1.f) + 0.5f;
    }
};

[[gnu::always_inline]] inline float CEasings::GetEasing(float t, Easing easeType) {
    switch (easeType) {
        case Easing::Linear: return t;
        case Easing::InQuad: return Quadratic::In(t);
        case Easing::OutQuad: return Quadratic::Out(t);
        case Easing::InOutQuad: return Quadratic::InOut(t);
        case Easing::InCubic: return Cubic::In(t);
        case Easing::OutCubic: return Cubic::Out(t);
        case Easing::InOutCubic: return Cubic::InOut(t);
        case Easing::InQuart: return Quartic::In(t);
        case Easing::OutQuart: return Quartic::Out(t);
        case Easing::InOutQuart: return Quartic::InOut(t);
        case Easing::InExpo: return Exponential::In(t);
        case Easing::OutExpo: return Exponential::Out(t);
        case Easing::InOutExpo: return Exponential::InOut(t);
        case Easing::InCirc: return Circular::In(t);
        case Easing::OutCirc: return Circular::Out(t);
        case Easing::InOutCirc: return Circular::InOut(t);
        case Easing::InQuint: return Quintic::In(t);
        case Easing::OutQuint: return Quintic::Out(t);
        case Easing::InOutQuint: return Quintic::InOut(t);
        case Easing::InBounce: return Bounce::In(t);
        case Easing::OutBounce: return Bounce::Out(t);
        case Easing::InOutBounce: return Bounce::InOut(t);
        case Easing::InBack: return Back::In(t);
        case Easing::OutBack: return Back::Out(t);
        case Easing::InOutBack: return Back::InOut(t);
    }
    return t;  // values outside the enumeration behave as Linear
}

namespace EasingTable {
template <Easing E>
float Apply(float t) {
    return CEasings::GetEasing(t, E);
}
template <std::size_t... I>
constexpr auto Make(std::index_sequence<I...>) {
    return std::array<CEasings::Curve, sizeof...(I)>{&Apply<static_cast<Easing>(I)>...};
}
inline constexpr auto kCurves = Make(std::make_index_sequence<static_cast<std::size_t>(Easing::InOutBack) + 1>());
}  // namespace EasingTable

inline CEasings::Curve CEasings::CurveOf(Easing easeType) {
    const auto i = static_cast<std::size_t>(easeType);
    return i < EasingTable::kCurves.size() ? EasingTable::kCurves[i] : EasingTable::kCurves[0];
}

}  // namespace Brisolen::Tween
