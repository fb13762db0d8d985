/*
 * Keeps parentless layerables in draw order by their Pivot. The start of the game groups and sorts
 * them all; after that a finished component is only noted, and a later update sorts again once its
 * owner is idle.
 */
#include "zarlo/controllers/ZrlLayerController.h"

#include <algorithm>

#include "platform/ElementRect.h"
#include "platform/Log.h"
#include "zarlo/controllers/ILayerable.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

void ZrlLayerController::RetainComponent(IComponent* comp) {
    if (auto* l = dynamic_cast<ILayerable*>(comp)) m_layerables.push_back(l);
}

void ZrlLayerController::MoveToGroup(ILayerable* layerable) const {
    if (m_layerGroup) layerable->Owner()->RootRect()->SetParent(m_layerGroup, false);
}

void ZrlLayerController::OnStartGame() {
    if (!m_layerGroup && !m_layerables.empty())
        Platform::Log::Error(
            "ZrlGameController.m_layerGroup is not set; layered objects keep their places in draw order");
    for (ILayerable* l : m_layerables)
        if (!l->Owner()->Parent()) MoveToGroup(l);
    SortExisting();
}

void ZrlLayerController::SortExisting() {
    // Pivots 10, 30, 20 become 10, 20, 30, and SortLayer then runs for 30, 20, 10. Equal pivots
    // have no guaranteed order, as std::sort is not stable.
    std::sort(m_layerables.begin(), m_layerables.end(),
              [](const ILayerable* a, const ILayerable* b) { return a->Pivot() < b->Pivot(); });
    // Highest first: the lowest ends as the last child, drawn in front.
    for (std::size_t i = m_layerables.size(); i-- > 0;)
        if (!m_layerables[i]->Owner()->Parent()) m_layerables[i]->SortLayer();
}

void ZrlLayerController::Sort(ILayerable* layerable) {
    MoveToGroup(layerable);
    SortExisting();
}

void ZrlLayerController::UpdateController(float) {
    if (!m_processedComponent) return;
    ZrlObject* owner = m_processedComponent->Owner();
    // A busy owner keeps the note, so the test repeats on the next update.
    if (owner->IsInAction) return;
    // Cleared before the parent check: a thing that has gained a parent object drops out without a
    // sort.
    m_processedComponent = nullptr;
    if (owner->Parent()) return;
    if (auto* l = owner->ComponentSystem().GetComponent<ILayerable>()) Sort(l);
}

}  // namespace Brisolen::Zarlo
