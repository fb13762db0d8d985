#pragma once
// Something that comes back after a destroyer has swallowed it.
#include "zarlo/objects/IComponent.h"

namespace Brisolen::Zarlo {

class IRespawnable : public virtual IComponent {
public:
    // True while a comeback is under way.
    virtual bool HasRespawned() const = 0;
    virtual void SetHasRespawned(bool respawned) = 0;
    // Advances the comeback; true while it still runs.
    virtual bool Respawn(float dt) = 0;
};

}  // namespace Brisolen::Zarlo
