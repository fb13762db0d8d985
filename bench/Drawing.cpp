// Drawing through the SDL renderer, headless: a full scene of sprites at 1920x1080, and the
// game's start-up to its first drawn frame of the showcase.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/World.h"
#include "platform/sdl/SdlRenderer.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"

extern char** environ;

namespace fs = std::filesystem;
using Platform::SdlRenderer;

namespace {

const std::string kContent = std::string(BRISOLEN_SOURCE_DIR) + "/content";
const std::string kExamples = std::string(BRISOLEN_SOURCE_DIR) + "/content/examples";

// 2,000 images of the showcase's sprites over a 1920x1080 canvas: 96 sizes from 32 to 127
// pixels, a third rotated (rotated:0 turns none), every fourth tinted, every tenth a plain
// rectangle. The images cover the screen about seven times over.
void BM_Draw2000Images(benchmark::State& state) {
    const bool rotated = state.range(0) != 0;
    Testing::TestWorld t{{.contentRoot = kContent, .screenWidth = 1920, .screenHeight = 1080}};
    auto renderer = SdlRenderer::CreateHeadless(1920, 1080);
    if (!renderer) {
        state.SkipWithError("no headless renderer");
        return;
    }
    Platform::SceneObject* canvas = t.MakeCanvas({1920.f, 1080.f});
    const char* sprites[] = {"sprites/showcase/sun", "sprites/showcase/house", "sprites/showcase/cup",
                             "sprites/showcase/star", "sprites/showcase/stripes"};
    for (int i = 0; i < 2000; ++i) {
        const float x = static_cast<float>((i * 97) % 1900) - 950.f;
        const float y = static_cast<float>((i * 53) % 1060) - 530.f;
        const float size = 32.f + static_cast<float>((i * 31) % 96);
        Platform::SceneObject* o = t.MakeObject("Image" + std::to_string(i), canvas, {x, y}, {size, size});
        auto* img = o->AddComponent<Platform::Image>();
        if (i % 10 != 9) img->sprite = Platform::Resources::Get().LoadSprite(sprites[i % 5]);
        if (i % 4 == 0) img->color = {1.f, 0.7f, 0.6f, 0.9f};
        if (rotated && i % 3 == 0) o->GetRect()->SetRotation({0.f, 0.f, static_cast<float>((i * 17) % 360)});
    }
    t.Step();
    // The sprites' textures are made by the first frames (a few SVG sizes a frame); with the
    // software renderer, the renditions of tinted, rescaled and turned sprites follow a frame
    // behind. Measured is a still scene's steady state.
    // Renditions are made a few a frame: warm up until three frames in a row make none.
    double slowestWarmUpMs = 0.0;
    int warmUpFrames = 0;
    for (int still = 0; warmUpFrames < 8 || (still < 3 && warmUpFrames < 2000); ++warmUpFrames) {
        const std::size_t made = renderer->Copies() ? renderer->Copies()->MadeCount() : 0;
        const auto start = std::chrono::steady_clock::now();
        renderer->Render(t.World());
        slowestWarmUpMs =
            std::max(slowestWarmUpMs,
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        still = renderer->Copies() && renderer->Copies()->MadeCount() != made ? 0 : still + 1;
    }
    for (auto _ : state) renderer->Render(t.World());
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = renderer->LastDrawCount();
    state.counters["warm_up_frame_ms"] = slowestWarmUpMs;  // the slowest frame making textures or renditions
    state.counters["warm_up_frames"] = warmUpFrames;       // frames until no more renditions were made
    state.counters["renditions_MiB"] =
        renderer->Copies() ? static_cast<double>(renderer->Copies()->Bytes()) / (1 << 20) : 0.0;
}
BENCHMARK(BM_Draw2000Images)->ArgName("rotated")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// In the process: a world, the scene reader, the build list, a headless renderer, the
// showcase loaded, one frame stepped and drawn.
void BM_StartupInProcess(benchmark::State& state) {
    for (auto _ : state) {
        Testing::TestWorld t{{.contentRoot = kExamples, .moreContentRoots = {kContent}}};
        Brisolen::Scene::Install(t.World());
        t.World().Scenes().LoadBuildList(t.World().GetResources().ContentRoots());
        auto renderer = SdlRenderer::CreateHeadless(1280, 720);
        t.World().SetRenderer(renderer.get());
        if (!renderer || !t.World().LoadSceneNow("showcase")) {
            state.SkipWithError("the showcase could not be loaded");
            return;
        }
        t.World().Step(1.f / 60.f);
        benchmark::DoNotOptimize(renderer->LastDrawCount());
        t.World().SetRenderer(nullptr);
    }
}
BENCHMARK(BM_StartupInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game from process start to exit after its first drawn frame of the showcase (headless,
// --frames 1): an upper bound of the start-up, teardown included.
void BM_StartupProcess(benchmark::State& state) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const std::string game = (self.parent_path().parent_path() / "nestwick").string();
    if (!fs::exists(game)) {
        state.SkipWithError(("no game program at " + game).c_str());
        return;
    }
    const std::string data = Testing::MakeTempFolder("bench-startup");
    std::vector<std::string> args = {game,        "--headless", "--frames",  "1",      "--scene",    "showcase",
                                     "--content", kExamples,    "--content", kContent, "--data-dir", data};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, game.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("the game could not be started");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game failed");
            break;
        }
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}
BENCHMARK(BM_StartupProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
