#pragma once
// The steps a lerper plays. Most tweens have a single step: it is kept inside the list, next
// to the list's count, so an update reaches it without leaving the tween's own memory; two or
// more steps live in a vector. A list is built in place and never copied.
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "tween/TweenLerpData.h"

namespace Brisolen::Tween {

class StepList {
public:
    explicit StepList(std::vector<TweenLerpData> steps) : m_size(static_cast<std::uint32_t>(steps.size())) {
        if (m_size == 1) {
            ::new (static_cast<void*>(&m_one)) TweenLerpData(std::move(steps.front()));
        } else {
            ::new (static_cast<void*>(&m_many)) std::vector<TweenLerpData>(std::move(steps));
        }
    }
    StepList(const StepList&) = delete;
    StepList& operator=(const StepList&) = delete;
    ~StepList() {
        if (m_size == 1) m_one.~TweenLerpData();
        else m_many.~vector();
    }

    std::size_t size() const { return m_size; }
    // The step of a one-step list: its address is fixed, no index or vector to read.
    TweenLerpData& Single() { return m_one; }
    bool empty() const { return m_size == 0; }
    TweenLerpData& operator[](std::size_t i) { return data()[i]; }
    const TweenLerpData& operator[](std::size_t i) const { return data()[i]; }
    TweenLerpData* begin() { return data(); }
    TweenLerpData* end() { return data() + m_size; }
    const TweenLerpData* begin() const { return data(); }
    const TweenLerpData* end() const { return data() + m_size; }

private:
    TweenLerpData* data() { return m_size == 1 ? &m_one : m_many.data(); }
    const TweenLerpData* data() const { return m_size == 1 ? &m_one : m_many.data(); }

    std::uint32_t m_size = 0;
    union {
        TweenLerpData m_one;                // the only step, when there is one
        std::vector<TweenLerpData> m_many;  // the steps otherwise
    };
};

}  // namespace Brisolen::Tween
