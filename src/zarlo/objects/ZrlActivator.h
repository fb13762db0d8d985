#pragma once
// Shows or hides a scene object on events.
#include <string>
#include <vector>

#include "zarlo/objects/ZrlComponentBase.h"

namespace Platform {
class SceneObject;
}

namespace Brisolen::Zarlo {

// Shows (m_flag true) or hides a scene object; none means the owner object's own.
struct VisibilityEv : ActivatorEv {
    Platform::SceneObject* m_otherObject = nullptr;
    template <class V>
    void Fields(V& v) {
        // ActivatorEv's fields, with m_flag told as what it does here.
        BaseReceiverEv::Fields(v);
        v("m_flag", m_flag, "true shows the object, false hides it");
        v("m_otherObject", m_otherObject, "the object shown or hidden; none: the own object");
    }
};

class ZrlActivator final : public ZrlComponentActive {
    BRISOLEN_COMPONENT(ZrlActivator)
public:
    std::vector<VisibilityEv> m_visibilityEv;

    // Only the first matching visibility record acts; what it did is kept in the record.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Shows or hides each target again as it was saved.
    void OnLoaded() override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_visibilityEv", m_visibilityEv, "events that show (m_flag true) or hide an object; the first match acts");
    }

private:
    Platform::SceneObject* TargetOf(const VisibilityEv& v) const;
    // The save key of record i's target (shared by every record naming the same object).
    std::string ShownKey(std::size_t i) const;
};

}  // namespace Brisolen::Zarlo
