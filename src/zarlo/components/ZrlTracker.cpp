#include "zarlo/components/ZrlTracker.h"

#include "scene/ComponentRegistry.h"
#include "zarlo/components/PlayRecords.h"
#include "zarlo/persistence/SaveObjectData.h"
#include "zarlo/persistence/ZrlPersister.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlTracker)

void ZrlTracker::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = FindZrlPersister(sceneStarter);
}

void ZrlTracker::OnStartGame() { Track(); }

bool ZrlTracker::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& rule : m_shouldTrackEvs) {
        if (!rule.Matches(ev, scope, false)) continue;
        Track();
        return true;
    }
    return false;
}

std::string ZrlTracker::RewardKey(const TrackerEv& track) {
    return track.m_recordId + "|" + std::to_string(track.m_threshold) + "|" + track.m_onDoneEv.m_senderId + "|" +
           track.m_onDoneEv.m_eventId;
}

bool ZrlTracker::IsRewarded(const SaveObjectData& processed, const TrackerEv& track) {
    KVData filed;
    if (processed.TryGetPair(RewardKey(track), filed)) return true;
    // Saves from before rewards had keys of their own filed the record id with the count it
    // had then: that covers every tracker of the record that could have fired by then.
    int then = 0;
    return processed.TryGetInt(track.m_recordId, then) && track.m_threshold <= then;
}

void ZrlTracker::Track() {
    if (!m_persister) return;
    for (std::size_t i = 0; i < m_trackEvs.size(); ++i) {
        const TrackerEv track = m_trackEvs[i];  // the event's receivers may change the list
        int count = 0;
        if (!CountRecord(*m_persister, track.m_isTemporary).TryGetInt(track.m_recordId, count) ||
            count < track.m_threshold)
            continue;
        if (!track.m_isRepeatable) {
            SaveObjectData& processed = m_persister->GetProcessedRecord();
            if (IsRewarded(processed, track)) continue;
            processed.AddPair(KVData(RewardKey(track), count));
        }
        BroadcastEvent(track.m_onDoneEv);
    }
}

}  // namespace Brisolen::Zarlo
