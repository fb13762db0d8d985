#pragma once
// The timing of a tween or lerp: a duration and a delay before the start, both in seconds and
// both ranges (a draw from each gives the actual values).
#include "generic/RangeData.h"

namespace Brisolen {

class TimeData {
public:
    RangeData m_duration;
    RangeData m_delay;

    TimeData() = default;
    explicit TimeData(float duration) : m_duration(duration), m_delay(0.f) {}
    TimeData(float duration, float delay) : m_duration(duration), m_delay(delay) {}
    explicit TimeData(const RangeData& duration) : m_duration(duration), m_delay(0.f) {}
    TimeData(const RangeData& duration, const RangeData& delay) : m_duration(duration), m_delay(delay) {}

    template <class V>
    void Fields(V& v) {
        v("m_duration", m_duration, "length in seconds");
        v("m_delay", m_delay, "seconds before the start");
    }
};

}  // namespace Brisolen
