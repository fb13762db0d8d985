/*
 * Tests one set of colliders pairwise against another by their rectangles relative to the root,
 * stopping at the first pair where either side's ShouldCollide accepts. Targets are filtered once,
 * at construction. CheckCollision reads the owners' action state and the candidates' activity
 * afresh, so repeated calls may differ.
 */
#include "zarlo/CollisionTask.h"

#include "generic/ElementRectExtensions.h"
#include "generic/RectExt.h"
#include "zarlo/CollisionData.h"
#include "zarlo/ICollider.h"
#include "zarlo/ZrlObject.h"

namespace Brisolen::Zarlo {

CollisionTask::CollisionTask(const std::vector<ICollider*>& targets, const std::vector<ICollider*>& checkedColliders)
    : m_checkedColliders(checkedColliders) {
    for (ICollider* t : targets)
        if (t->IsActive()) m_targets.Add(t);
}

ICollider* CollisionTask::CheckCollision() {
    for (ICollider* target : m_targets) {
        // Skipped for this call only: the target stays in m_targets, so a later call can still
        // test it.
        if (target->Owner()->IsInAction) continue;
        for (ICollider* candidate : m_checkedColliders) {
            // Index loops: a trigger's event may make either collider generate areas.
            for (std::size_t i = 0; i < target->Colliders().size(); ++i) {
                for (std::size_t j = 0; j < candidate->Colliders().size() && candidate->IsActive(); ++j) {
                    const ColliderData mine = target->Colliders()[i];
                    const ColliderData theirs = candidate->Colliders()[j];
                    if (!mine.m_area || !theirs.m_area) continue;
                    if (!RectExt::Intersects(ElementRectExtensions::RectAgainstRoot(mine.m_area),
                                             ElementRectExtensions::RectAgainstRoot(theirs.m_area)))
                        continue;
                    const OnCollideData data(target, mine, candidate, theirs);
                    if (data.IsSticking()) continue;
                    // The candidate is asked only when the target declines.
                    if (target->ShouldCollide(data) || candidate->ShouldCollide(data)) return target;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace Brisolen::Zarlo
