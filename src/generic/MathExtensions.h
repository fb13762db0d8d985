#pragma once
// Number helpers: random draws from freshly seeded generators, clamping with the ordering
// rules of the system's comparisons, halves-to-even rounding, angles and a clock text.
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "generic/Random.h"

namespace Brisolen {

class MathExtensions {
public:
    // A new generator with a fresh seed; every call returns an independently seeded generator.
    // The seeds derive in order from the current world's (Platform::RandomSeeds): from its
    // options' seed when it has one (the same seed gives the same draws in the same order,
    // for repeatable runs), else from the system's entropy source.
    static Random GetRandom();

    // Three-way comparison where a not-a-number float is below every number (and equal to itself).
    template <class T>
    static int CompareTo(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
            if (std::isnan(b)) return 1;
        }
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    // lower if val compares below lower; else val if it compares at most upper; else upper.
    // A not-a-number val yields lower.
    template <class T>
    static T Clamp(T val, T lower, T upper) {
        if (CompareTo(val, lower) < 0) return lower;
        if (CompareTo(val, upper) <= 0) return val;
        return upper;
    }

    // f to two decimals: f * 100 rounded to the nearest whole number, halves to even, / 100.
    static float Round(float f);
    // The element nearest to candidate (the earliest on a tie); the list must not be empty.
    static float GetNearestPointf(float candidate, const std::vector<float>& points);
    static int GetNearestPointi(int candidate, const std::vector<int>& points);
    // Degrees of the direction (x, y) plus angleOffset, in [0, 360).
    static float AngleBetween(float x, float y, float angleOffset);
    // +360 if below 0, then -360 if above 360, then Clamp to [min, max].
    static float ClampAngle(float angle, float min, float max);
    static int Flip(int i) { return -i; }
    static bool IsWithin(int val, int lower, int upper) { return lower <= val && val <= upper; }

    // count integers from one generator, each uniform in [min, max); repeats allowed.
    static std::vector<int> GetRandomValue(int min, int max, int count);
    // Distinct integers uniform in [min, max) outside exception, in the order they were drawn.
    // count is clamped to [0, max], and further to the number of values that can be drawn (so
    // an impossible request returns every drawable value instead of drawing for ever).
    static std::vector<int> GetUniqueRandomValue(int min, int max, int count, const std::vector<int>& exception = {});
    // An array of count (before clamping) holding GetUniqueRandomValue's values in draw order;
    // slots left over stay 0.
    static std::vector<int> GetUniqueRandomValueArr(int min, int max, int count,
                                                    const std::vector<int>& exception = {});

    // "m:ss" of (sec mod 3600) div 60 and sec mod 60: whole hours are dropped.
    static std::string SecToString(int sec);
};

}  // namespace Brisolen
