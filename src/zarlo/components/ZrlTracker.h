#pragma once
// Raises an event when a named count (written by recorders) has reached a threshold: at every
// check when repeatable, otherwise once for the life of the save file (the count is filed in
// the processed record, "processed_rec", under a key of the reward's own: record id,
// threshold, sender id and event id, joined by '|'). Checks run at room start and whenever one
// of m_shouldTrackEvs matches.
#include <string>
#include <vector>

#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlPersister;
struct SaveObjectData;

struct TrackerEv {
    std::string m_recordId;
    int m_threshold = 0;
    bool m_isRepeatable = false;
    bool m_isTemporary = false;
    BaseSenderEv m_onDoneEv;

    template <class V>
    void Fields(V& v) {
        v("m_recordId", m_recordId, "the count to watch");
        v("m_threshold", m_threshold, "the count at which m_onDoneEv comes");
        v("m_isRepeatable", m_isRepeatable, "raise the event at every check from then on, not once for ever");
        v("m_isTemporary", m_isTemporary, "read the temporary record instead of the saved one");
        v("m_onDoneEv", m_onDoneEv, "raised when the count has reached the threshold");
    }
};

class ZrlTracker final : public ZrlComponentActive {
    BRISOLEN_COMPONENT(ZrlTracker)
public:
    std::vector<TrackerEv> m_trackEvs;
    std::vector<BaseReceiverEv> m_shouldTrackEvs;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void OnStartGame() override;
    // True when a check request matched.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_trackEvs", m_trackEvs, "the counts to watch");
        v("m_shouldTrackEvs", m_shouldTrackEvs, "events that ask for a check besides the one at room start");
    }

    // The processed record's key of one reward: two trackers of one count are rewarded apart.
    static std::string RewardKey(const TrackerEv& track);
    static bool IsRewarded(const SaveObjectData& processed, const TrackerEv& track);

private:
    void Track();

    ZrlPersister* m_persister = nullptr;
};

}  // namespace Brisolen::Zarlo
