#include "zarlo/controllers/ZrlCollisionController.h"

#include <algorithm>
#include <cmath>

#include "generic/ElementRectExtensions.h"
#include "generic/RectExt.h"
#include "zarlo/controllers/ICollider.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

void ZrlCollisionController::RetainComponent(IComponent* comp) {
    if (auto* c = dynamic_cast<ICollider*>(comp)) m_colliders.Add(c);
}

void ZrlCollisionController::ProcessInteraction(ZrlObject* obj) {
    std::vector<ICollider*> targets;
    for (ICollider* c : obj->ComponentSystem().GetComponents<ICollider>())
        if (c->IsActive()) targets.push_back(c);

    // Near candidates go to the front (so the last near one found is tested first); far ones
    // keep retention order at the back. A candidate enters once per target.
    std::vector<ICollider*> candidates;
    for (ICollider* candidate : m_colliders) {
        if (IsCarriedBy(candidate->Owner(), obj)) continue;  // what the dropped object carries moves with it
        for (ICollider* target : targets) {
            if (candidate->Owner()->ObjectId() == target->Owner()->ObjectId()) break;  // one of obj's own
            const Platform::Rect rt = ElementRectExtensions::RectAgainstRoot(target->Owner()->RootRect());
            const Platform::Rect rc = ElementRectExtensions::RectAgainstRoot(candidate->Owner()->RootRect());
            Platform::Rect level = rc;
            level.y = rt.y;  // a purely horizontal test
            if (!RectExt::Intersects(rt, level)) continue;
            if (std::hypot(rc.x - rt.x, rc.y - rt.y) < kNearDistance) candidates.insert(candidates.begin(), candidate);
            else candidates.push_back(candidate);
        }
    }
    auto task = std::make_unique<CollisionTask>(targets, candidates);
    task->Owner = obj;
    EndTasksOf(obj);  // a new drop replaces the tests of the earlier ones
    m_collisionTasks.push_back({std::move(task), false});
}

bool ZrlCollisionController::IsCarriedBy(const ZrlObject* obj, const ZrlObject* carrier) {
    for (const ZrlObject* up = obj ? obj->Parent() : nullptr; up; up = up->Parent())
        if (up == carrier) return true;
    return false;
}

void ZrlCollisionController::EndTasksOf(const ZrlObject* obj) {
    for (Pending& p : m_collisionTasks)
        if (p.task->Owner == obj) p.done = true;
    if (!m_updating) std::erase_if(m_collisionTasks, [](const Pending& p) { return p.done; });
}

void ZrlCollisionController::OnProcessedComponent(IComponent* comp) {
    if (!comp || !comp->Owner()) return;
    const std::string& id = comp->Owner()->ObjectId();
    for (Pending& p : m_collisionTasks)
        if (p.task->Owner->ObjectId() == id) p.done = true;
    if (!m_updating) std::erase_if(m_collisionTasks, [](const Pending& p) { return p.done; });
}

void ZrlCollisionController::UpdateController(float) {
    m_updating = true;
    // Index loop: a trigger's event may drop another object (a new task, tested next frame)
    // or end tasks (marked done).
    const std::size_t count = m_collisionTasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_collisionTasks[i].done) continue;
        CollisionTask* task = m_collisionTasks[i].task.get();
        if (ICollider* hit = task->CheckCollision()) {
            EndTasksOf(task->Owner);  // one landing, one trigger
            m_gameController->OnComponentProcessed(this, hit);
        }
    }
    m_updating = false;
    std::erase_if(m_collisionTasks, [](const Pending& p) { return p.done; });
}

std::size_t ZrlCollisionController::TaskCount() const { return Tasks().size(); }

std::vector<const CollisionTask*> ZrlCollisionController::Tasks() const {
    std::vector<const CollisionTask*> out;
    for (const Pending& p : m_collisionTasks)
        if (!p.done) out.push_back(p.task.get());
    return out;
}

}  // namespace Brisolen::Zarlo
