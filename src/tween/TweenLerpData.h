#pragma once
// One step of a tween: values from start to end over a (drawn) duration, after a (drawn)
// delay, under an easing curve. The step keeps no current values of its own: every update
// writes them straight into the carrier it is given.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "generic/FloatArray.h"
#include "generic/MathExtensions.h"
#include "generic/Timer.h"
#include "platform/Math.h"
#include "tween/StepValues.h"
#include "tween/TweenData.h"

namespace Brisolen::Tween {

class TweenLerpData {
public:
    // Every constructor ends with Replay.
    TweenLerpData(FloatArray start, FloatArray end, const TweenData& tweenData);
    TweenLerpData(float start, float end, const TweenData& tweenData);
    // To, Linear.
    TweenLerpData(float start, float end, float duration, float delay);
    TweenLerpData(FloatArray start, FloatArray end, float duration, float delay);
    TweenLerpData(Platform::Vector2 start, Platform::Vector2 end, float duration, float delay);
    TweenLerpData(float start, float end, const TimeData& timeData);

    // Back to the start: a new delay drawn, no interpolation until it has passed.
    void Replay();
    // Advances by dt and writes the step's current values to out (the start values while the
    // delay runs); true while the step runs. The update on which the delay passes only starts
    // the duration (the rest of dt is not carried over), so even a zero delay costs one update.
    // The update that passes the duration returns false without touching out.
    bool Lerping(float dt, StepValues& out);
    // out := start + e x (end - start), e the eased p clamped to [0, 1] (no overshoot); out
    // takes the step's length.
    void Lerp(float p, StepValues& out) const;
    // Exchanges start and end, in place.
    void Swap();
    // The step is over (no timer runs any more); out := end.
    void Done(StepValues& out);

private:
    enum class Phase : std::uint8_t {
        Waiting,  // m_timer counts the delay
        Running,  // m_timer counts the duration
        Over,
    };

    // The delay part of Lerping: once the delay has passed, the duration is drawn and started.
    bool Waiting(float dt, StepValues& out);
    // Lerp when the lengths differ or the arrays are on the heap, with the eased progress e.
    void LerpLong(float e, StepValues& out) const;

    // What the per-frame update reads comes first and together: 56 bytes.
    Phase m_phase = Phase::Over;
    Easing m_ease = Easing::Linear;
    Chrono::Timer m_timer{0.f};
    StepValues m_start;  // same length as m_end
    StepValues m_end;
    TimeData m_timeData;  // what the delay and the duration are drawn from, on every Replay
};

// Lerping and Lerp run for every playing tween on every frame: inline.

[[gnu::always_inline]] inline bool TweenLerpData::Lerping(float dt, StepValues& out) {
    if (m_phase != Phase::Running) {
        if (m_phase == Phase::Waiting) return Waiting(dt, out);
        return false;
    }
    m_timer.UpdateTimer(dt);
    const float p = m_timer.GetPercentage();
    if (p > 1.f) {
        m_phase = Phase::Over;
        return false;
    }
    Lerp(p, out);
    return true;
}

[[gnu::always_inline]] inline void TweenLerpData::Lerp(float p, StepValues& out) const {
    // A not-a-number (a zero duration on a zero dt) clamps to 0: nothing has elapsed yet.
    // The curve is picked by a switch the compiler inlines, not through a function pointer.
    const float e = MathExtensions::Clamp(CEasings::GetEasing(p, m_ease), 0.f, 1.f);
    if (out.size() == m_start.size() && m_start.IsInline() && m_end.IsInline()) {
        // All three inline: every slot, with no loop to run (slots past the length are never
        // read). Read into locals first: out cannot then alias the inputs, and the four slots
        // become one vector operation.
        float start[StepValues::kInline];
        float end[StepValues::kInline];
        float values[StepValues::kInline];
        std::memcpy(start, m_start.InlineData(), sizeof start);
        std::memcpy(end, m_end.InlineData(), sizeof end);
        for (std::size_t i = 0; i < StepValues::kInline; ++i) values[i] = start[i] + e * (end[i] - start[i]);
        std::memcpy(out.InlineData(), values, sizeof values);
        return;
    }
    LerpLong(e, out);
}

}  // namespace Brisolen::Tween
