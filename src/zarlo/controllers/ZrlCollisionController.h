#pragma once
// The room's collision controller: finds where a dropped object landed. At each drop it lists
// the candidate colliders of the objects the dropped one overlaps horizontally (those within
// 100 canvas units first), then tests them area by area every frame until a trigger fires or
// another controller reports the object processed.
#include <memory>
#include <vector>

#include "core/OrderedSet.h"
#include "zarlo/controllers/CollisionTask.h"
#include "zarlo/controllers/IGameController.h"

namespace Brisolen::Zarlo {

class ICollider;

class ZrlCollisionController final : public IComponentController {
public:
    // Centre distance, canvas units, below which a candidate is tested before the far ones.
    static constexpr float kNearDistance = 100.f;

    explicit ZrlCollisionController(IGameController* gameController) : m_gameController(gameController) {}

    void BeginInteraction(ZrlObject*) override {}
    // Builds a task for the dropped object (also one without colliders).
    void ProcessInteraction(ZrlObject* obj) override;
    // Keeps every collider, in retention order, for the life of the room.
    void RetainComponent(IComponent* comp) override;
    // Drops every task of comp's object.
    void OnProcessedComponent(IComponent* comp) override;
    // Tests every task; a hit is reported to the other controllers and ends its task.
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}
    void OnStartController() {}

    const std::vector<ICollider*>& RoomColliders() const { return m_colliders.Items(); }
    std::size_t TaskCount() const;
    // The pending tasks, in creation order (done ones are gone after the update that ends them).
    std::vector<const CollisionTask*> Tasks() const;

private:
    // True when carrier is obj's parent object or one further up.
    static bool IsCarriedBy(const ZrlObject* obj, const ZrlObject* carrier);
    // Marks every pending task of the dropped object done.
    void EndTasksOf(const ZrlObject* obj);
    struct Pending {
        std::unique_ptr<CollisionTask> task;
        bool done = false;
    };

    Core::OrderedSet<ICollider*> m_colliders;
    std::vector<Pending> m_collisionTasks;
    IGameController* m_gameController;
    bool m_updating = false;  // tasks are only marked, not erased, while they are being tested
};

}  // namespace Brisolen::Zarlo
