#include "zarlo/components/ZrlLayerable.h"

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "platform/Log.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlLayerable)

void ZrlLayerable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentBase::InitComponent(sceneStarter, gameController);
    m_layerArea = m_layerableArea;
    if (!m_layerArea) {
        Platform::Log::Error(GameObject()->Path() + ": ZrlLayerable.m_layerableArea is not set; the whole object is used");
        m_layerArea = Owner()->RootRect();
    }
}

float ZrlLayerable::Pivot() const {
    return ElementRectExtensions::Y(Owner()->RootRect()) - ElementRectExtensions::HalfHeight(m_layerArea);
}

void ZrlLayerable::SortLayer() { Owner()->RootRect()->SetAsLastSibling(); }

}  // namespace Brisolen::Zarlo
