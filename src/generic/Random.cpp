#include "generic/Random.h"

namespace Brisolen {

int Random::Next(int minValue, int maxValue) {
    if (maxValue <= minValue) return minValue;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxValue) - minValue);
    std::uniform_int_distribution<std::uint64_t> dist(0, span - 1);
    return static_cast<int>(static_cast<std::int64_t>(minValue) + static_cast<std::int64_t>(dist(m_engine)));
}

double Random::NextDouble() {
    // 53 random bits: every double in [0, 1) on a 2^-53 grid, never 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

float Random::Range(float min, float max) {
    const float r = min + static_cast<float>((static_cast<double>(max) - min) * NextDouble());
    return r < max || max <= min ? r : min;  // float rounding can reach max; keep it half-open
}

}  // namespace Brisolen
