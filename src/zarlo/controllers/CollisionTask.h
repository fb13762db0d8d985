#pragma once
// One pending collision test for one dropped object: its colliders that were active at the
// drop, and the candidate colliders of other objects in test order.
#include <vector>

#include "core/OrderedSet.h"
#include "zarlo/controllers/CollisionData.h"

namespace Brisolen::Zarlo {

class ICollider;
class ZrlObject;

class CollisionTask {
public:
    // Keeps only the targets that are active now; candidates keep their order (a candidate
    // may appear more than once).
    CollisionTask(const std::vector<ICollider*>& targets, const std::vector<ICollider*>& checkedColliders);

    // The first target (in component order) one of whose areas, in list order, meets an area
    // of a candidate, in test order, with a trigger that fires: the target's own triggers are
    // asked first, the candidate's only when none of the target's matched. Targets whose owner
    // is in action wait; candidates are skipped while inactive; area pairs whose objects sit
    // on the same parent object never meet. None when nothing fired.
    ICollider* CheckCollision();

    ZrlObject* Owner = nullptr;  // the dropped object
    std::vector<ICollider*> m_checkedColliders;
    Core::OrderedSet<ICollider*> m_targets;

private:
    // The record handed to the triggers, reused from frame to frame so that a task that keeps
    // meeting areas without a matching trigger allocates nothing.
    OnCollideData m_collideData;
};

}  // namespace Brisolen::Zarlo
