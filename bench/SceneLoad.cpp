// Reading a room-sized scene file (2,000 objects) and hit-testing points against the loaded scene.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"

namespace {

// A component with the reference fields rooms are full of (a border, a partner, a template).
class BenchLink final : public Platform::Component {
    BRISOLEN_COMPONENT(BenchLink)
public:
    bool m_isUsingBorder = false;
    std::string m_id;
    Platform::ElementRect* m_border = nullptr;
    Platform::SceneObject* m_partner = nullptr;
    Platform::Image* m_image = nullptr;
    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_isUsingBorder", m_isUsingBorder);
        v("m_id", m_id);
        v("m_border", m_border);
        v("m_partner", m_partner);
        v("m_image", m_image);
    }
};

constexpr int kPanels = 40;
constexpr int kItemsPerPanel = 49;  // 1 canvas + 40 panels + 40 * 49 items = 2,001 objects

// A 1280 x 720 canvas of 40 panels (8 x 5 cells of 160 x 144) with 49 items each: images in a
// 7 x 7 grid, every third rotated, every fifth a text; every fourth panel masks its items and
// every seventh sits under an opacity group. Items name their panel, a neighbour and an image
// (half of them forward references).
std::string RoomSceneText() {
    std::string s = R"({"name": "bench", "objects": [{"name": "Canvas", "components": [{"type": "Canvas"},)"
                    R"({"type": "CanvasScaler", "referenceResolution": [1280, 720]}], "children": [)";
    for (int p = 0; p < kPanels; ++p) {
        const int col = p % 8, row = p / 8;
        const std::string panel = "Panel" + std::to_string(p);
        s += (p ? "," : "");
        s += R"({"name": ")" + panel + R"(", "rect": {"pos": [)" + std::to_string(-560 + col * 160) + ", " +
             std::to_string(288 - row * 144) +
             R"(], "size": [150, 136]}, "components": [{"type": "Image", "color": "#E0D0C0"})";
        if (p % 4 == 0) s += R"(, {"type": "RectMask"})";
        if (p % 7 == 0) s += R"(, {"type": "OpacityGroup", "alpha": 0.8})";
        s += R"(], "children": [)";
        for (int i = 0; i < kItemsPerPanel; ++i) {
            const int x = -60 + (i % 7) * 20, y = -60 + (i / 7) * 20;
            const std::string next = "Item" + std::to_string((i + 1) % kItemsPerPanel);
            s += (i ? "," : "");
            s += R"({"name": "Item)" + std::to_string(i) + R"(", "rect": {"pos": [)" + std::to_string(x) + ", " +
                 std::to_string(y) + R"(], "size": [18, 18])" + (i % 3 == 0 ? R"(, "rotation": 30)" : "") +
                 R"(}, "components": [)";
            s += i % 5 == 0 ? R"({"type": "Text", "text": "cup", "fontSize": 12, "alignment": "MiddleCenter"})"
                            : R"({"type": "Image", "color": [0.2, 0.4, 0.6, 1], "catchesTouches": true})";
            s += R"(, {"type": "BenchLink", "m_isUsingBorder": true, "m_id": "item_)" + std::to_string(p) + "_" +
                 std::to_string(i) + R"(", "m_border": "@..", "m_partner": "@../)" + next +
                 R"(", "m_image": "@/Canvas/)" + panel + R"("}]})";
        }
        s += "]}";
    }
    return s + "]}]}";
}

const std::string& RoomScene() {
    static const std::string text = RoomSceneText();
    return text;
}

int CountObjects(const Platform::SceneObject& o) {
    int n = 1;
    for (auto& c : o.Children()) n += CountObjects(*c);
    return n;
}

// Text to objects: parse, build, resolve references.
void BM_ReadScene(benchmark::State& state) {
    Testing::TestWorld t;
    Brisolen::Scene::Install(t.World());
    int objects = 0;
    for (auto _ : state) {
        Platform::ObjectList scene(Platform::ObjectList::Kind::Templates);
        Brisolen::Scene::ReadScene("scenes/bench.scene.json", RoomScene(), scene);
        objects = CountObjects(*scene.Objects().front());
        state.PauseTiming();
        scene.Clear();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
    state.counters["errors"] = static_cast<double>(t.Log().Errors().size());
    state.counters["bytes"] = static_cast<double>(RoomScene().size());
}
BENCHMARK(BM_ReadScene)->Unit(benchmark::kMillisecond);

// The JSON parse alone: the floor under BM_ReadScene.
void BM_ParseSceneJson(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(RoomScene()));
}
BENCHMARK(BM_ParseSceneJson)->Unit(benchmark::kMillisecond);

// A platform scene load from the file: read, build, resolve, place, awake (the previous copy
// of the scene is destroyed first, as a scene change does).
void BM_LoadSceneFile(benchmark::State& state) {
    Testing::TestWorld t;
    Brisolen::Scene::Install(t.World());
    t.WriteContent("scenes/bench.scene.json", RoomScene());
    for (auto _ : state) benchmark::DoNotOptimize(t.World().LoadSceneNow("bench"));
    state.counters["objects"] = CountObjects(*t.World().Scenes().ActiveScene().Objects().front());
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

struct LoadedRoom {
    Testing::TestWorld t;
    std::vector<Platform::Vector2> points;
    LoadedRoom() {
        Brisolen::Scene::Install(t.World());
        t.WriteContent("scenes/bench.scene.json", RoomScene());
        t.World().LoadSceneNow("bench");
        t.Step();
        std::uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < 10000; ++i) points.push_back({next() * 1280.f, next() * 720.f});
    }
};

// 10,000 points in one frame (the hit cache is built by the first).
void BM_HitTest10000Points(benchmark::State& state) {
    LoadedRoom room;
    long long hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (Platform::Vector2 p : room.points) hits += Platform::HitTestGraphic(room.t.World(), p) != nullptr;
        // A new frame: the next iteration's first point rebuilds the cache, as in play.
        state.PauseTiming();
        room.t.Step();
        state.ResumeTiming();
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["per_point"] =
        benchmark::Counter(static_cast<double>(room.points.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HitTest10000Points)->Unit(benchmark::kMicrosecond);

// One point a frame: the cost of the first hit test of a frame (the cache is rebuilt).
void BM_HitTestFirstOfFrame(benchmark::State& state) {
    LoadedRoom room;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Platform::HitTestGraphic(room.t.World(), room.points[i++ % room.points.size()]));
        state.PauseTiming();
        room.t.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HitTestFirstOfFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BRISOLEN_REGISTER_COMPONENT(BenchLink)

BENCHMARK_MAIN();
