/*
 * Turns a base and a running count into a stream of 64-bit seeds, hashing both with Mix.
 */
#include "platform/RandomSeeds.h"

#include <random>

namespace Platform {

namespace {

std::uint64_t Mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// 128 bits from the system's entropy source, hashed to 64.
std::uint64_t EntropySeed() {
    std::random_device device;
    const std::uint64_t hi = (static_cast<std::uint64_t>(device()) << 32) | device();
    const std::uint64_t lo = (static_cast<std::uint64_t>(device()) << 32) | device();
    return Mix(hi ^ Mix(lo));
}

}  // namespace

RandomSeeds::RandomSeeds(std::optional<std::uint64_t> base) : m_base(base ? Mix(*base) : EntropySeed()) {}

std::uint64_t RandomSeeds::Next() {
    const std::uint64_t n = m_count.fetch_add(1, std::memory_order_relaxed);
    // Each step of Mix can be undone, as can the xor, so under one base two different counts can't
    // give the same seed.
    return Mix(m_base ^ Mix(n));
}

}  // namespace Platform
