/*
 * An event picks a rule, the owner is moved under that rule's parent and area, and the rule's
 * event id goes into the owner's record. ProvideData later turns that id back into an area. The id
 * is the only link between the two, so renaming a rule's m_eventId cuts off records saved under
 * the old one.
 */
#include "zarlo/components/ZrlAttachable.h"

#include "platform/DesignerError.h"
#include "platform/ElementRect.h"
#include "platform/Log.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlAttachable)

void ZrlAttachable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    for (std::size_t i = 0; i < m_attachEvs.size(); ++i)
        if (!m_attachEvs[i].m_parent || !m_attachEvs[i].m_parentArea)
            Platform::ReportDesignerError(
                *this, "m_attachEvs[" + std::to_string(i) + "]",
                "rule \"" + m_attachEvs[i].m_eventId + "\" needs m_parent and m_parentArea; it is skipped",
                "point m_parent at the new parent and m_parentArea at the rect the thing must land in");
}

bool ZrlAttachable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const AttachEv* rule = nullptr;
    for (const AttachEv& a : m_attachEvs)
        if (a.Matches(ev, scope, false)) {
            rule = &a;
            break;
        }
    // The first match is final: if it is incomplete, later rules that also match are not tried and
    // the event counts as unhandled.
    if (!rule || !rule->m_parent || !rule->m_parentArea) return false;
    const AttachEv attach = *rule;  // the attached event's handlers may touch m_attachEvs
    ZrlObject* owner = Owner();
    owner->SetParent(attach.m_parent);
    owner->RootRect()->SetParent(attach.m_parentArea, true);
    // The record drops its ColliderArea entry as StickToOther goes in. Both are done before the
    // broadcast, so receivers find the new parent and the new record.
    owner->ObjectData().RemovePair(SaveKeys::ColliderArea);
    owner->ObjectData().InsertPair(KVData(SaveKeys::StickToOther, attach.m_eventId));
    BroadcastEvent(attach.m_onAttachedEv);
    return true;
}

std::optional<ParentAreaData> ZrlAttachable::ProvideData(SaveObjectData& data) {
    std::string eventId;
    // No value means this component has no area to offer: the record belongs to another object, or
    // it holds no attachment.
    if (!Owner() || data.id != Owner()->ObjectId() || !data.FindPair(SaveKeys::StickToOther)) return std::nullopt;
    data.TryGetString(SaveKeys::StickToOther, eventId);
    for (const AttachEv& a : m_attachEvs)
        if (a.m_eventId == eventId)
            return a.m_parentArea ? std::optional(ParentAreaData(a.m_parentArea)) : std::nullopt;
    return std::nullopt;
}

}  // namespace Brisolen::Zarlo
