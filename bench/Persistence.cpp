// Save and load of the play state of the whole home: 12 rooms of 100 objects with 10 pairs each.
// Save is what a save costs the main thread (the durable write, atomic with a backup, is done on
// the writer thread: SaveAndWait waits for it); Load reads the file with its checks;
// ToText and FromText are the JSON conversion alone; WriteIntoBuffer is the conversion as a save
// does it, into the memory of the previous text. For comparison, the same conversions through
// a JSON value (the scene files' path): JsonValueRead and JsonValueWrite. Counters: file size
// in bytes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <nlohmann/json.hpp>
#include "platform/Log.h"

#include "scene/JsonRecord.h"
#include "zarlo/persistence/JsonDataSerializer.h"
#include "zarlo/persistence/JsonSaveWriter.h"
#include "zarlo/persistence/SaveKeys.h"
#include "zarlo/persistence/ZrlPersisterData.h"

namespace {

using Brisolen::Serialization::JsonDataSerializer;
using Brisolen::Serialization::RecordRef;
using Brisolen::Zarlo::KVData;
using Brisolen::Zarlo::SaveKeys;
using Brisolen::Zarlo::SaveObjectData;
using Brisolen::Zarlo::ZrlPersisterData;

constexpr int kRooms = 12;
constexpr int kObjects = 100;

ZrlPersisterData MakePlayState() {
    ZrlPersisterData d;
    for (int r = 0; r < kRooms; ++r) {
        auto& room = d.m_sceneData.emplace_back("room_" + std::to_string(r));
        for (int o = 0; o < kObjects; ++o) {
            auto rec = std::make_shared<SaveObjectData>("object_" + std::to_string(o));
            rec->AddPair(KVData(SaveKeys::PosX, o * 7 - 300));
            rec->AddPair(KVData(SaveKeys::PosY, -o * 3));
            rec->AddPair(KVData(SaveKeys::Parent, "object_" + std::to_string(o / 2)));
            for (int c = 0; c < 6; ++c) rec->AddPair(KVData(SaveKeys::IsActive + std::to_string(c), c % 2));
            rec->AddPair(KVData(SaveKeys::ColliderArea, "area_table_top"));
            room.m_saveables.push_back(std::move(rec));
        }
    }
    return d;
}

struct Folder {
    Folder() : path((std::filesystem::temp_directory_path() / "bench-persistence").string()) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        Platform::Log::SetEcho(false);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string File() const { return path + "/zrldata.txt"; }
    std::string path;
};

// What a save costs the main thread: the encoding, and the text handed to the writer thread.
void BM_Save(benchmark::State& state) {
    Folder folder;
    ZrlPersisterData d = MakePlayState();
    JsonDataSerializer serializer;
    for (auto _ : state) benchmark::DoNotOptimize(serializer.Save(d, folder.File()));
    serializer.Flush();
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(folder.File()));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// A save until it is in place: the encoding, then the durable write on the writer thread.
void BM_SaveAndWait(benchmark::State& state) {
    Folder folder;
    ZrlPersisterData d = MakePlayState();
    JsonDataSerializer serializer;
    for (auto _ : state) {
        serializer.Save(d, folder.File());
        serializer.Flush();
    }
}
BENCHMARK(BM_SaveAndWait)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    Folder folder;
    JsonDataSerializer serializer;
    serializer.Save(MakePlayState(), folder.File());
    for (auto _ : state) {
        auto loaded = serializer.Load<ZrlPersisterData>(folder.File());
        if (!loaded || loaded->m_sceneData.size() != kRooms) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(folder.File()));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_ToText(benchmark::State& state) {
    ZrlPersisterData d = MakePlayState();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = JsonDataSerializer::ToText(RecordRef(d)).size();
    state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ToText)->Unit(benchmark::kMillisecond);

void BM_WriteIntoBuffer(benchmark::State& state) {
    ZrlPersisterData d = MakePlayState();
    std::string buffer;
    for (auto _ : state) {
        Brisolen::Serialization::JsonSaveWriter writer(std::move(buffer));
        writer.Start();
        d.Fields(writer);
        writer.Finish();
        buffer = std::move(writer.Text());
    }
    state.counters["text_bytes"] = static_cast<double>(buffer.size());
}
BENCHMARK(BM_WriteIntoBuffer)->Unit(benchmark::kMillisecond);

// Reads the home's text into a fresh play state each iteration; read returns false on failure.
template <class Read>
void ReadEach(benchmark::State& state, Read read) {
    ZrlPersisterData source = MakePlayState();
    const std::string text = JsonDataSerializer::ToText(RecordRef(source));
    for (auto _ : state) {
        ZrlPersisterData d;
        if (!read(text, d)) state.SkipWithError("read failed or declined");
        benchmark::DoNotOptimize(d);
    }
}

void BM_FromText(benchmark::State& state) {
    ReadEach(state, [](const std::string& text, ZrlPersisterData& d) {
        return JsonDataSerializer::FromText(text, RecordRef(d)).empty();
    });
}
BENCHMARK(BM_FromText)->Unit(benchmark::kMillisecond);

void BM_JsonValueRead(benchmark::State& state) {
    ReadEach(state, [](const std::string& text, ZrlPersisterData& d) {
        return Brisolen::Scene::FromJson(nlohmann::json::parse(text), d);
    });
}
BENCHMARK(BM_JsonValueRead)->Unit(benchmark::kMillisecond);

void BM_JsonValueWrite(benchmark::State& state) {
    ZrlPersisterData d = MakePlayState();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = Brisolen::Scene::ToJson(d).dump().size();
    state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonValueWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
