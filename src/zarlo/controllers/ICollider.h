#pragma once
// What the collision controller asks of a collider: its named areas, and whether it raises an
// event for a meeting of two areas.
#include <vector>

#include "zarlo/controllers/ColliderData.h"
#include "zarlo/objects/IComponent.h"

namespace Brisolen::Zarlo {

struct OnCollideData;

class ICollider : public virtual IActiveComponent {
public:
    virtual const std::vector<ColliderData>& Colliders() const = 0;
    // True when this collider raised an event for the meeting.
    virtual bool ShouldCollide(const OnCollideData& collideData) = 0;
};

}  // namespace Brisolen::Zarlo
