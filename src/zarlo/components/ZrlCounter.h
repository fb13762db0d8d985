#pragma once
// Counts events up or down by set amounts and raises an event at every change that leaves the
// count at or above the maximum (the count is not capped). Other events set a new maximum.
// The count is kept in the owner's record under "count" + the component id, so a saveable
// object's count comes back on the next visit; it can be shown as a number in a text element.
#include <vector>

#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Platform {
class Text;
}

namespace Brisolen::Zarlo {

struct CounterDeltaEv : BaseReceiverEv {
    bool m_resetFirst = false;
    int m_delta = 0;

    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_resetFirst", m_resetFirst, "set the count to 0 before adding m_delta");
        v("m_delta", m_delta, "added to the count (may be negative)");
    }
};

// The same two fields as CounterDeltaEv, for other components' rules; the counter reads none.
struct CounterEv : CounterDeltaEv {};

struct CounterMaxEv : BaseReceiverEv {
    int m_max = 0;

    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_max", m_max, "the new maximum");
    }
};

class ZrlCounter final : public ZrlComponentActive {
    BRISOLEN_COMPONENT(ZrlCounter)
public:
    std::vector<CounterDeltaEv> m_deltaEvs;
    std::vector<CounterMaxEv> m_maxEvs;
    bool m_hasMaxEv = false;
    int m_maxCounter = 0;
    BaseSenderEv m_onExceedMaxEv;
    Platform::Text* m_countText = nullptr;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    // The saved count, when there is one, replaces 0.
    void OnLoaded() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    int Count() const { return m_cur; }

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_deltaEvs", m_deltaEvs, "events that change the count; looked at before the maximum rules");
        v("m_maxEvs", m_maxEvs, "events that set a new maximum");
        v("m_hasMaxEv", m_hasMaxEv, "raise m_onExceedMaxEv when the count is at or above the maximum");
        v("m_maxCounter", m_maxCounter, "the maximum");
        v("m_onExceedMaxEv", m_onExceedMaxEv, "raised at every change that leaves the count at or above the maximum");
        v("m_countText", m_countText,
          "a text element that shows the count as a whole number, from the start and after every change (none: not "
          "shown)");
    }

private:
    // Records the count and shows it.
    void SetCount(int count);
    void ShowCount() const;

    int m_cur = 0;
};

}  // namespace Brisolen::Zarlo
