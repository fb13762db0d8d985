#include "zarlo/components/ZrlRespawnable.h"

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenChainer.h"
#include "tween/CTweenScale.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlRespawnable)

ZrlRespawnable::ZrlRespawnable() = default;
// Destroying m_tween needs the full CTweenScale type, which is included here.
ZrlRespawnable::~ZrlRespawnable() = default;

void ZrlRespawnable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentBase::InitComponent(sceneStarter, gameController);
    CacheInitialState();
}

void ZrlRespawnable::Reinit() {
    ZrlObject* owner = Owner();
    Platform::ElementRect* rt = owner->RootRect();
    m_origin.Restore(*owner, m_hasRespawnPos ? m_respawnPos : m_origin.m_originPos);
    ElementRectExtensions::SetScale(rt, Platform::Vector2{0.f, 0.f});
    rt->SetAsFirstSibling();
    if (m_hasRespawnTween) owner->Tweener()->PlayExistingTween(m_respawnTweenId);
    m_tween =
        std::make_unique<Tween::CTweenScale>(rt->Owner(), Platform::Vector2{1.f, 1.f}, m_respawnTime / 3.f,
                                             m_respawnTime, Tween::Easing::OutBounce, Tween::TargetType::ElementRect);
    m_tween->Play();
}

bool ZrlRespawnable::Respawn(float dt) {
    // Without a tween this falls through and returns false, so a call before Reinit reports that
    // nothing is running.
    if (m_tween && m_tween->UpdateTween(dt)) return true;
    m_tween.reset();
    return false;
}

}  // namespace Brisolen::Zarlo
