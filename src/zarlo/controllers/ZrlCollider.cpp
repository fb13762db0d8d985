/*
 * Readies an object's collision areas at start, remakes the generated ones on request and turns a
 * contact into an event. InitComponent has to run first, since it appends the generated areas to
 * m_colliders, the same list that the refresh and ProvideData search. From then on a generated
 * area is told from a designed one only by its id, through which OnReceiveEvent finds it again.
 */
#include "zarlo/controllers/ZrlCollider.h"

#include "platform/DesignerError.h"
#include "platform/Log.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlCollider)

void ZrlCollider::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    for (std::size_t i = 0; i < m_colliders.size(); ++i)
        if (!m_colliders[i].m_area)
            Platform::ReportDesignerError(*this, "m_colliders[" + std::to_string(i) + "].m_area",
                                          "area \"" + m_colliders[i].m_id + "\" has no m_area",
                                          "point m_area at the rect that is the area");
    // Runs after the check above, so the index in each of those messages counts the designer's own
    // entries and not the generated ones.
    if (m_hasRuntimeCollider) InitRuntimeColliders();
}

void ZrlCollider::InitRuntimeColliders() {
    for (std::size_t i = 0; i < m_runtimeColliders.size(); ++i) {
        const RuntimeColliderData& r = m_runtimeColliders[i];
        if (!r.m_reference || !r.m_parent) {
            Platform::ReportDesignerError(*this, "m_runtimeColliders[" + std::to_string(i) + "]",
                                          "runtime area \"" + r.m_id + "\" needs m_reference and m_parent",
                                          "point m_reference at the rect to copy and m_parent at where the copy hangs");
            continue;
        }
        m_colliders.push_back(r.Generate());
    }
}

bool ZrlCollider::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || ReInitRuntimeCollider.empty()) return false;
    bool matched = false;
    for (const BaseReceiverEv& r : ReInitRuntimeCollider)
        if (r.Matches(ev, scope, false)) {
            matched = true;
            break;
        }
    if (!matched) return false;
    for (const RuntimeColliderData& r : m_runtimeColliders) {
        if (!r.m_reference) continue;
        // Every area with the same id is refreshed, so a generated area needs an id that no
        // designed area shares.
        for (ColliderData& c : m_colliders)
            if (c.m_id == r.m_id) c.Refresh(r.Size(), r.AnchoredPos());
    }
    return true;
}

bool ZrlCollider::ShouldCollide(const OnCollideData& data) {
    const CollisionData* trigger = nullptr;
    for (const CollisionData& t : m_collisionTriggers)
        if (t.Matches(data)) {
            trigger = &t;
            break;
        }
    if (!trigger) return false;
    const CollisionSenderEv ev(trigger->m_senderEv, data);
    // Either side of the contact may belong to this object. If m_collider has this owner, the
    // event goes to m_otherCollider's object, otherwise to m_collider's.
    ICollider* other = data.m_collider && data.m_collider->Owner() == Owner() ? data.m_otherCollider : data.m_collider;
    if (other && other->Owner()) other->Owner()->OnReceiveEvent(ev, EventScope::Internal);
    BroadcastEvent(ev);
    return true;
}

std::optional<ParentAreaData> ZrlCollider::ProvideData(SaveObjectData& data) {
    std::string parent, area;
    if (!Owner() || !data.TryGetString(SaveKeys::Parent, parent) || parent != Owner()->ObjectId()) return std::nullopt;
    if (!data.FindPair(SaveKeys::ColliderArea)) return std::nullopt;
    data.TryGetString(SaveKeys::ColliderArea, area);
    // With duplicate ids the first area in the list wins, and designed areas stand before
    // generated ones.
    for (const ColliderData& c : m_colliders)
        if (c.m_id == area) return ParentAreaData(c.m_area);
    return std::nullopt;
}

}  // namespace Brisolen::Zarlo
