#pragma once
// Easing curves: turn a tween's normalised elapsed time t (0..1) into eased progress.
#include "platform/Fields.h"

namespace Brisolen::Tween {

// Stored in scene files by number: the numbers never change. The order is not grouped by
// family (quintic follows circular, bounce comes before back). Sinusoidal and elastic curves
// exist as classes but no value selects them.
enum class Easing {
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
    // Linear. t is not clamped (tweens clamp before calling).
    static float GetEasing(float t, Easing easeType);
};

// Curve families. In-out curves work on u = 2k and take their second branch from u = 1 on.
struct Quadratic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};
struct Cubic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};
struct Quartic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};
struct Quintic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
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
    static const float s;   // 1.70158: overshoot of In and Out
    static const float s2;  // 2.5949094 (1.70158 x 1.525): overshoot of InOut
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};
// Four parabolic arcs with the factor 7.5625; every arc boundary comparison is strict.
struct Bounce {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Brisolen::Tween
