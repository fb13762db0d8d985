#include "zarlo/components/ZrlStickable.h"

#include <cmath>

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenMove.h"
#include "zarlo/controllers/CollisionData.h"
#include "zarlo/controllers/ICollider.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlStickable)

ZrlStickable::ZrlStickable() = default;
ZrlStickable::~ZrlStickable() = default;

bool ZrlStickable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const StickableEv* rule = nullptr;
    for (const StickableEv& s : m_stickEvs)
        if (s.Matches(ev, scope, false)) {
            rule = &s;
            break;
        }
    if (!rule) return false;
    // A rule matching an event that is no collision has no record to act on.
    const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
    if (!collision) return false;
    const OnCollideData& d = collision->m_data;
    if (!d.m_collider || !d.m_otherCollider || !d.m_colliderData.m_area || !d.m_otherColliderData.m_area) return false;
    const StickableEv stick = *rule;  // the event's handlers may touch m_stickEvs
    ZrlObject* child = d.m_collider->Owner();
    if (!DoStick(stick, d.m_otherCollider->Owner(), d.m_otherColliderData.m_area, child, d.m_colliderData.m_area))
        return false;
    // The dropped object's place, in its own record, wherever the rule sits (on it or on the
    // object it met).
    child->ObjectData().RemovePair(SaveKeys::StickToOther);
    child->ObjectData().InsertPair(KVData(SaveKeys::ColliderArea, d.m_otherColliderData.m_id));
    return false;
}

bool ZrlStickable::DoStick(const StickableEv& ev, ZrlObject* parent, Platform::ElementRect* parentArea,
                           ZrlObject* child, Platform::ElementRect* childArea) {
    for (const ZrlObject* up = parent; up; up = up->Parent()) {
        if (up != child) continue;
        Platform::Log::Error(OwnerObject()->Path() + ": ZrlStickable: " + child->Platform::Component::Owner()->Path() +
                             " cannot stick to " + parent->Platform::Component::Owner()->Path() + ", which it carries");
        return false;
    }
    // The glided object is busy until the glide ends: a grab meanwhile is refused.
    if (m_glided && m_glided != child) m_glided->IsInAction = false;  // its glide is replaced
    m_glided = child;
    child->IsInAction = true;
    Platform::ElementRect* childRect = child->RootRect();
    Platform::Vector2 target;
    float duration = ev.m_duration;
    Tween::OnCompleteCallback done;
    const StickableSenderEv sticked = ev.m_onStickedEv;
    if (ev.m_centerToParent) {
        childRect->SetParent(parentArea, true);
        target = ev.m_offset - ElementRectExtensions::Pos(childArea);
        if (std::abs(duration) < 1e-6f) duration = kDefaultCenterDuration;
        done = [this, sticked] { BroadcastEvent(sticked); };
    } else {
        target = ElementRectExtensions::Pos(childRect) + ev.m_offset;
        done = [this, sticked, childRect, parentArea] {
            childRect->SetParent(parentArea, true);
            BroadcastEvent(sticked);
        };
    }
    auto tween = std::make_unique<Tween::CTweenMove>(childRect->Owner(), target, duration, m_moveEase,
                                                     Tween::TargetType::ElementRect);
    tween->SetCompleteCallback(std::move(done));
    tween->Play();
    m_tweenMove = std::move(tween);  // a glide still running is replaced: it never completes
    child->SetParent(parent);
    return true;
}

void ZrlStickable::UpdateComponent(float dt) {
    if (!m_tweenMove) return;
    // Held here during the step: the completion's event may start a new stick, which replaces
    // m_tweenMove and must not destroy the tween that is running.
    std::unique_ptr<Tween::ITween> running = std::move(m_tweenMove);
    const bool playing = running->UpdateTween(dt);
    if (m_tweenMove) return;  // replaced by a new glide during the step
    if (playing) {
        m_tweenMove = std::move(running);
        return;
    }
    if (m_glided) m_glided->IsInAction = false;
    m_glided = nullptr;
}

bool ZrlStickable::Settle() {
    if (!m_tweenMove) return false;
    m_tweenMove->FastForward();
    UpdateComponent(0.f);  // finds the glide over: its end runs as in play
    return true;
}

}  // namespace Brisolen::Zarlo
