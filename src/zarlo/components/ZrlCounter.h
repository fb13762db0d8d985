#pragma once
// Counts events up or down by set amounts and raises an event at every change that leaves the
// count at or above the maximum (the count is not capped). Other events set a new maximum.
// The count starts at 0 on every visit; nothing is saved.
#include <vector>

#include "zarlo/Events.h"
#include "zarlo/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

struct CounterDeltaEv : BaseReceiverEv {
    bool m_resetFirst = false;  // the count goes to 0 before the delta is added
    int m_delta = 0;            // may be negative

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
    int m_max = 0;  // the new maximum

    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_max", m_max, "the new maximum");
    }
};

class ZrlCounter final : public ZrlComponentActive {
    BRISOLEN_COMPONENT(ZrlCounter)
public:
    std::vector<CounterDeltaEv> m_deltaEvs;  // looked at before the maximum rules
    std::vector<CounterMaxEv> m_maxEvs;
    bool m_hasMaxEv = false;
    int m_maxCounter = 0;
    BaseSenderEv m_onExceedMaxEv;

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    int Count() const { return m_cur; }

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_deltaEvs", m_deltaEvs, "events that change the count; looked at before the maximum rules");
        v("m_maxEvs", m_maxEvs, "events that set a new maximum");
        v("m_hasMaxEv", m_hasMaxEv, "raise m_onExceedMaxEv when the count is at or above the maximum");
        v("m_maxCounter", m_maxCounter, "the maximum");
        v("m_onExceedMaxEv", m_onExceedMaxEv, "raised at every change that leaves the count at or above the maximum");
    }

private:
    int m_cur = 0;
};

}  // namespace Brisolen::Zarlo
