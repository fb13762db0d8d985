#pragma once
// The make-believe persister: the play state of every room, the language and the volumes, in
// "zrldata.txt". The whole file is held in memory from start-up on; rooms hand out the stored
// records themselves, so objects and components change the save data in place and the file
// catches up at the next save.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "zarlo/persistence/IPersister.h"
#include "zarlo/persistence/SaveKeys.h"
#include "zarlo/persistence/ZrlPersisterData.h"

namespace Brisolen::Zarlo {

class ZrlPersister : public Platform::Component, public Serialization::IPersister<ZrlPersisterData> {
    BRISOLEN_COMPONENT(ZrlPersister)
public:
    // "zrldata.txt" in the persistent data folder.
    static std::string GetPath();

    const std::string& Language() const { return m_data.m_language; }
    // Whether Init found no play state (nor its backup): the game's first start on this data
    // folder, whose language comes from the system.
    bool FirstStart() const { return m_firstStart; }
    void SetLanguage(std::string language) { m_data.m_language = std::move(language); }
    float SoundVolume() const { return m_data.m_soundVolume; }
    void SetSoundVolume(float volume) { m_data.m_soundVolume = volume; }
    float BGMVolume() const { return m_data.m_bgmVolume; }
    void SetBGMVolume(float volume) { m_data.m_bgmVolume = volume; }

    // Selects the room's entry (the last one with that id), appending a new one when none
    // matches. Room ids must not be empty (an empty id never matches, so each call appends).
    void SetSceneData(const std::string& id);
    // The current room's entry, or none before SetSceneData.
    SceneData* CurSceneData();
    // The stored record itself (the first of the current room with that id), or none.
    std::shared_ptr<SaveObjectData> GetObjectData(const std::string& id) const;
    // Appends a record to the current room's list.
    void SetObjectData(std::shared_ptr<SaveObjectData> data);
    // Empties the current room's list.
    void ClearSaveables();
    // Forgets every room and both global records; the settings stay. A room being played keeps
    // an entry (new and empty) so that its next save still reaches the file.
    void FlushSaveObjects();

    SaveObjectData& GetRecord() { return m_data.m_records; }
    SaveObjectData& GetProcessedRecord() { return m_data.m_processedRecords; }
    // In memory only, never written.
    SaveObjectData& GetTemp() { return m_temp; }
    const ZrlPersisterData& Data() const { return m_data; }

    void Save(Serialization::IDataSerializer& serializer) override;
    // Every room (the last one entered too), both global records and the records of this run
    // alone are forgotten; the language and the volumes stay. Outside rooms only: a room being
    // played has no entry left to save into.
    void Reset(Serialization::IDataSerializer& serializer) override;
    void Init(Serialization::IDataSerializer& serializer) override;
    void StartPersister(Serialization::GamePersisters&) override {}

private:
    ZrlPersisterData m_data;
    bool m_firstStart = false;
    // Index of the current room's entry in m_data.m_sceneData; -1: none.
    int m_curSceneData = -1;
    SaveObjectData m_temp{SaveKeys::Temp};
};

}  // namespace Brisolen::Zarlo
