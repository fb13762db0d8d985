/*
 * Supplies the height at which an object's feet stand and, on request, moves the object behind its
 * siblings in child order. InitComponent chooses the area that Pivot measures, so it has to run
 * before Pivot.
 */
#include "zarlo/components/ZrlLayerable.h"

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlLayerable)

void ZrlLayerable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentBase::InitComponent(sceneStarter, gameController);
    m_layerArea = LogDataProblems(*this, *this) ? m_layerableArea : Owner()->RootRect();
}

void ZrlLayerable::CheckData(std::vector<DataProblem>& out) const {
    if (!m_layerableArea) out.push_back({"m_layerableArea", "is not set", "the whole object places its feet"});
}

float ZrlLayerable::Pivot() const {
    // Only the area's height counts, not its own position: an owner at y 200 with an area 80 high
    // gives 200 - 40 = 160.
    return ElementRectExtensions::Y(Owner()->RootRect()) - ElementRectExtensions::HalfHeight(m_layerArea);
}

void ZrlLayerable::SortLayer() { Owner()->RootRect()->SetAsLastSibling(); }

}  // namespace Brisolen::Zarlo
