#pragma once
// A light pseudo-random generator (xoshiro256**, 32 bytes of state, seeded through SplitMix64).
// Get one from MathExtensions::GetRandom, which gives every generator a fresh seed; integer
// draws are over half-open ranges [min, max).
#include <cstdint>
#include <limits>

namespace Brisolen {

// The bit source: a UniformRandomBitGenerator for the standard distributions.
class RandomEngine {
public:
    using result_type = std::uint64_t;
    explicit RandomEngine(std::uint64_t seed);
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()();

private:
    std::uint64_t m_s[4];
};

class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    // Uniform in [minValue, maxValue); minValue when the range is empty.
    int Next(int minValue, int maxValue);
    // Uniform in [0, maxValue); 0 when maxValue <= 0.
    int Next(int maxValue) { return Next(0, maxValue); }
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform in [min, max) as a float (min when they are equal).
    float Range(float min, float max);

    RandomEngine& Engine() { return m_engine; }

private:
    RandomEngine m_engine;
};

}  // namespace Brisolen
