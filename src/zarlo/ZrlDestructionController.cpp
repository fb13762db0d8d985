/*
 * Brings destroyed objects back in steps: one update reinitialises all components, later ones call
 * Respawn until it returns false, and then the object counts as whole again and the game
 * controller is told.
 */
#include "zarlo/ZrlDestructionController.h"

#include "zarlo/IRespawnable.h"
#include "zarlo/ZrlObject.h"

namespace Brisolen::Zarlo {

void ZrlDestructionController::RetainComponent(IComponent* comp) {
    if (auto* r = dynamic_cast<IRespawnable*>(comp)) m_destroyables.Add(r);
}

void ZrlDestructionController::UpdateController(float dt) {
    for (IRespawnable* r : m_destroyables) {
        ZrlObject* owner = r->Owner();
        // An object still in an action waits for a later update.
        if (owner->IsInAction || !owner->IsDestroyed) continue;
        if (!r->HasRespawned()) {
            r->SetHasRespawned(true);
            // Every component back to its designed state; the respawnable prepares the comeback.
            for (IComponent* c : owner->ComponentSystem().Components) c->Reinit();
            continue;
        }
        if (r->Respawn(dt)) continue;
        r->SetHasRespawned(false);
        owner->IsDestroyed = false;
        m_gameController->OnComponentProcessed(this, r);
    }
}

}  // namespace Brisolen::Zarlo
