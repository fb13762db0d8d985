// A random draw from a freshly seeded generator, as every random duration, delay and
// particle asks for one. Goal: far below a plain tween step's cost (under 1 us).
#include <benchmark/benchmark.h>

#include "generic/MathExtensions.h"

namespace {

void BM_FreshGeneratorDraw(benchmark::State& state) {
    float sum = 0.f;
    for (auto _ : state) sum += Brisolen::MathExtensions::GetRandom().Range(0.5f, 2.f);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_FreshGeneratorDraw)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
