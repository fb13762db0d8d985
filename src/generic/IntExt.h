#pragma once
// Bit tricks on 32-bit integers.
#include <bit>
#include <cstdint>

namespace Brisolen {

class IntExt {
public:
    // Exactly one bit of the 32-bit value is set (so the lowest int, only the sign bit, counts).
    static bool IsPowerOfTwo(int v) { return std::popcount(static_cast<std::uint32_t>(v)) == 1; }
    // v when it is a power of two; else the highest power of two below v (by smearing the top
    // bit right and subtracting the result shifted right by one); 0 for 0 and for negatives other than the lowest int.
    static int PrevPowerOfTwo(int v) {
        if (IsPowerOfTwo(v)) return v;
        v |= v >> 1;
        v |= v >> 2;
        v |= v >> 4;
        v |= v >> 8;
        v |= v >> 16;
        return v - (v >> 1);
    }
};

}  // namespace Brisolen
