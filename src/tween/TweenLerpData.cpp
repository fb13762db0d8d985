/*
 * Takes one step through its phases and interpolates its values. Replay draws a delay and enters
 * Waiting; once that delay has passed, the same timer is restarted with a drawn duration and
 * Lerping interpolates. Lerping ends the step without writing the end values, so the caller
 * follows it with Done.
 */
#include "tween/TweenLerpData.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace Brisolen::Tween {

TweenLerpData::TweenLerpData(FloatArray start, FloatArray end, const TweenData& tweenData)
    : m_ease(tweenData.m_easeType), m_start(start), m_end(end), m_timeData(tweenData.m_timeData) {
    // Checked only where assert is compiled in; elsewhere LerpLong and Swap limit themselves to
    // the shorter length.
    assert(m_start.size() == m_end.size() && "a tween step needs start and end values of equal length");
    Replay();
}

TweenLerpData::TweenLerpData(float start, float end, const TweenData& tweenData)
    : TweenLerpData(FloatArray{start}, FloatArray{end}, tweenData) {}

TweenLerpData::TweenLerpData(float start, float end, float duration, float delay)
    : TweenLerpData(FloatArray{start}, FloatArray{end}, TweenData(TimeData(duration, delay))) {}

TweenLerpData::TweenLerpData(FloatArray start, FloatArray end, float duration, float delay)
    : TweenLerpData(std::move(start), std::move(end), TweenData(TimeData(duration, delay))) {}

TweenLerpData::TweenLerpData(Platform::Vector2 start, Platform::Vector2 end, float duration, float delay)
    : TweenLerpData(FloatArray{start.x, start.y}, FloatArray{end.x, end.y}, TweenData(TimeData(duration, delay))) {}

TweenLerpData::TweenLerpData(float start, float end, const TimeData& timeData)
    : TweenLerpData(FloatArray{start}, FloatArray{end}, TweenData(timeData)) {}

void TweenLerpData::Replay() {
    // Only the delay is drawn here. The duration is drawn in Waiting, so a replayed step can
    // differ in both.
    m_timer = Chrono::Timer(m_timeData.m_delay.GetRand());
    m_phase = Phase::Waiting;
}

bool TweenLerpData::Waiting(float dt, StepValues& out) {
    out.CopyFrom(m_start);
    if (m_timer.UpdateTimer(dt)) return true;
    m_timer = Chrono::Timer(m_timeData.m_duration.GetRand());
    m_phase = Phase::Running;
    return true;
}

void TweenLerpData::LerpLong(float e, StepValues& out) const {
    // Must come before data() is taken, since assign may move the storage. With start 2, end 12
    // and e 0.5 a slot becomes 7.
    if (out.size() != m_start.size()) out.assign(m_start.size(), 0.f);
    const std::size_t n = std::min(m_start.size(), m_end.size());
    float* values = out.data();
    const float* start = m_start.data();
    const float* end = m_end.data();
    for (std::size_t i = 0; i < n; ++i) values[i] = start[i] + e * (end[i] - start[i]);
}

void TweenLerpData::Swap() {
    const std::size_t n = std::min(m_start.size(), m_end.size());
    // Only the values change places; easing, times and phase stay, so 0 to 10 becomes 10 to 0
    // under the same curve.
    for (std::size_t i = 0; i < n; ++i) std::swap(m_start[i], m_end[i]);
}

void TweenLerpData::Done(StepValues& out) {
    m_phase = Phase::Over;
    out.CopyFrom(m_end);
}

}  // namespace Brisolen::Tween
