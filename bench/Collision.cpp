// The room's per-frame collision test: pending drops tested against their candidates every
// frame until they hit. Reports the heap allocations made per frame (expected: none while the
// tasks meet areas without matching triggers or meet nothing at all).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "support/RoomWorld.h"
#include "zarlo/controllers/ZrlCollider.h"
#include "zarlo/controllers/ZrlCollisionController.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlObject.h"

#include "AllocationCount.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Platform::Vector2;

namespace {

SceneObject* AddChildRect(SceneObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
    SceneObject* o = parent->AddChild(std::make_unique<SceneObject>(name));
    o->GetRect()->SetAnchoredPosition(pos);
    o->GetRect()->SetSize(size);
    return o;
}

// One shelf column of `stands` objects below the cups, each with two areas whose ids a
// long prefix makes heap strings; the cups' areas overlap the stands' areas (touching counts)
// when `meeting`, but no trigger matches, so every task stays and is tested in full each frame.
void BuildRoom(SceneObject* main, int stands, int cups, bool meeting) {
    for (int i = 0; i < stands; ++i) {
        SceneObject* s =
            AddChildRect(main, "stand" + std::to_string(i), {0.f, -60.f * static_cast<float>(i)}, {200.f, 50.f});
        auto* c = s->AddComponent<ZrlCollider>();
        c->m_colliders = {
            ColliderData("a_rather_long_area_name_left", AddChildRect(s, "L", {-50.f, 0.f}, {90.f, 40.f})->GetRect()),
            ColliderData("a_rather_long_area_name_right", AddChildRect(s, "R", {50.f, 0.f}, {90.f, 40.f})->GetRect())};
        CollisionData never("nothing_is_called_like_this_at_all", "neither_is_this_one");
        never.m_senderEv = BaseSenderEv("stand", "ev_never");
        c->m_collisionTriggers = {never};
        s->AddComponent<ZrlObject>();
    }
    for (int i = 0; i < cups; ++i) {
        SceneObject* cup = AddChildRect(main, "cup" + std::to_string(i), {0.f, meeting ? 0.f : 300.f}, {40.f, 40.f});
        auto* c = cup->AddComponent<ZrlCollider>();
        c->m_colliders = {
            ColliderData("the_cup_area_with_a_long_id", AddChildRect(cup, "A", {0.f, 0.f}, {40.f, 40.f})->GetRect())};
        cup->AddComponent<ZrlObject>();
    }
}

void BM_CollisionFrame(benchmark::State& state) {
    const int stands = static_cast<int>(state.range(0));
    const int cups = static_cast<int>(state.range(1));
    const bool meeting = state.range(2) != 0;
    Testing::RoomWorld world;
    world.AddRoom("room", [&](SceneObject* main) { BuildRoom(main, stands, cups, meeting); });
    if (!world.Start("room")) {
        state.SkipWithError("room did not start");
        return;
    }
    ZrlGameController* gc = world.Controller();
    for (int i = 0; i < cups; ++i)
        gc->ProcessComponentInteraction(world.Find("cup" + std::to_string(i))->GetComponent<ZrlObject>());
    auto* collision = gc->GetComponentController<ZrlCollisionController>();
    collision->UpdateController(1.f / 60.f);  // first frame: any one-off growth
    const long long before = BenchSupport::AllocationCount();
    for (auto _ : state) collision->UpdateController(1.f / 60.f);
    const long long after = BenchSupport::AllocationCount();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
    state.counters["tasks"] = static_cast<double>(collision->TaskCount());
}

}  // namespace

// stands, pending drops, whether the areas meet.
BENCHMARK(BM_CollisionFrame)->Args({10, 1, 1})->Args({50, 5, 1})->Args({200, 20, 1})->Args({200, 20, 0});

BENCHMARK_MAIN();
