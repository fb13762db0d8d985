#pragma once
// One step of a tween: values from start to end over a (drawn) duration, after a (drawn)
// delay, under an easing curve.
#include <algorithm>
#include <optional>

#include "generic/FloatArray.h"
#include "generic/MathExtensions.h"
#include "generic/Timer.h"
#include "platform/Math.h"
#include "tween/StepValues.h"
#include "tween/TweenData.h"

namespace Brisolen::Tween {

class TweenLerpData {
public:
    // Ordered for the per-frame update: what it reads comes first and together (the easing
    // is the second field of m_tweenData).
    std::optional<Chrono::Timer> m_delayTimer;  // present while the step waits for its start
    std::optional<Chrono::Timer> m_lerpTimer;   // present while the step interpolates
    StepValues Values;                          // the step's current values
    StepValues m_start;                         // same length as m_end
    StepValues m_end;
    TweenData m_tweenData;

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

private:
    // The delay part of Lerping: once the delay has passed, the duration is drawn and started.
    bool Waiting(float dt);
    // Lerp for arrays kept on the heap, with the eased progress e.
    void LerpLong(float e);
};

// Lerping and Lerp run for every playing tween on every frame: inline.

[[gnu::always_inline]] inline bool TweenLerpData::Lerping(float dt) {
    if (m_delayTimer) return Waiting(dt);
    if (!m_lerpTimer) return false;
    m_lerpTimer->UpdateTimer(dt);
    const float p = m_lerpTimer->GetPercentage();
    if (p > 1.f) {
        m_lerpTimer.reset();
        return false;
    }
    Lerp(p);
    return true;
}

[[gnu::always_inline]] inline void TweenLerpData::Lerp(float p) {
    // A not-a-number (a zero duration on a zero dt) clamps to 0: nothing has elapsed yet.
    const float e = MathExtensions::Clamp(CEasings::CurveOf(m_tweenData.m_easeType)(p), 0.f, 1.f);
    if (Values.IsInline() && m_start.IsInline() && m_end.IsInline()) {
        // All inline: every slot, with no loop to run (slots past the length are never read).
        float* values = Values.InlineData();
        const float* start = m_start.InlineData();
        const float* end = m_end.InlineData();
        for (std::size_t i = 0; i < StepValues::kInline; ++i) values[i] = start[i] + e * (end[i] - start[i]);
        return;
    }
    LerpLong(e);
}

}  // namespace Brisolen::Tween
