/*
 * Switches scene objects on or off when a matching event arrives and notes the result in the
 * owner's record, from which loading repeats it. Both paths go through TargetOf and ShownKey, so
 * an action is found again under the key it was saved with.
 */
#include "zarlo/objects/ZrlActivator.h"

#include "platform/ElementRect.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(ZrlActivator)

bool ZrlActivator::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base goes first, so an event that switches this component on can also act through a
    // visibility record at once.
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (std::size_t i = 0; i < m_visibilityEv.size(); ++i) {
        const VisibilityEv& v = m_visibilityEv[i];
        if (!v.Matches(ev, scope, false)) continue;
        TargetOf(v)->SetActive(v.m_flag);
        Owner()->ObjectData().InsertPair(KVData(ShownKey(i), v.m_flag ? "1" : "0"));
        return true;
    }
    return false;
}

void ZrlActivator::OnLoaded() {
    ZrlComponentActive::OnLoaded();
    for (std::size_t i = 0; i < m_visibilityEv.size(); ++i) {
        int shown = 0;
        if (Owner()->ObjectData().TryGetInt(ShownKey(i), shown)) TargetOf(m_visibilityEv[i])->SetActive(shown == 1);
    }
}

Platform::SceneObject* ZrlActivator::TargetOf(const VisibilityEv& v) const {
    return v.m_otherObject ? v.m_otherObject : Owner()->RootRect()->Owner();
}

// The slot is the first record with the same target: for targets A, B, A, record 2 yields slot 0.
// Both A records thus share one saved value, and the latest action wins.
std::string ZrlActivator::ShownKey(std::size_t i) const {
    Platform::SceneObject* target = TargetOf(m_visibilityEv[i]);
    std::size_t slot = 0;
    while (TargetOf(m_visibilityEv[slot]) != target) ++slot;
    return SaveKeys::Shown + ComponentId() + "." + std::to_string(slot);
}

}  // namespace Brisolen::Zarlo
