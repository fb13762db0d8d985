// Tween engine throughput: 64,000 float tweens for one frame, side by side with tweeny on the
// same workload (and 1,000 of them, which stay in cache: the arithmetic without the memory
// traffic). Ours lie in a tween arena, as a chainer keeps the tweens it builds, and tweeny's
// in one vector; each writes one float per tween. 10,000 mixed tweens on 10,000 elements, advanced directly and played
// by id through one chainer per element; and every kind of tween over its whole life (steps changing, random durations
// drawn, loops restarting, finishing), whose frames must allocate nothing. Heap allocations during the timed loops are
// counted (AllocationCount.h) and reported per tween update; 0 is the goal.
#include <cstdint>  // before tweeny, whose headers use the fixed-width integers without it

#include <tweeny/tweeny.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/World.h"
#include "tween/CTween.h"
#include "tween/CTweenChainer.h"
#include "tween/CTweenColor.h"
#include "tween/CTweenFade.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenNumber.h"
#include "tween/CTweenRotation.h"
#include "tween/CTweenScale.h"
#include "tween/TweenArena.h"
#include "tween/TweenSpriteAnim.h"

#include "AllocationCount.h"

using namespace Brisolen;
using namespace Brisolen::Tween;

namespace {

constexpr int kFloatTweens = 64000;
constexpr int kElements = 10000;
// Both libraries get 65 s tweens (tweeny's longest duration is 65,535 ms) stepped by 16 ms,
// and a fixed number of iterations so that no tween reaches its end while being measured.
constexpr int kIterations = 2000;
constexpr float kDt = 0.016f;

void Report(benchmark::State& state, int tweensPerIteration, std::size_t allocations) {
    const double updates = static_cast<double>(state.iterations()) * tweensPerIteration;
    state.SetItemsProcessed(static_cast<int64_t>(updates));
    state.counters["ns_per_tween"] =
        benchmark::Counter(updates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_update"] = static_cast<double>(allocations) / updates;
}

// One float written per tween.
class FloatSlot final : public ITweenTarget<TweenNumberData> {
public:
    explicit FloatSlot(float* slot) : m_slot(slot) {}
    TweenNumberData& GetTargetData(TweenNumberData& data) override {
        data.TargetData.assign(1, *m_slot);
        return data;
    }
    void SetTargetData(const TweenNumberData& data) override { *m_slot = data.TargetData[0]; }

private:
    float* m_slot;
};

void BM_FloatTweens_Brisolen(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto size = static_cast<std::size_t>(count);
    std::vector<float> values(size, 0.f);
    std::vector<FloatSlot> slots;
    slots.reserve(size);
    TweenArena arena;
    std::vector<CTween<TweenNumberData>*> tweens;
    tweens.reserve(size);
    for (int i = 0; i < count; ++i) {
        slots.emplace_back(&values[static_cast<std::size_t>(i)]);
        tweens.push_back(&arena.Make<CTween<TweenNumberData>>(
            &slots.back(), TweenLerpData(0.f, 1.f, TweenData(Easing::OutQuad, TimeData(65.f)))));
        tweens.back()->UpdateTween(kDt);  // warm-up: the delay update starts the duration
    }
    const auto before = static_cast<std::size_t>(BenchSupport::AllocationCount());
    for (auto _ : state) {
        for (CTween<TweenNumberData>* t : tweens) t->UpdateTween(kDt);
        benchmark::DoNotOptimize(values.data());
    }
    Report(state, count, static_cast<std::size_t>(BenchSupport::AllocationCount()) - before);
    if (!tweens.front()->IsPlaying()) state.SkipWithError("a tween finished while measured");
}
BENCHMARK(BM_FloatTweens_Brisolen)
    ->Arg(kFloatTweens)
    ->Arg(1000)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);

void BM_FloatTweens_Tweeny(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto size = static_cast<std::size_t>(count);
    std::vector<float> values(size, 0.f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        tweens.push_back(tweeny::from(0.f).to(1.f).during(65000).via(tweeny::easing::quadraticOut));
        values[i] = tweens.back().step(16);  // warm-up, as above
    }
    const auto before = static_cast<std::size_t>(BenchSupport::AllocationCount());
    for (auto _ : state) {
        for (std::size_t i = 0; i < size; ++i) values[i] = tweens[i].step(16);
        benchmark::DoNotOptimize(values.data());
    }
    Report(state, count, static_cast<std::size_t>(BenchSupport::AllocationCount()) - before);
    if (tweens.front().progress() >= 1.f) state.SkipWithError("a tween finished while measured");
}
BENCHMARK(BM_FloatTweens_Tweeny)->Arg(kFloatTweens)->Arg(1000)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

// A headless world with a canvas, its data folder removed afterwards.
struct BenchWorld {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "brisolen-bench-tween";
    std::unique_ptr<Platform::World> world;
    Platform::SceneObject* canvas = nullptr;

