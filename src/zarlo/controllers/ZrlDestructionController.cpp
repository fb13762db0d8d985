/*
 * Carries a swallowed object through its comeback over several updates. The first update that
 * finds it destroyed and not in action starts the comeback, later ones advance it through Respawn,
 * and the one in which Respawn returns false clears the flags and reports the object.
 */
#include "zarlo/controllers/ZrlDestructionController.h"

#include "zarlo/controllers/IRespawnable.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

void ZrlDestructionController::RetainComponent(IComponent* comp) {
    if (auto* r = dynamic_cast<IRespawnable*>(comp)) m_destroyables.Add(r);
}

bool ZrlDestructionController::StartComeback(IRespawnable* r) {
    ZrlObject* owner = r->Owner();
    if (owner->IsInAction || !owner->IsDestroyed || r->HasRespawned()) return false;
    r->SetHasRespawned(true);
    // Every component back to its designed state; the respawnable prepares the comeback.
    for (IComponent* c : owner->ComponentSystem().Components) c->Reinit();
    return true;
}

bool ZrlDestructionController::StartComebacks() {
    bool started = false;
    for (IRespawnable* r : m_destroyables)
        if (StartComeback(r)) started = true;
    return started;
}

void ZrlDestructionController::UpdateController(float dt) {
    for (IRespawnable* r : m_destroyables) {
        ZrlObject* owner = r->Owner();
        if (owner->IsInAction || !owner->IsDestroyed) continue;
        // The update that starts a comeback does not advance it; Respawn gets its first dt on a
        // later one.
        if (StartComeback(r)) continue;
        if (r->Respawn(dt)) continue;
        r->SetHasRespawned(false);
        owner->IsDestroyed = false;
        m_gameController->OnComponentProcessed(this, r);
    }
}

}  // namespace Brisolen::Zarlo
