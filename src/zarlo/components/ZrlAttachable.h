#pragma once
// Hangs its object under a fixed parent object and area chosen by the designer when a
// matching event arrives, without a glide, and remembers the rule in the owner's record
// ("stick_to_other") so that a reload puts the object back under that area.
#include <optional>
#include <vector>

#include "platform/ElementRect.h"
#include "zarlo/controllers/IGameController.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

// An attach rule; both m_parent and m_parentArea must be set.
struct AttachEv : BaseReceiverEv {
    ZrlObject* m_parent = nullptr;
    Platform::ElementRect* m_parentArea = nullptr;
    BaseSenderEv m_onAttachedEv;

    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_parent", m_parent, "the object to hang under");
        v("m_parentArea", m_parentArea, "the element rect to hang under");
        v("m_onAttachedEv", m_onAttachedEv, "raised after attaching");
    }
};

class ZrlAttachable final : public ZrlComponentActive, public IDataProviderOf<ParentAreaData> {
    BRISOLEN_COMPONENT(ZrlAttachable)
public:
    std::vector<AttachEv> m_attachEvs;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    // True when an attach rule matched and was applied.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // For the owner's own record holding "stick_to_other": the area of the rule it names.
    std::optional<ParentAreaData> ProvideData(SaveObjectData& data) override;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_attachEvs", m_attachEvs, "in priority order; only the first match acts");
    }
};

}  // namespace Brisolen::Zarlo
