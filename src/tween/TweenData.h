#pragma once
// The timing and shape of tween steps, and how a tween loops.
#include <cstdint>

#include "generic/TimeData.h"
#include "platform/Fields.h"
#include "tween/Easing.h"

namespace Brisolen::Tween {

// Stored in scene files by number.
enum class TweenType : std::uint8_t {
    To = 0,  // the step's value is absolute
    By = 1,  // the step's value is added to the value at which the step starts
};
const Platform::EnumInfo& EnumInfoOf(TweenType);

// Stored in scene files by number.
enum class Loop : std::uint8_t {
    Restart = 0,  // every pass starts again from the first step
    Yoyo = 1,     // passes alternate forwards and backwards
};
const Platform::EnumInfo& EnumInfoOf(Loop);

struct LoopData {
    int m_loopCount = 0;
    Loop m_loopType = Loop::Restart;

    LoopData() = default;
    explicit LoopData(int count) : m_loopCount(count) {}
    LoopData(int count, Loop loopType) : m_loopCount(count), m_loopType(loopType) {}

    template <class V>
    void Fields(V& v) {
        v("m_loopCount", m_loopCount,
          "extra plays after the first (0 plays once, 2 plays three times); negative repeats until stopped");
        v("m_loopType", m_loopType, "how a repeat starts: Restart or back and forth");
    }
};

// The timing and shape of one step.
struct TweenData {
    TweenType m_tweenType = TweenType::To;
    Easing m_easeType = Easing::Linear;
    TimeData m_timeData;

    TweenData() = default;
    explicit TweenData(const TimeData& timeData) : m_timeData(timeData) {}
    TweenData(Easing easeType, const TimeData& timeData) : m_easeType(easeType), m_timeData(timeData) {}
    TweenData(TweenType tweenType, Easing easeType, const TimeData& timeData)
        : m_tweenType(tweenType), m_easeType(easeType), m_timeData(timeData) {}

    template <class V>
    void Fields(V& v) {
        v("m_tweenType", m_tweenType, "To the value, From it, or By it");
        v("m_easeType", m_easeType, "the easing curve");
        v("m_timeData", m_timeData, "duration and delay ranges, seconds");
    }
};

}  // namespace Brisolen::Tween
