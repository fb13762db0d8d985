#pragma once
// The saved entry of one room: its saveable objects' records, in room order, as of the room's
// last save. The records are shared with the room's objects while the room is played.
#include <memory>
#include <string>
#include <vector>

#include "zarlo/persistence/SaveObjectData.h"

namespace Brisolen::Zarlo {

struct SceneData {
    std::string m_sceneId;
    std::vector<std::shared_ptr<SaveObjectData>> m_saveables;

    SceneData() = default;
    explicit SceneData(std::string id) : m_sceneId(std::move(id)) {}

    template <class V>
    void Fields(V& v) {
        v("m_sceneId", m_sceneId, "the room's id (its game controller's m_screenId); never empty");
        v("m_saveables", m_saveables, "the saved records of the room's objects");
    }
};

}  // namespace Brisolen::Zarlo
