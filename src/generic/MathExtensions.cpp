/*
 * Supplies seeded random draws, rounding, nearest-point search, angle wrapping and clock text. One
 * process-wide seed source, a base and a counter, feeds every generator: each GetRandom call takes
 * the next count and hashes it with the base. The list-drawing methods create one generator per
 * call and take all their values from it, so after SeedRandom the results depend on the order of
 * calls.
 */
#include "generic/MathExtensions.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <unordered_set>

namespace Brisolen {

namespace {

// Each step can be undone modulo 2^64 (an addition, xor-shifts, odd multipliers), so different
// inputs always give different outputs. The uniqueness of the seeds rests on this.
std::uint64_t Mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// 128 bits from the system's entropy source, hashed to 64: read once per process.
std::uint64_t EntropySeed() {
    std::random_device device;
    const std::uint64_t hi = (static_cast<std::uint64_t>(device()) << 32) | device();
    const std::uint64_t lo = (static_cast<std::uint64_t>(device()) << 32) | device();
    // Hashing lo first keeps equal halves from cancelling to zero in the XOR.
    return Mix(hi ^ Mix(lo));
}

// The process-wide base seed and the number of seeds handed out since it was set.
struct SeedSource {
    std::atomic<std::uint64_t> base{EntropySeed()};
    std::atomic<std::uint64_t> count{0};
};

SeedSource& Source() {
    // Built on first use, once even if several threads arrive together; the entropy read happens
    // then, also when SeedRandom is the first caller.
    static SeedSource source;
    return source;
}

// The next seed of the process: unique within it (a counter mixed into the base) and, with a
// base from entropy, unpredictable from outside.
std::uint64_t FreshUniqueSeed() {
    SeedSource& s = Source();
    // The atomic increment gives concurrent callers different n; no other data is published
    // through it, so relaxed order is enough.
    const std::uint64_t n = s.count.fetch_add(1, std::memory_order_relaxed);
    return Mix(s.base.load(std::memory_order_relaxed) ^ Mix(n));
}

}  // namespace

void MathExtensions::SeedRandom(std::uint64_t seed) {
    SeedSource& s = Source();
    s.base.store(Mix(seed), std::memory_order_relaxed);
    // Without the restart, the same seed would give different draws depending on how many
    // generators were handed out before.
    s.count.store(0, std::memory_order_relaxed);
}

void MathExtensions::SeedRandomFromEntropy() { SeedRandom(EntropySeed()); }

namespace {

template <class T>
T NearestOf(T candidate, const std::vector<T>& points) {
    assert(!points.empty() && "the nearest point of an empty list was asked for");
    T best = points.front();
    auto bestDiff = std::abs(candidate - best);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto d = std::abs(candidate - points[i]);
        // The strict comparison keeps the earliest point on a tie: candidate 5 with points {4, 6}
        // gives 4.
        if (d < bestDiff) { bestDiff = d; best = points[i]; }
    }
    return best;
}

}  // namespace

Random MathExtensions::GetRandom() { return Random(FreshUniqueSeed()); }

// nearbyint follows the current rounding mode, halves to even by default: 0.125 becomes 12.5, then
// 12, then 0.12.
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
    // atan2 gives -180 to 180 degrees, so (0, -1) with no offset is -90 and wraps to 270.
    float a = std::atan2(y, x) * (180.f / 3.14159265358979323846f) + angleOffset;
    if (a < 0.f) a += 360.f;
    return std::fmod(a, 360.f);
}

float MathExtensions::ClampAngle(float angle, float min, float max) {
    if (angle < 0.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    // Wrapping comes before clamping, so -30 with bounds 0 and 90 becomes 330 and ends at 90, not
    // 0.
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
    for (int e : exception)
        if (e >= min && e < max) excluded.insert(e);
    // Only distinct exceptions inside the range are subtracted: for [0, 5) with {2, 2, 9}, that is
    // 5 - 1 = 4. The 64-bit difference cannot overflow for wide ranges.
    const long long drawable = std::max(0LL, static_cast<long long>(max) - min - static_cast<long long>(excluded.size()));
    if (count > drawable) count = static_cast<int>(drawable);

    Random rnd = GetRandom();
    std::vector<int> out;
    std::unordered_set<int> seen;
    while (static_cast<int>(out.size()) < count) {
        const int v = rnd.Next(min, max);
        // Rejected values are drawn again, which ends because count is at most drawable; redraws
        // grow more frequent as count nears it.
        if (excluded.count(v) || !seen.insert(v).second) continue;
        out.push_back(v);
    }
    return out;
}

std::vector<int> MathExtensions::GetUniqueRandomValueArr(int min, int max, int count, const std::vector<int>& exception) {
    // Sized by the requested count, so [0, 3) with count 5 gives three drawn values and then two
    // zeros; a 0 may be drawn or filler.
    std::vector<int> out(static_cast<std::size_t>(std::max(count, 0)), 0);
    const std::vector<int> values = GetUniqueRandomValue(min, max, count, exception);
    std::copy_n(values.begin(), std::min(values.size(), out.size()), out.begin());
    return out;
}

std::string MathExtensions::SecToString(int sec) {
    // Remainders keep the sign of sec: 3725 gives "2:05", and -65 gives -1 and -5, printed as
    // "-1:-05".
    const int minutes = (sec % 3600) / 60;
    const int seconds = sec % 60;
    char buf[32];
    // Two digits for the seconds, after the sign of a negative remainder.
    std::snprintf(buf, sizeof buf, "%d:%s%02d", minutes, seconds < 0 ? "-" : "", std::abs(seconds));
    return buf;
}

}  // namespace Brisolen
