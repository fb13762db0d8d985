#include "zarlo/components/ZrlDestroyer.h"

#include <algorithm>

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenScale.h"
#include "zarlo/controllers/CollisionData.h"
#include "zarlo/controllers/ICollider.h"
#include "zarlo/controllers/IRespawnable.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlDestroyer)

ZrlDestroyer::ZrlDestroyer() = default;
ZrlDestroyer::~ZrlDestroyer() = default;

void ZrlDestroyer::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_tweener = std::make_unique<Tween::CTweenChainer>(Tween::TweenerType::Simultaneous);
}

bool ZrlDestroyer::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
    if (!collision || !collision->m_data.m_collider) return false;
    for (const DestroyerEv& d : m_destroyEvs)
        if (d.Matches(ev, scope, false)) {
            Destruct(collision->m_data.m_collider->Owner(), d);
            return true;
        }
    return false;
}

void ZrlDestroyer::Destruct(ZrlObject* target, const DestroyerEv& destroyerEv) {
    target->IsInAction = true;
    Platform::ElementRect* rt = target->RootRect();
    Platform::ElementRect* into = Owner()->RootRect();
    rt->SetParent(into, true);
    std::vector<Tween::ITween*> tweens;
    if (destroyerEv.m_destroyTweenId.empty()) {
        const Platform::Vector2 to = ElementRectExtensions::AnchorFromSize(into, destroyerEv.m_anchorFromCenter);
        m_ownTweens.push_back(std::make_unique<Tween::CTweenMove>(rt->Owner(), to, m_destroyTime, m_destroyEase,
                                                                  Tween::TargetType::ElementRect));
        tweens.push_back(m_ownTweens.back().get());
        m_ownTweens.push_back(std::make_unique<Tween::CTweenScale>(rt->Owner(), Platform::Vector2{0.f, 0.f},
                                                                   m_destroyTime, 0.f, m_destroyEase,
                                                                   Tween::TargetType::ElementRect));
        tweens.push_back(m_ownTweens.back().get());
    } else {
        tweens = target->Tweener()->GetExistingTweens(destroyerEv.m_destroyTweenId);
    }
    m_swallows.push_back({target, destroyerEv});  // a copy: m_destroyEvs may change before the end
    m_tweener->PlayOnly(tweens, [this, target] {
        const auto it = std::find_if(m_swallows.begin(), m_swallows.end(),
                                     [target](const Swallow& s) { return s.target == target; });
        if (it == m_swallows.end()) return;
        const Swallow ended = *it;
        m_swallows.erase(it);
        OnTargetDestroyed(ended.target, ended.rule);
    });
}

bool ZrlDestroyer::Settle() {
    if (m_swallows.empty()) return false;
    m_tweener->FastForward();  // every shrink at its end; the group callbacks do not run
    const std::vector<Swallow> ended = std::move(m_swallows);
    m_swallows.clear();
    for (const Swallow& s : ended) OnTargetDestroyed(s.target, s.rule);
    return true;
}

void ZrlDestroyer::OnTargetDestroyed(ZrlObject* target, const DestroyerEv& destroyerEv) {
    target->IsInAction = false;
    target->IsDestroyed = true;
    // Swallowed again while it was still coming back (picked up as it grew): its comeback
    // starts over from its start, rather than growing on where it was swallowed.
    for (IComponent* c : target->ComponentSystem().Components)
        if (auto* r = dynamic_cast<IRespawnable*>(c)) r->SetHasRespawned(false);
    // Nothing brings it back: it is gone from sight, as it stays after a reload. (A pool
    // shows its items again as it takes them back.)
    if (target->IsGoneForGood()) target->Platform::Component::Owner()->SetActive(false);
    BroadcastEvent(destroyerEv.m_onDestroyedEv);
}

void ZrlDestroyer::UpdateComponent(float dt) {
    // Built-in shrinks are dropped once nothing plays, never while the player may use them (a
    // save may end them from inside the player's update).
    if (m_tweener->IsPlaying() && m_tweener->Update(dt)) return;
    m_ownTweens.clear();
}

}  // namespace Brisolen::Zarlo
