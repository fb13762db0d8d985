#pragma once
// An object's named collision areas and the triggers that raise events when its areas meet
// another object's. Also tells a loading child object which of its areas it sits in.
#include <optional>
#include <vector>

#include "zarlo/controllers/CollisionData.h"
#include "zarlo/controllers/ICollider.h"
#include "zarlo/controllers/IGameController.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlCollider final : public ZrlComponentActive, public ICollider, public IDataProviderOf<ParentAreaData> {
    BRISOLEN_COMPONENT(ZrlCollider)
public:
    std::vector<ColliderData> m_colliders;
    bool m_hasRuntimeCollider = false;
    std::vector<RuntimeColliderData> m_runtimeColliders;
    std::vector<CollisionData> m_collisionTriggers;
    std::vector<BaseReceiverEv> ReInitRuntimeCollider;  // events that recompute the generated areas

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    // True when a re-initialisation event was handled.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    const std::vector<ColliderData>& Colliders() const override { return m_colliders; }
    // The first matching trigger: its event goes straight to the other party's object as
    // Internal, then to the whole room. True when a trigger matched.
    bool ShouldCollide(const OnCollideData& collideData) override;
    // For the record of a child whose "parent" is this object: the area named by its
    // "collider_area".
    std::optional<ParentAreaData> ProvideData(SaveObjectData& data) override;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_colliders", m_colliders, "the areas; generated ones are appended at initialisation");
        v("m_hasRuntimeCollider", m_hasRuntimeCollider, "generate the areas of m_runtimeColliders");
        v("m_runtimeColliders", m_runtimeColliders, "areas made at start from the size of another rect");
        v("m_collisionTriggers", m_collisionTriggers, "rules in priority order; the first match acts");
        v("ReInitRuntimeCollider", ReInitRuntimeCollider, "events that recompute the generated areas");
    }

private:
    void InitRuntimeColliders();
};

}  // namespace Brisolen::Zarlo
