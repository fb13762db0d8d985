#pragma once
// One step of a tween: values from start to end over a (drawn) duration, after a (drawn)
// delay, under an easing curve.
#include <optional>

#include "generic/FloatArray.h"
#include "generic/Timer.h"
#include "platform/Math.h"
#include "tween/TweenData.h"

namespace Brisolen::Tween {

class TweenLerpData {
public:
    FloatArray m_start;  // same length as m_end
    FloatArray m_end;
    TweenData m_tweenData;
    std::optional<Chrono::Timer> m_lerpTimer;   // present while the step interpolates
    std::optional<Chrono::Timer> m_delayTimer;  // present while the step waits for its start
    FloatArray Values;                          // the step's current values

    // Every constructor ends with Replay.
    TweenLerpData(FloatArray start, FloatArray end, const TweenData& tweenData);
    TweenLerpData(float start, float end, const TweenData& tweenData);
    // To, Linear.
    TweenLerpData(float start, float end, float duration, float delay);
    TweenLerpData(FloatArray start, FloatArray end, float duration, float delay);
    TweenLerpData(Platform::Vector2 start, Platform::Vector2 end, float duration, float delay);
    TweenLerpData(float start, float end, const TimeData& timeData);

    // Values back to the start, a new delay drawn, no interpolation until it has passed.
    void Replay();
    // Advances by dt; true while the step runs. The update on which the delay passes only
    // starts the duration (the rest of dt is not carried over), so even a zero delay costs one
    // update. The update that passes the duration returns false without touching Values.
    bool Lerping(float dt);
    // Values := start + e x (end - start), e the eased p clamped to [0, 1] (no overshoot).
    void Lerp(float p);
    // Exchanges start and end, in place.
    void Swap();
    // Drops both timers; Values := end.
    void Done();
};

}  // namespace Brisolen::Tween
