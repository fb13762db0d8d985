/*
 * Copies an object's starting place from its root rect and later writes it back. Capture must run
 * first, and the recorded parents are bare pointers that have to outlive the record.
 */
#include "zarlo/components/OriginState.h"

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

using Ext = ElementRectExtensions;

void OriginState::Capture(const ZrlObject& obj) {
    Platform::ElementRect* rt = obj.RootRect();
    m_originPos = Ext::Pos(rt);
    m_originRotation = Ext::Rotation(rt);
    m_originTrasformParent = rt->ParentRect();
    m_originParent = obj.Parent();
}

void OriginState::Restore(ZrlObject& obj, Platform::Vector2 pos) const {
    Platform::ElementRect* rt = obj.RootRect();
    // The element comes before the position, because an anchored position counts relative to the
    // parent.
    if (m_originTrasformParent) rt->SetParent(m_originTrasformParent, true);
    Ext::SetPos(rt, pos);
    Ext::SetRotation(rt, m_originRotation);
    obj.SetParent(m_originParent);
    obj.ForgetStuckPlace();  // where the room started it, it is stuck onto nothing
}

}  // namespace Brisolen::Zarlo
