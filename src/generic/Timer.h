#pragma once
// The countdown that components, particles, sounds, prompts and tweens use. Its owner calls
// UpdateTimer once a frame with the frame's delta time and acts when it returns false
// (usually by dropping the timer and building a new one to start again).
#include "generic/TimerData.h"

namespace Brisolen::Chrono {

class Timer {
public:
    // A new record of max seconds (an integer converts), starting at 0 with multiplier 1.
    explicit Timer(float max) : m_data(max) {}
    // A copy of data: the caller's record is never changed by the timer.
    explicit Timer(const TimerData& data) : m_data(data) {}

    // Cur += Multiplier * dT; true while Cur <= Max, false once past it. Cur is not capped.
    // Inline: every playing tween, sound delay and countdown calls it every frame.
    bool UpdateTimer(float dT) {
        m_data.Cur += m_data.Multiplier * dT;
        return m_data.Cur <= m_data.Max;
    }
    void Reset() { m_data.Cur = 0.f; }
    // Gives time back to the countdown: Cur := clamp(Cur - time, 0, Max).
    void AddTime(float time);
    float GetCurrentTime() const { return m_data.Cur; }
    // Time left: Max - Cur (negative once past Max).
    float GetDeltaTime() const { return m_data.Max - m_data.Cur; }
    // Cur / Max (above 1 once past Max; infinite for a zero Max once time has passed).
    float GetPercentage() const { return m_data.Cur / m_data.Max; }

    const TimerData& Data() const { return m_data; }

private:
    TimerData m_data;
};

}  // namespace Brisolen::Chrono
