/*
 * Decides whether a meeting counts: IsSticking compares the parents of the two owners, and Matches
 * needs both area ids to satisfy the trigger, each by its own comparison.
 */
#include "zarlo/controllers/CollisionData.h"

#include "generic/StringExt.h"
#include "zarlo/controllers/ICollider.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

bool OnCollideData::IsSticking() const {
    const ZrlObject* a = m_collider ? m_collider->Owner() : nullptr;
    const ZrlObject* b = m_otherCollider ? m_otherCollider->Owner() : nullptr;
    // Two objects without a parent are not sticking; comparing their null parents alone would call
    // them equal.
    if (!a || !b || !a->Parent() || !b->Parent()) return false;
    return a->Parent() == b->Parent();
}

bool CollisionData::Matches(const OnCollideData& collideData) const {
    return Matches(collideData.m_colliderData.m_id, collideData.m_otherColliderData.m_id);
}

bool CollisionData::Matches(const std::string& colliderId, const std::string& otherId) const {
    return StringExt::Matches(colliderId, m_colliderId, m_comparisonCollider) &&
           StringExt::Matches(otherId, m_otherColliderId, m_comparisonOther);
}

}  // namespace Brisolen::Zarlo
