#pragma once
// A play state stamped with a generation number, for the tests that kill a process while it
// saves: every value of generation g is the decimal text of g, so a file that mixes two
// generations or is cut short is caught.
#include <string>

#include "zarlo/persistence/ZrlPersisterData.h"

namespace Testing {

inline Brisolen::Zarlo::ZrlPersisterData MakeGeneration(int g, int rooms = 4, int objects = 10, int pairs = 4) {
    Brisolen::Zarlo::ZrlPersisterData d;
    const std::string gen = std::to_string(g);
    d.m_language = "gen" + gen;
    for (int r = 0; r < rooms; ++r) {
        auto& room = d.m_sceneData.emplace_back("room" + std::to_string(r));
        for (int o = 0; o < objects; ++o) {
            auto rec = std::make_shared<Brisolen::Zarlo::SaveObjectData>("obj" + std::to_string(o));
            for (int p = 0; p < pairs; ++p) rec->AddPair({"key" + std::to_string(p), gen});
            room.m_saveables.push_back(std::move(rec));
        }
    }
    d.m_records.AddPair({"gen", gen});
    return d;
}

// The generation of a play state made by MakeGeneration (0 for a new default state), or -1
// when its content is not wholly of one generation.
inline int GenerationOf(const Brisolen::Zarlo::ZrlPersisterData& d) {
    if (d.m_language == "en" && d.m_sceneData.empty()) return 0;
    if (d.m_language.rfind("gen", 0) != 0) return -1;
    const int g = std::stoi(d.m_language.substr(3));
    const Brisolen::Zarlo::ZrlPersisterData expected = MakeGeneration(g);
    if (d.m_sceneData.size() != expected.m_sceneData.size()) return -1;
    for (std::size_t r = 0; r < d.m_sceneData.size(); ++r) {
        const auto& a = d.m_sceneData[r].m_saveables;
        const auto& b = expected.m_sceneData[r].m_saveables;
        if (d.m_sceneData[r].m_sceneId != expected.m_sceneData[r].m_sceneId || a.size() != b.size()) return -1;
        for (std::size_t o = 0; o < a.size(); ++o) {
            if (a[o]->id != b[o]->id || a[o]->kv.size() != b[o]->kv.size()) return -1;
            for (std::size_t p = 0; p < a[o]->kv.size(); ++p)
                if (a[o]->kv[p].k != b[o]->kv[p].k || a[o]->kv[p].v != b[o]->kv[p].v) return -1;
        }
    }
    std::string recorded;
    if (!d.m_records.TryGetString("gen", recorded) || recorded != std::to_string(g)) return -1;
    return g;
}

}  // namespace Testing
