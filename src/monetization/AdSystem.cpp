/*
 * Gathers the ad managers once in InitSystem and passes each frame's time to them; one attached
 * later is not ticked until InitSystem runs again.
 */
#include "monetization/AdSystem.h"

#include "scene/ComponentRegistry.h"

BRISOLEN_REGISTER_COMPONENT(Brisolen::Monetization::AdSystem)

namespace Brisolen::Monetization {

void AdSystem::InitSystem() { m_adsManagers = Owner()->GetComponentsInDescendants<IAdsManager>(true); }

void AdSystem::UpdateSystem(float dt) {
    for (IAdsManager* m : m_adsManagers) m->UpdateAdManager(dt);
}

}  // namespace Brisolen::Monetization
