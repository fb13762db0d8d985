#pragma once
// The whole content of "zrldata.txt": settings read at start-up, every room ever saved, and
// the global records of the recorder and tracker components.
#include <string>
#include <vector>

#include "zarlo/persistence/SaveKeys.h"
#include "zarlo/persistence/SaveObjectData.h"
#include "zarlo/persistence/SceneData.h"

namespace Brisolen::Zarlo {

struct ZrlPersisterData {
    std::string m_language = "en";
    float m_soundVolume = 1.f;
    float m_bgmVolume = 1.f;
    std::vector<SceneData> m_sceneData;
    SaveObjectData m_records{SaveKeys::Record};
    SaveObjectData m_processedRecords{SaveKeys::ProcessedRecord};

    template <class V>
    void Fields(V& v) {
        v("m_language", m_language, "the chosen language code");
        v("m_soundVolume", m_soundVolume, "sound-effect volume, 0..1");
        v("m_bgmVolume", m_bgmVolume, "music volume, 0..1");
        v("m_sceneData", m_sceneData, "one entry per room ever saved, in order of first visit");
        v("m_records", m_records, "counts kept by recorders, by id");
        v("m_processedRecords", m_processedRecords, "the record ids trackers have already answered");
    }
};

}  // namespace Brisolen::Zarlo
