#include "generic/Random.h"

#include <random>

namespace Brisolen {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

RandomEngine::RandomEngine(std::uint64_t seed) {
    // SplitMix64 never yields four zero words in a row, so the state is never all zero.
    for (auto& s : m_s) s = SplitMix(seed);
}

RandomEngine::result_type RandomEngine::operator()() {
    const std::uint64_t result = RotateLeft(m_s[1] * 5, 7) * 9;
    const std::uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = RotateLeft(m_s[3], 45);
    return result;
}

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
    const float r = min + static_cast<float>((static_cast<double>(max) - static_cast<double>(min)) * NextDouble());
    return r < max || max <= min ? r : min;  // float rounding can reach max; keep it half-open
}

}  // namespace Brisolen
