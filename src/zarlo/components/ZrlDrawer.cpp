/*
 * Registers the component and reports a missing draw area at initialisation; the object stays in
 * place either way, with its area and colour as plain data.
 */
#include "zarlo/components/ZrlDrawer.h"

#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlDrawer)

void ZrlDrawer::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentBase::InitComponent(sceneStarter, gameController);
    LogDataProblems(*this, *this);
}

void ZrlDrawer::CheckData(std::vector<DataProblem>& out) const {
    if (!m_drawArea) out.push_back({"m_drawArea", "is not set", "it paints nothing"});
}

}  // namespace Brisolen::Zarlo
