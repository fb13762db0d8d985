/*
 * Tests a dropped object's areas against those of the candidates and stops at the first pair for
 * which either side raises an event. Targets are filtered by activity once, in the constructor,
 * while CheckCollision reads busy state, candidate activity and rectangles afresh, so the same
 * task can be asked repeatedly until something fires.
 */
#include "zarlo/controllers/CollisionTask.h"

#include "generic/ElementRectExtensions.h"
#include "generic/RectExt.h"
#include "zarlo/controllers/ICollider.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

CollisionTask::CollisionTask(const std::vector<ICollider*>& targets, const std::vector<ICollider*>& checkedColliders)
    : m_checkedColliders(checkedColliders) {
    for (ICollider* t : targets)
        if (t && t->IsActive()) m_targets.Add(t);
}

ICollider* CollisionTask::CheckCollision() {
    for (ICollider* target : m_targets) {
        // A busy target is only passed over for this call; it stays in m_targets for the next.
        if (target->Owner()->IsInAction) continue;
        const std::vector<ColliderData>& mine = target->Colliders();
        for (ICollider* candidate : m_checkedColliders) {
            const std::vector<ColliderData>& theirs = candidate->Colliders();
            // Index loops and no references kept across a trigger: its event runs arbitrary
            // reactions of the room.
            for (std::size_t i = 0; i < mine.size(); ++i) {
                if (!mine[i].m_area) continue;
                const Platform::Rect area = ElementRectExtensions::RectAgainstRoot(mine[i].m_area);
                for (std::size_t j = 0; j < theirs.size() && candidate->IsActive(); ++j) {
                    if (!theirs[j].m_area ||
                        !RectExt::Intersects(area, ElementRectExtensions::RectAgainstRoot(theirs[j].m_area)))
                        continue;
                    // The areas are copied into the record, so it stays whole even if a reaction
                    // changes either list.
                    m_collideData.m_collider = target;
                    m_collideData.m_colliderData = mine[i];
                    m_collideData.m_otherCollider = candidate;
                    m_collideData.m_otherColliderData = theirs[j];
                    if (m_collideData.IsSticking()) continue;
                    // The candidate gets the same record, with the target still in m_collider, so
                    // its triggers also see the dropped object as the moving side.
                    if (target->ShouldCollide(m_collideData) || candidate->ShouldCollide(m_collideData)) return target;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace Brisolen::Zarlo
