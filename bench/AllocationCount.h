#pragma once
// Heap allocations of a benchmark program, counted by replacing the global operator new and
// delete with plain malloc and free behind a counter. Each benchmark program is one source
// file: include this in that file only (the replacements are definitions).
#include <atomic>
#include <cstdlib>
#include <new>

namespace BenchSupport {

inline std::atomic<long long> g_allocationCount{0};

// Allocations since the program started; benchmarks compare two readings.
inline long long AllocationCount() { return g_allocationCount.load(std::memory_order_relaxed); }

}  // namespace BenchSupport

// The compiler cannot see that the malloc and free behind these pair up.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    BenchSupport::g_allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
