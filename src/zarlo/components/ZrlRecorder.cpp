#include "zarlo/components/ZrlRecorder.h"

#include "scene/ComponentRegistry.h"
#include "zarlo/components/PlayRecords.h"
#include "zarlo/persistence/SaveObjectData.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlRecorder)

void ZrlRecorder::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = FindZrlPersister(sceneStarter);
}

bool ZrlRecorder::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_persister) return false;
    // Goes by index and reads the size afresh each round, because receivers of the broadcast below
    // may change the list.
    for (std::size_t i = 0; i < m_recordEvs.size(); ++i) {
        const RecordEv& rule = m_recordEvs[i];
        // A rule without ids is skipped entirely, so its m_onRecordedEv is not raised either.
        if (rule.m_recordIds.empty() || !rule.Matches(ev, scope, false)) continue;
        SaveObjectData& record = CountRecord(*m_persister, rule.m_isTemporary);
        for (const std::string& id : rule.m_recordIds) {
            int count = 0;
            // An id with no count yet starts at 1; a count of 4 becomes 5.
            record.InsertPair(KVData(id, record.TryGetInt(id, count) ? count + 1 : 1));
        }
        const BaseSenderEv recorded = rule.m_onRecordedEv;  // its receivers may change the rules
        BroadcastEvent(recorded);
    }
    return false;
}

}  // namespace Brisolen::Zarlo
