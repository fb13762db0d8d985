#pragma once
// Collision records: a designer's trigger (which pair of area ids raises which event), the
// record of one meeting of two areas, and the event that carries it.
#include <string>

#include "generic/ComparisonType.h"
#include "zarlo/controllers/ColliderData.h"
#include "zarlo/objects/Events.h"

namespace Brisolen::Zarlo {

class ICollider;

// One meeting: the dropped (moving) object's collider and area, and the met (standing) ones.
struct OnCollideData {
    ICollider* m_collider = nullptr;
    ColliderData m_colliderData;
    ICollider* m_otherCollider = nullptr;
    ColliderData m_otherColliderData;

    OnCollideData() = default;
    OnCollideData(ICollider* collider, ColliderData colliderData, ICollider* otherCollider,
                  ColliderData otherColliderData)
        : m_collider(collider),
          m_colliderData(std::move(colliderData)),
          m_otherCollider(otherCollider),
          m_otherColliderData(std::move(otherColliderData)) {}

    // True when both owners have a parent object and it is the same one: objects sitting on
    // the same parent never collide with each other.
    bool IsSticking() const;
};

// A trigger. m_colliderId is always compared with the moving object's area id and
// m_otherColliderId with the standing object's, whichever collider owns the trigger.
struct CollisionData {
    std::string m_colliderId;
    ComparisonType m_comparisonCollider = ComparisonType::Match;
    std::string m_otherColliderId;
    ComparisonType m_comparisonOther = ComparisonType::Match;
    BaseSenderEv m_senderEv;

    CollisionData() = default;
    CollisionData(std::string colliderId, std::string otherId)
        : m_colliderId(std::move(colliderId)), m_otherColliderId(std::move(otherId)) {}

    bool Matches(const OnCollideData& collideData) const;
    bool Matches(const std::string& colliderId, const std::string& otherId) const;

    template <class V>
    void Fields(V& v) {
        v("m_colliderId", m_colliderId, "compared with the moving object's area id");
        v("m_comparisonCollider", m_comparisonCollider,
          "how m_colliderId is compared (Match, Contain, StartsWith, EndsWith or NotEqual)");
        v("m_otherColliderId", m_otherColliderId, "compared with the standing object's area id");
        v("m_comparisonOther", m_comparisonOther, "how m_otherColliderId is compared");
        v("m_senderEv", m_senderEv, "the event raised when the pair meets");
    }
};

// A trigger's event with the full record of the meeting.
struct CollisionSenderEv : BaseSenderEv {
    OnCollideData m_data;

    CollisionSenderEv(const BaseSenderEv& other, OnCollideData data) : BaseSenderEv(other), m_data(std::move(data)) {}
};

}  // namespace Brisolen::Zarlo
