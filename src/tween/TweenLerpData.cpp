#include "tween/TweenLerpData.h"

#include <algorithm>
#include <cassert>
#include <utility>


namespace Brisolen::Tween {

TweenLerpData::TweenLerpData(FloatArray start, FloatArray end, const TweenData& tweenData)
    : m_start(start), m_end(end), m_tweenData(tweenData) {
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
    Values = m_start;
    m_delayTimer.emplace(m_tweenData.m_timeData.m_delay.GetRand());
    m_lerpTimer.reset();
}

bool TweenLerpData::Waiting(float dt) {
    if (m_delayTimer->UpdateTimer(dt)) return true;
    m_lerpTimer.emplace(m_tweenData.m_timeData.m_duration.GetRand());
    m_delayTimer.reset();
    return true;
}

void TweenLerpData::LerpLong(float e) {
    const std::size_t n = std::min({Values.size(), m_start.size(), m_end.size()});
    float* values = Values.data();
    const float* start = m_start.data();
    const float* end = m_end.data();
    for (std::size_t i = 0; i < n; ++i) values[i] = start[i] + e * (end[i] - start[i]);
}

void TweenLerpData::Swap() {
    const std::size_t n = std::min(m_start.size(), m_end.size());
    for (std::size_t i = 0; i < n; ++i) std::swap(m_start[i], m_end[i]);
}

void TweenLerpData::Done() {
    m_delayTimer.reset();
    m_lerpTimer.reset();
    Values = m_end;
}

}  // namespace Brisolen::Tween
