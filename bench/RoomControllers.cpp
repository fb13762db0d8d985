// A room frame (controllers, then objects) while 100 things fall, and while a crayon paints on
// three overlapping canvases of 500 dots each. Reports the heap allocations made per frame
// (expected: none; drops, which happen between frames, are not counted).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "support/RoomObjects.h"
#include "support/RoomWorld.h"
#include "zarlo/components/ZrlCanvas.h"
#include "zarlo/components/ZrlDrawer.h"
#include "zarlo/components/ZrlGravityable.h"
#include "zarlo/components/ZrlGroundable.h"
#include "zarlo/components/ZrlLayerable.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/ZrlObject.h"

#include "AllocationCount.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;
using Platform::Vector2;

namespace {

constexpr float kDt = 1.f / 60.f;

// 100 layered things in ten rows of ten, high up; a floor across the bottom.
void BuildFallRoom(SceneObject* main) {
    SceneObject* floor = Testing::AddRoomObject(main, "Floor", {0.f, -330.f}, {1280.f, 40.f});
    floor->AddComponent<ZrlGroundable>()->m_groundArea = floor->GetRect();
    for (int i = 0; i < 100; ++i) {
        SceneObject* toy = Testing::AddRoomObject(
            main, "toy" + std::to_string(i),
            {-550.f + 120.f * static_cast<float>(i % 10), 300.f - 10.f * static_cast<float>(i / 10)}, {40.f, 40.f});
        toy->AddComponent<ZrlGravityable>();
        toy->AddComponent<ZrlLayerable>()->m_layerableArea = toy->GetRect();
    }
}

void BM_FallingFrame(benchmark::State& state) {
    Testing::RoomWorld world;
    world.AddRoom("room", BuildFallRoom);
    if (!world.Start("room")) {
        state.SkipWithError("room did not start");
        return;
    }
    ZrlGameController* gc = world.Controller();
    std::vector<ZrlObject*> toys;
    std::vector<ZrlGravityable*> gravity;
    std::vector<Vector2> start;
    for (int i = 0; i < 100; ++i) {
        SceneObject* go = world.Find("toy" + std::to_string(i));
        toys.push_back(go->GetComponent<ZrlObject>());
        gravity.push_back(go->GetComponent<ZrlGravityable>());
        start.push_back(go->GetRect()->AnchoredPosition());
    }
    // Every thing back up and dropped again, as many fingers would.
    auto dropAll = [&] {
        for (std::size_t i = 0; i < 100; ++i) {
            toys[i]->RootRect()->SetAnchoredPosition(start[i]);
            gc->ProcessComponentInteraction(toys[i]);
            toys[i]->IsInAction = false;
        }
    };
    dropAll();
    gc->UpdateSceneController(kDt);  // first frame: any one-off growth
    long long counted = 0;
    long long falling = 0;
    for (auto _ : state) {
        if (!gravity[0]->ShouldFall()) {
            state.PauseTiming();
            dropAll();
            state.ResumeTiming();
        }
        const long long before = BenchSupport::AllocationCount();
        gc->UpdateSceneController(kDt);
        counted += BenchSupport::AllocationCount() - before;
        for (ZrlGravityable* g : gravity) falling += g->ShouldFall() ? 1 : 0;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(state.iterations()));
    state.counters["falling_per_frame"] =
        benchmark::Counter(static_cast<double>(falling) / static_cast<double>(state.iterations()));
}

// Three sheets overlapping in the middle of the screen, 500 dots each, and a crayon.
void BuildPaintRoom(SceneObject* main) {
    for (int i = 0; i < 3; ++i) {
        SceneObject* paper = Testing::AddRoomObject(main, "Paper" + std::to_string(i),
                                                    {-100.f + 100.f * static_cast<float>(i), 0.f}, {500.f, 400.f});
        SceneObject* dot = Testing::AddPlainElement(paper, "Dot", {0.f, 0.f}, {8.f, 8.f});
        dot->AddComponent<Platform::Image>()->SetCatchesTouches(false);
        auto* canvas = paper->AddComponent<ZrlCanvas>();
        canvas->m_canvasArea = paper->GetRect();
        canvas->m_reference = dot->GetComponent<Platform::Image>();
        canvas->m_maxCapacity = 500;
    }
    SceneObject* crayon = Testing::AddRoomObject(main, "Crayon", {0.f, 0.f}, {30.f, 90.f});
    SceneObject* tip = Testing::AddPlainElement(crayon, "Tip", {0.f, -45.f}, {10.f, 10.f});
    auto* drawer = crayon->AddComponent<ZrlDrawer>();
    drawer->m_drawArea = tip->GetRect();
    drawer->m_color = {0.2f, 0.4f, 0.9f, 1.f};
}

void BM_PaintingFrame(benchmark::State& state) {
    Testing::RoomWorld world;
    world.AddRoom("room", BuildPaintRoom);
    if (!world.Start("room")) {
        state.SkipWithError("room did not start");
        return;
    }
    ZrlGameController* gc = world.Controller();
    ZrlObject* crayon = world.Find("Crayon")->GetComponent<ZrlObject>();
    gc->BeginComponentInteraction(crayon);  // the drag of a crayon has begun
    Platform::ElementRect* rt = crayon->RootRect();
    // The tip moves on a closed curve over the overlap, a new point every frame; the pools
    // fill up during the warm-up and the last dot of each follows the tip from then on.
    long long frame = 0;
    auto move = [&] {
        const float a = static_cast<float>(frame++) * 0.0137f;
        rt->SetAnchoredPosition({120.f * std::sin(a * 3.f), 100.f * std::cos(a * 2.f)});
    };
    for (int i = 0; i < 1600; ++i) {
        move();
        gc->UpdateSceneController(kDt);
    }
    long long counted = 0;
    for (auto _ : state) {
        move();
        const long long before = BenchSupport::AllocationCount();
        gc->UpdateSceneController(kDt);
        counted += BenchSupport::AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(BM_FallingFrame);
BENCHMARK(BM_PaintingFrame);

BENCHMARK_MAIN();
