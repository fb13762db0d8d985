// The home's moving pictures, one frame at a time: a snowfall of 200 ice pieces falling (pieces
// keep reaching the lower edge and starting again above while measured), and the painting canvas
// taking one dot a frame from a stock of 500 (recycled, so the stock wraps around while measured).
// Heap allocations during the measured frames are counted (AllocationCount.h) and reported per
// frame: both make everything at room start, so 0 is the goal.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "home/DrawCanvas.h"
#include "home/IceController.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "support/RoomObjects.h"
#include "support/RoomWorld.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlObject.h"

#include "AllocationCount.h"

using Platform::SceneObject;
using Tanglepod::Nestwick::DrawCanvas;
using Tanglepod::Nestwick::IceController;

namespace {

constexpr float kDt = 1.f / 60.f;

void BM_SnowfallFrame(benchmark::State& state) {
    Platform::Sprite sprite;
    sprite.size = {24.f, 24.f};
    Testing::RoomWorld world;
    world.AddRoom("room", [&](SceneObject* main) {
        SceneObject* sky = Testing::AddRoomObject(main, "Sky", {0.f, 0.f}, {1280.f, 720.f});
        SceneObject* piece = Testing::AddRoomObject(main, "Piece", {0.f, 0.f}, {24.f, 24.f});
        auto* c = sky->AddComponent<IceController>();
        c->m_onStartEv.m_eventId = "ev_snow";
        c->m_area = sky->GetRect();
        c->m_template = piece;
        c->m_sprites = {&sprite};
        c->m_total = 200;
        c->m_speedMin = 200;
        c->m_speedMax = 600;
    });
    if (!world.Start("room")) {
        state.SkipWithError("the room did not start");
        return;
    }
    auto* snow = world.Find("Sky")->GetComponent<IceController>();
    world.Controller()->BroadcastEvent(world.Find("Sky")->GetComponent<Brisolen::Zarlo::ZrlObject>(),
                                       Brisolen::Zarlo::BaseSenderEv("", "ev_snow"));
    for (int frame = 0; frame < 60 * 5; ++frame) snow->UpdateComponent(kDt);  // every piece round at least once

    const long long before = BenchSupport::AllocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        snow->UpdateComponent(kDt);
        ++frames;
    }
    state.counters["pieces"] = static_cast<double>(snow->Pieces().size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(BenchSupport::AllocationCount() - before) / static_cast<double>(frames);
    if (!snow->IsAnimated()) state.SkipWithError("the snowfall stopped while measured");
}

void BM_PaintFrame(benchmark::State& state) {
    Testing::RoomWorld world;
    world.AddRoom("room", [&](SceneObject* main) {
        SceneObject* sheet = Testing::AddRoomObject(main, "Sheet", {0.f, 0.f}, {800.f, 600.f});
        SceneObject* dot = Testing::AddPlainElement(main, "Dot", {0.f, 0.f}, {16.f, 16.f});
        auto* image = dot->AddComponent<Platform::Image>();
        image->catchesTouches = false;
        auto* c = sheet->AddComponent<DrawCanvas>();
        c->m_canvasArea = sheet->GetRect();
        c->m_reference = image;
        c->m_size = {16.f, 16.f};
        c->m_maxCapacity = 500;
        c->m_isRecycleable = true;
    });
    if (!world.Start("room")) {
        state.SkipWithError("the room did not start");
        return;
    }
    auto* canvas = world.Find("Sheet")->GetComponent<DrawCanvas>();
    const Platform::Vector2 centre = world.Find("Sheet")->GetRect()->WorldPosition();
    int step = 0;
    auto paint = [&] {
        const float x = static_cast<float>(step % 300) - 150.f, y = static_cast<float>((step * 7) % 200) - 100.f;
        canvas->Draw({centre.x + x, centre.y + y, 0.f});
        ++step;
    };
    for (int i = 0; i < 600; ++i) paint();  // the stock used up once and started again

    const long long before = BenchSupport::AllocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        paint();
        ++frames;
    }
    state.counters["dots"] = static_cast<double>(canvas->Dots().size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(BenchSupport::AllocationCount() - before) / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(BM_SnowfallFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
