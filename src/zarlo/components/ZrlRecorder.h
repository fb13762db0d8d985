#pragma once
// Counts named happenings ("visited_kitchen") when events arrive: every matching rule adds 1 to
// each of its counts, in the saved record or in the temporary one, and raises its event.
#include <string>
#include <vector>

#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlPersister;

struct RecordEv : BaseReceiverEv {
    std::vector<std::string> m_recordIds;
    bool m_isTemporary = false;
    BaseSenderEv m_onRecordedEv;

    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_recordIds", m_recordIds, "the counts raised by 1 when the rule matches");
        v("m_isTemporary", m_isTemporary,
          "count in the temporary record, kept until the app ends, instead of the saved one");
        v("m_onRecordedEv", m_onRecordedEv, "raised after counting");
    }
};

class ZrlRecorder final : public ZrlComponentActive {
    BRISOLEN_COMPONENT(ZrlRecorder)
public:
    std::vector<RecordEv> m_recordEvs;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    // Always false: recording is a side effect that never claims an event.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_recordEvs", m_recordEvs, "events that count; every matching rule counts");
    }

private:
    ZrlPersister* m_persister = nullptr;
};

}  // namespace Brisolen::Zarlo
