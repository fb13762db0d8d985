#include "zarlo/controllers/ZrlGroundController.h"

#include <algorithm>
#include <vector>

#include "generic/ElementRectExtensions.h"
#include "zarlo/controllers/IGravityable.h"
#include "zarlo/controllers/IGroundable.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

void ZrlGroundController::RetainComponent(IComponent* comp) {
    if (auto* g = dynamic_cast<IGroundable*>(comp)) m_groundables.Add(g);
}

void ZrlGroundController::BeginInteraction(ZrlObject* obj) {
    IGravityable* g = obj->ComponentSystem().GetComponent<IGravityable>();
    if (!g || !m_gravityables.Contains(g)) return;
    // Its fall (or landing) ends here; the speed and any bounce start again at the next drop.
    g->SetShouldFall(false);
    if (m_updating) m_hasStopped = true;
    else m_gravityables.Remove(g);
}

void ZrlGroundController::ProcessInteraction(ZrlObject* obj) {
    IGravityable* g = obj->ComponentSystem().GetComponent<IGravityable>();
    if (!g) return;
    // A thing caught while settling, if any got here without a drag begin: the landing is void.
    if (g->BeganLanded()) g->SetShouldFall(false);
    g->SetShouldFall(true);
    obj->IsInAction = true;
    m_gravityables.Add(g);
}

void ZrlGroundController::OnProcessedComponent(IComponent* comp) {
    if (!comp || !comp->Owner()) return;
    IGravityable* g = comp->Owner()->ComponentSystem().GetComponent<IGravityable>();
    if (!g) return;
    g->SetShouldFall(false);
    if (m_updating) m_hasStopped = true;
    else m_gravityables.Remove(g);
}

bool ZrlGroundController::IsBelowScreen(const IGravityable& g) {
    const Platform::ElementRect* rt = g.GroundedArea();
    using Ext = ElementRectExtensions;
    return Ext::Y(rt) - Ext::HalfHeight(rt) <= -Ext::CenterRootPoint(rt).y;
}

void ZrlGroundController::SettleAll() {
    // Every fall ends within seconds (the bottom of the screen catches what no ground does);
    // the bound only guards against a thing that never comes to rest.
    constexpr int kMaxSteps = 60 * 60;
    const auto falling = [this] {
        return std::any_of(m_gravityables.Items().begin(), m_gravityables.Items().end(),
                           [](const IGravityable* g) { return g->ShouldFall(); });
    };
    for (int i = 0; i < kMaxSteps && falling(); ++i) UpdateController(1.f / 60.f);
}

void ZrlGroundController::UpdateController(float dt) {
    m_updating = true;
    // Index loop: reporting a settled thing reaches other controllers, which may stop others.
    const std::vector<IGravityable*>& items = m_gravityables.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        IGravityable* g = items[i];
        if (!g->ShouldFall()) continue;
        if (!g->BeganLanded()) {
            g->OnFalling(dt);
            for (IGroundable* ground : m_groundables)
                if (ground->IsGrounded(*g)) {
                    g->SetBeganLanded(true);
                    break;
                }
            if (!g->BeganLanded() && IsBelowScreen(*g)) g->SetBeganLanded(true);
            continue;
        }
        if (g->HasGrounded(dt)) {
            g->SetShouldFall(false);
            g->Owner()->IsInAction = false;
            m_hasStopped = true;
            m_controller->OnComponentProcessed(this, g);
        }
    }
    m_updating = false;
    if (!m_hasStopped) return;
    m_hasStopped = false;
    for (std::size_t i = items.size(); i-- > 0;)
        if (!items[i]->ShouldFall()) m_gravityables.Remove(items[i]);
}

}  // namespace Brisolen::Zarlo
