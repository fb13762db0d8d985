/*
 * Supplies random draws, nearest-value searches, rounding, angle arithmetic and a clock text. The
 * drawing functions each take one new generator per call, and its seed comes from a shared
 * sequence, so adding or reordering calls changes later draws. The array form of the unique draw
 * wraps the list form and pads its result.
 */
#include "generic/MathExtensions.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "platform/RandomSeeds.h"
#include "platform/World.h"

namespace Brisolen {

namespace {

// The seeds of the current world; without one (a program that makes none), the process's own.
std::uint64_t FreshUniqueSeed() {
    if (Platform::World* world = Platform::World::Current()) return world->Seeds().Next();
    // Static, so calls made without a world continue one seed sequence instead of restarting it.
    static Platform::RandomSeeds process;
    return process.Next();
}

template <class T>
T NearestOf(T candidate, const std::vector<T>& points) {
    assert(!points.empty() && "the nearest point of an empty list was asked for");
    T best = points.front();
    auto bestDiff = std::abs(candidate - best);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto d = std::abs(candidate - points[i]);
        // The strict comparison keeps the earlier point on a tie: for candidate 5 and points 3, 7
        // the result is 3.
        if (d < bestDiff) {
            bestDiff = d;
            best = points[i];
        }
    }
    return best;
}

}  // namespace

Random MathExtensions::GetRandom() { return Random(FreshUniqueSeed()); }

// nearbyint follows the current rounding mode; under the default one 0.125 becomes 12.5, then 12,
// then 0.12.
float MathExtensions::Round(float f) { return std::nearbyint(f * 100.f) / 100.f; }

float MathExtensions::GetNearestPointf(float candidate, const std::vector<float>& points) {
    return NearestOf(candidate, points);
}

int MathExtensions::GetNearestPointi(int candidate, const std::vector<int>& points) {
    // Differences in 64 bits so that far-apart integers do not overflow.
    std::vector<long long> wide(points.begin(), points.end());
    return static_cast<int>(NearestOf(static_cast<long long>(candidate), wide));
}

float MathExtensions::AngleBetween(float x, float y, float angleOffset) {
    float a = std::atan2(y, x) * (180.f / 3.14159265358979323846f) + angleOffset;
    // atan2 gives negative angles below the x axis: (0, -1) with no offset is -90 and becomes 270.
    if (a < 0.f) a += 360.f;
    return std::fmod(a, 360.f);
}

float MathExtensions::ClampAngle(float angle, float min, float max) {
    // Wrapping comes before limiting, so -30 with limits 0 and 90 turns into 330 and yields 90,
    // not 0.
    if (angle < 0.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return Clamp(angle, min, max);
}

std::vector<int> MathExtensions::GetRandomValue(int min, int max, int count) {
    Random rnd = GetRandom();
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) out.push_back(rnd.Next(min, max));
    return out;
}

std::vector<int> MathExtensions::GetUniqueRandomValue(int min, int max, int count, const std::vector<int>& exception) {
    count = Clamp(count, 0, max);
    std::unordered_set<int> excluded;
    // Out-of-range and repeated exceptions must not count, or the drawable total would come out
    // too low: for [0, 5) and exceptions 1, 1, 9 one value is excluded and four remain.
    for (int e : exception)
        if (e >= min && e < max) excluded.insert(e);
    const long long drawable =
        std::max(0LL, static_cast<long long>(max) - min - static_cast<long long>(excluded.size()));
    if (count > drawable) count = static_cast<int>(drawable);

    Random rnd = GetRandom();
    std::vector<int> out;
    std::unordered_set<int> seen;
    // Draws are repeated until enough new values turn up, so the loop ends only because count was
    // capped at the drawable total; an empty range gives zero and draws nothing.
    while (static_cast<int>(out.size()) < count) {
        const int v = rnd.Next(min, max);
        if (excluded.count(v) || !seen.insert(v).second) continue;
        out.push_back(v);
    }
    return out;
}

std::vector<int> MathExtensions::GetUniqueRandomValueArr(int min, int max, int count,
                                                         const std::vector<int>& exception) {
    // Sized from the requested count, since the list may come back shorter.
    std::vector<int> out(static_cast<std::size_t>(std::max(count, 0)), 0);
    const std::vector<int> values = GetUniqueRandomValue(min, max, count, exception);
    std::copy_n(values.begin(), std::min(values.size(), out.size()), out.begin());
    return out;
}

std::string MathExtensions::SecToString(int sec) {
    const int minutes = (sec % 3600) / 60;
    // The remainder keeps the sign of sec: 3725 gives "2:05" and -65 gives "-1:-05".
    const int seconds = sec % 60;
    char buf[32];
    // Two digits for the seconds, after the sign of a negative remainder.
    std::snprintf(buf, sizeof buf, "%d:%s%02d", minutes, seconds < 0 ? "-" : "", std::abs(seconds));
    return buf;
}

}  // namespace Brisolen
