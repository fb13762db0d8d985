#pragma once
// A pseudo-random generator (64-bit Mersenne twister). Get one from MathExtensions::GetRandom,
// which seeds every generator afresh; integer draws are over half-open ranges [min, max).
#include <cstdint>
#include <random>

namespace Brisolen {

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

    std::mt19937_64& Engine() { return m_engine; }

private:
    std::mt19937_64 m_engine;
};

}  // namespace Brisolen
