#pragma once
// One pending collision test for one dropped object: its colliders that were active at the
// drop, and the candidate colliders of other objects in test order.
#include <vector>

#include "core/OrderedSet.h"

namespace Brisolen::Zarlo {

class ICollider;
class ZrlObject;

class CollisionTask {
public:
    // Keeps only the targets that are active now; candidates keep their order.
    CollisionTask(const std::vector<ICollider*>& targets, const std::vector<ICollider*>& checkedColliders);

    // The first target whose area meets a candidate's area with a trigger that fires, or none.
    // Targets whose owner is in action wait; candidates are skipped while inactive.
    ICollider* CheckCollision();

    ZrlObject* Owner = nullptr;  // the dropped object
    std::vector<ICollider*> m_checkedColliders;
    Core::OrderedSet<ICollider*> m_targets;
};

}  // namespace Brisolen::Zarlo
