#include "zarlo/persistence/GamePersisters.h"

#include <cassert>

#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/persistence/JsonDataSerializer.h"

namespace Brisolen::Serialization {

GamePersisters::GamePersisters() : m_serializer(std::make_unique<JsonDataSerializer>()) {}

void GamePersisters::InitSystem() {
    m_persisters = Owner()->GetComponentsInDescendants<IPersister<>>(true);
    for (IPersister<>* p : m_persisters) p->Init(*m_serializer);
    for (IPersister<>* p : m_persisters) p->StartPersister(*this);
}

void GamePersisters::SaveAll() {
    for (IPersister<>* p : m_persisters) p->Save(*m_serializer);
}

void GamePersisters::OnApplicationEvent(Platform::AppEvent event) {
    if (event == Platform::AppEvent::Foreground) return;
    if (m_room) m_room->Save();
    else SaveAll();
    // In the background the app may be ended without another word, and at quit it is about to
    // end: the files must be in place before this returns.
    m_serializer->Flush();
}

bool GamePersisters::ResetPersisters() {
    assert(!m_room &&
           "GamePersisters::ResetPersisters while a room is played: its objects hold the records being erased");
    // What was handed over before lands first; a failure among it is not this erase's.
    m_serializer->Flush();
    for (IPersister<>* p : m_persisters) p->Reset(*m_serializer);
    // Each write keeps the file it replaces as the backup, read when the file is found damaged:
    // the second round replaces that backup, which still held the old play, as well.
    bool written = true;
    for (int round = 0; round < 2 && written; ++round) {
        SaveAll();
        written = m_serializer->Flush();
    }
    return written;
}

}  // namespace Brisolen::Serialization

BRISOLEN_REGISTER_COMPONENT(Brisolen::Serialization::GamePersisters)