    BenchWorld() {
        Platform::WorldOptions options;
        options.dataFolder = dataDir.string();
        world = std::make_unique<Platform::World>(options);
        canvas = world->CreateObject("Canvas");
        canvas->AddComponent<Platform::Canvas>();
    }
    ~BenchWorld() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
};

// 10,000 image elements under one canvas, each with one endless yoyo tween of one of five
// kinds (move, scale, rotation, fade, colour), 1 s a pass, so passes restart while measured.
struct MixedScene : BenchWorld {
    std::vector<std::unique_ptr<ITween>> tweens;

    MixedScene() {
        tweens.reserve(kElements);
        const LoopData loop(-1, Loop::Yoyo);
        for (int i = 0; i < kElements; ++i) {
            Platform::SceneObject* go = world->CreateObject("Element" + std::to_string(i), canvas);
            go->AddComponent<Platform::Image>();
            const std::string id = "tw_" + std::to_string(i % 5);
            const TweenData tween(Easing::OutQuad, TimeData(1.f));
            switch (i % 5) {
                case 0:
                    tweens.push_back(std::make_unique<CTweenMove>(id, TargetType::Image, go,
                                                                  std::vector{MoveData({50, 20}, tween)}, loop));
                    break;
                case 1:
                    tweens.push_back(std::make_unique<CTweenScale>(id, TargetType::Image, go,
                                                                   std::vector{ScaleData({2, 2}, tween)}, loop));
                    break;
                case 2:
                    tweens.push_back(std::make_unique<CTweenRotation>(id, TargetType::Image, go,
                                                                      std::vector{RotationData(90.f, tween)}, loop));
                    break;
                case 3:
                    tweens.push_back(std::make_unique<CTweenFade>(id, TargetType::Image, go,
                                                                  std::vector{FadeData(0.f, tween)}, loop, false));
                    break;
                default:
                    tweens.push_back(std::make_unique<CTweenColor>(id, TargetType::Image, go,
                                                                   std::vector{ColorData({1, 0, 0, 1}, tween)}, loop));
                    break;
            }
        }
    }
    ~MixedScene() { tweens.clear(); }
};

void BM_MixedTweens_Direct(benchmark::State& state) {
    MixedScene scene;
    for (auto& t : scene.tweens) t->Play();
    for (int warm = 0; warm < 130; ++warm)  // past two pass boundaries
        for (auto& t : scene.tweens) t->UpdateTween(1.f / 60.f);
    const auto before = static_cast<std::size_t>(BenchSupport::AllocationCount());
    for (auto _ : state)
        for (auto& t : scene.tweens) t->UpdateTween(1.f / 60.f);
    Report(state, kElements, static_cast<std::size_t>(BenchSupport::AllocationCount()) - before);
}
BENCHMARK(BM_MixedTweens_Direct)->Unit(benchmark::kMillisecond);

void BM_MixedTweens_ByIdThroughChainers(benchmark::State& state) {
    MixedScene scene;
    std::vector<std::unique_ptr<CTweenChainer>> chainers;
    chainers.reserve(kElements);
    for (auto& t : scene.tweens) {
        chainers.push_back(std::make_unique<CTweenChainer>());
        chainers.back()->Add(t.get());
        chainers.back()->PlayExistingTween(t->TweenId());
    }
    for (int warm = 0; warm < 130; ++warm)
        for (auto& c : chainers) c->Update(1.f / 60.f);
    const auto before = static_cast<std::size_t>(BenchSupport::AllocationCount());
    for (auto _ : state)
        for (auto& c : chainers) c->Update(1.f / 60.f);
    Report(state, kElements, static_cast<std::size_t>(BenchSupport::AllocationCount()) - before);
}
BENCHMARK(BM_MixedTweens_ByIdThroughChainers)->Unit(benchmark::kMillisecond);

// Every kind of tween on every target it can have, each with two steps: a To step whose
// duration and delay are ranges (a fresh draw on every pass) and a By step, looping three
// times as a yoyo, plus a three-clip sprite animation. Each is played once (building steps
// allocates; playing does not), then the timed frames run them through step changes, loop
// restarts and their end. Only the frames are counted.
void BM_AllocationsOverWholeLives(benchmark::State& state) {
    constexpr int kSets = 20;
    BenchWorld scene;
    Platform::SceneObject* canvas = scene.canvas;
    std::vector<std::unique_ptr<ITween>> tweens;
    Platform::Sprite frames[3];
    for (int i = 0; i < 3; ++i) frames[i].size = {100.f + 50.f * static_cast<float>(i), 100.f};
    const TweenData first(TweenType::To, Easing::OutBack, TimeData(RangeData(0.2f, 0.4f), RangeData(0.f, 0.1f)));
    const TweenData second(TweenType::By, Easing::InOutBounce, TimeData(0.25f));
    const LoopData loop(3, Loop::Yoyo);
    for (int k = 0; k < kSets; ++k) {
        const std::string n = std::to_string(k);
        auto element = [&](const std::string& name) {
            Platform::SceneObject* go = scene.world->CreateObject(name + n, canvas);
            go->AddComponent<Platform::Image>();
            return go;
        };
        Platform::SceneObject* image = element("Image");
        Platform::SceneObject* rect = element("Rect");
        Platform::SceneObject* group = element("Group");
        Platform::SceneObject* text = scene.world->CreateObject("Text" + n, canvas);
        text->AddComponent<Platform::Text>();
        tweens.push_back(std::make_unique<CTweenMove>(
            "m", TargetType::Image, image, std::vector{MoveData({50, 20}, first), MoveData({-10, 5}, second)}, loop));
        tweens.push_back(
            std::make_unique<CTweenScale>("s", TargetType::ElementRect, rect,
                                          std::vector{ScaleData({2, 2}, first), ScaleData({-1, -1}, second)}, loop));
        tweens.push_back(
            std::make_unique<CTweenRotation>("r", TargetType::ElementRect, rect,
                                             std::vector{RotationData(90.f, first), RotationData(45.f, second)}, loop));
        tweens.push_back(std::make_unique<CTweenFade>(
            "f", TargetType::Image, image, std::vector{FadeData(0.2f, first), FadeData(0.5f, second)}, loop, true));
        tweens.push_back(std::make_unique<CTweenFade>("g", TargetType::OpacityGroup, group,
                                                      std::vector{FadeData(0.f, first), FadeData(1.f, second)}, loop,
                                                      false));
        tweens.push_back(std::make_unique<CTweenColor>(
            "c", TargetType::Image, image,
            std::vector{ColorData({1, 0, 0, 1}, first), ColorData({0, 0.5f, 0, 0}, second)}, loop));
        tweens.push_back(std::make_unique<CTweenColor>("t", TargetType::Text, text,
                                                       std::vector{ColorData({0, 0, 1, 1}, first)}, loop));
        tweens.push_back(std::make_unique<CTweenNumber>(
            "n", TargetType::Text, text,
            NumberData(0.f, 250.f, Easing::OutQuad, TimeData(RangeData(0.3f, 0.6f), RangeData(0.f, 0.1f))), loop));
        auto* anim = element("Anim")->AddComponent<TweenSpriteAnim>();
        for (auto& frame : frames) {
            SpriteAnimData clip;
            clip.m_sprite = &frame;
            clip.m_duration = 0.1f;
            clip.m_maxSize = 120.f;
            anim->m_clips.push_back(clip);
        }
        anim->m_clipPositions = {Platform::Vector2{1, 1}, Platform::Vector2{2, 2}};
        anim->m_loopData = loop;
        anim->Setup();
        anim->Play();
    }
    for (auto& t : tweens) t->Play();
    std::vector<ITween*> all;
    for (auto& t : tweens) all.push_back(t.get());
    for (int k = 0; k < kSets; ++k)
        all.push_back(canvas->Find("Anim" + std::to_string(k))->GetComponent<TweenSpriteAnim>());
    const auto before = static_cast<std::size_t>(BenchSupport::AllocationCount());
    for (auto _ : state)
        for (ITween* t : all) t->UpdateTween(1.f / 60.f);
    Report(state, static_cast<int>(all.size()), static_cast<std::size_t>(BenchSupport::AllocationCount()) - before);
    for (ITween* t : all)
        if (t->IsPlaying()) state.SkipWithError("a tween was still playing at the end");
}
// 4 s of frames: longer than the longest life (four passes of at most 0.5 + 0.25 s).
BENCHMARK(BM_AllocationsOverWholeLives)->Iterations(240)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
