/*
 * Holds the whole play state in m_data between one load and any number of saves. Init fills it,
 * SetSceneData then picks the room that the object-record calls work on, and Save writes
 * everything out again. The current room is kept as an index into m_data.m_sceneData, so whatever
 * empties that list must also set the index to -1 or select a room anew.
 */
#include "zarlo/persistence/ZrlPersister.h"

#include <cassert>

#include "generic/StringExt.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/persistence/IDataSerializer.h"

namespace Brisolen::Zarlo {

std::string ZrlPersister::GetPath() {
    Platform::World* world = Platform::World::Current();
    assert(world && "ZrlPersister::GetPath needs a running world");
    return world->Data().PathOf("zrldata.txt");
}

void ZrlPersister::Init(Serialization::IDataSerializer& serializer) {
    // Asked before LoadOrCreate, so the answer describes the folder as it was found, whatever the
    // load does.
    m_firstStart = !serializer.Exists(GetPath());
    m_data = serializer.LoadOrCreate<ZrlPersisterData>(GetPath(), "zrl data doesnt exist, create new");
    m_curSceneData = -1;
    m_temp = SaveObjectData(SaveKeys::Temp);
}

void ZrlPersister::Save(Serialization::IDataSerializer& serializer) { serializer.Save(m_data, GetPath()); }

// Changes memory only and leaves the serializer unused; the file follows at the next Save.
void ZrlPersister::Reset(Serialization::IDataSerializer&) {
    m_data.m_sceneData.clear();
    m_data.m_records = SaveObjectData(SaveKeys::Record);
    m_data.m_processedRecords = SaveObjectData(SaveKeys::ProcessedRecord);
    m_curSceneData = -1;
    m_temp = SaveObjectData(SaveKeys::Temp);
}

void ZrlPersister::SetSceneData(const std::string& id) {
    auto& rooms = m_data.m_sceneData;
    m_curSceneData = -1;
    // There is no break, so the last match wins: with rooms "a", "b", "A" and id "a" the index
    // goes 0, then 2.
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (StringExt::IsEqual(rooms[i].m_sceneId, id)) m_curSceneData = static_cast<int>(i);
    if (m_curSceneData >= 0) {
        const std::string& saved = rooms[static_cast<std::size_t>(m_curSceneData)].m_sceneId;
        // The match ignores letter case, so a different spelling still selects the entry, which
        // keeps its saved id; the clash is only logged.
        if (saved != id)
            Platform::Log::Error("room id \"" + id + "\" is the saved room \"" + saved +
                                 "\" (letter case does not count): two rooms whose ids differ only so share one save");
        return;
    }
    // Growing the vector may move its entries, so a SceneData pointer obtained earlier must not be
    // used after this.
    rooms.emplace_back(id);
    m_curSceneData = static_cast<int>(rooms.size()) - 1;
}

SceneData* ZrlPersister::CurSceneData() {
    return m_curSceneData < 0 ? nullptr : &m_data.m_sceneData[static_cast<std::size_t>(m_curSceneData)];
}

// The caller shares ownership, so a record stays usable after its room's list is emptied, but
// changes to it then no longer reach a save.
std::shared_ptr<SaveObjectData> ZrlPersister::GetObjectData(const std::string& id) const {
    if (m_curSceneData < 0) return nullptr;
    for (const auto& record : m_data.m_sceneData[static_cast<std::size_t>(m_curSceneData)].m_saveables)
        if (StringExt::IsEqual(record->id, id)) return record;
    return nullptr;
}

void ZrlPersister::SetObjectData(std::shared_ptr<SaveObjectData> data) {
    SceneData* room = CurSceneData();
    assert(room && "ZrlPersister::SetObjectData before SetSceneData");
    assert(data && "ZrlPersister::SetObjectData needs a record");
    // Tested again because asserts vanish in release builds, where a bad call then does nothing.
    // Ids are not checked for duplicates: GetObjectData would keep returning the earlier record.
    if (room && data) room->m_saveables.push_back(std::move(data));
}

void ZrlPersister::ClearSaveables() {
    SceneData* room = CurSceneData();
    assert(room && "ZrlPersister::ClearSaveables before SetSceneData");
    if (room) room->m_saveables.clear();
}

void ZrlPersister::FlushSaveObjects() {
    const SceneData* room = CurSceneData();
    const bool inRoom = room != nullptr;
    // Copied, not referenced, because the clear below destroys the entry that room points to.
    const std::string current = inRoom ? room->m_sceneId : std::string();
    m_data.m_sceneData.clear();
    m_data.m_records = SaveObjectData(SaveKeys::Record);
    m_data.m_processedRecords = SaveObjectData(SaveKeys::ProcessedRecord);
    m_curSceneData = -1;
    // The list is empty by now, so this appends a fresh entry at index 0. Unlike Reset, this
    // function leaves m_temp alone.
    if (inRoom) SetSceneData(current);
}

}  // namespace Brisolen::Zarlo

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlPersister)
