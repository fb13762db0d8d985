#pragma once
// The seeds of a world's random generators. Each seed is unique within its source (a counter
// mixed into a base) and follows from the base in order: a base given as a number gives the
// same seeds in the same order (repeatable runs); without one, the base is 128 bits read from
// the system's entropy source, so the seeds cannot be guessed from outside.
#include <atomic>
#include <cstdint>
#include <optional>

namespace Platform {

class RandomSeeds {
public:
    explicit RandomSeeds(std::optional<std::uint64_t> base = std::nullopt);
    std::uint64_t Next();

private:
    std::uint64_t m_base;
    std::atomic<std::uint64_t> m_count{0};
};

}  // namespace Platform
