// Particle effects: one frame of 20 controllers x 100 particles playing, every controller
// looping so that particles keep finishing and starting new cycles while measured. The
// controllers' updates are timed alone (the room's own per-frame work around them is not),
// after a warm-up in which every particle has been through at least one whole cycle. Heap
// allocations during the timed frames are counted (AllocationCount.h) and reported per
// frame (0 is the goal). Arguments: the kind (0-6), or 7 for the seven kinds side by side.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "support/RoomWorld.h"
#include "zarlo/components/particles/ZrlParticle.h"
#include "zarlo/components/particles/ZrlParticleController.h"
#include "zarlo/objects/ZrlObject.h"

#include "AllocationCount.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;

namespace {

constexpr int kControllers = 20;
constexpr int kParticles = 100;
constexpr int kAllKinds = 7;
constexpr float kDt = 1.f / 60.f;

void BM_ParticleFrame(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Platform::Sprite>> sprites;
    for (int i = 0; i < 3; ++i) {
        sprites.push_back(std::make_unique<Platform::Sprite>());
        sprites.back()->size = {8.f + 4.f * static_cast<float>(i), 8.f + 4.f * static_cast<float>(i)};
    }
    Testing::RoomWorld world;
    world.AddRoom("room", [&](SceneObject* main) {
        for (int i = 0; i < kControllers; ++i) {
            SceneObject* fx = main->AddChild(std::make_unique<SceneObject>("Fx" + std::to_string(i)));
            fx->GetRect()->SetSize({300.f, 240.f});
            fx->AddComponent<ZrlObject>();
            SceneObject* piece = fx->AddChild(std::make_unique<SceneObject>("Piece"));
            piece->AddComponent<Platform::Image>();
            auto* c = fx->AddComponent<ZrlParticleController>();
            c->m_type = static_cast<ZrlParticleController::ParticleType>(kind == kAllKinds ? i % kAllKinds : kind);
            c->m_total = kParticles;
            c->m_isLoop = true;
            c->m_template = piece;
            for (auto& s : sprites) c->m_sprites.push_back(s.get());
        }
    });
    if (!world.Start("room")) {
        state.SkipWithError("the room did not start");
        return;
    }
    std::vector<ZrlParticleController*> controllers;
    for (int i = 0; i < kControllers; ++i) {
        auto* c = world.Find("Fx" + std::to_string(i))->GetComponent<ZrlParticleController>();
        c->OnParticleStart();
        controllers.push_back(c);
    }
    // Longer than the longest cycle (a firefly's delay and life: under 18 s).
    for (int frame = 0; frame < 60 * 20; ++frame)
        for (ZrlParticleController* c : controllers) c->UpdateComponent(kDt);

    const long long before = BenchSupport::AllocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        for (ZrlParticleController* c : controllers) c->UpdateComponent(kDt);
        ++frames;
    }
    state.counters["particles"] = kControllers * kParticles;
    state.counters["allocs_per_frame"] =
        static_cast<double>(BenchSupport::AllocationCount() - before) / static_cast<double>(frames);
    for (ZrlParticleController* c : controllers)
        if (!c->IsAnimated()) state.SkipWithError("a controller stopped while measured");
}

}  // namespace

BENCHMARK(BM_ParticleFrame)->DenseRange(0, kAllKinds)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
