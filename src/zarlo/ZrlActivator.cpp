/*
 * Shows or hides an object when a received event matches one of its visibility rules; the first
 * match ends the search.
 */
#include "zarlo/ZrlActivator.h"

#include "platform/ElementRect.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(ZrlActivator)

bool ZrlActivator::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const VisibilityEv& v : m_visibilityEv) {
        if (!v.Matches(ev, scope, false)) continue;
        // A rule that names no object acts on the owner of the root rect.
        Platform::SceneObject* target = v.m_otherObject ? v.m_otherObject : Owner()->RootRect()->Owner();
        target->SetActive(v.m_flag);
        return true;
    }
    return false;
}

}  // namespace Brisolen::Zarlo
