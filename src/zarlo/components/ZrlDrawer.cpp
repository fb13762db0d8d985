#include "zarlo/components/ZrlDrawer.h"

#include "platform/Log.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlDrawer)

void ZrlDrawer::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentBase::InitComponent(sceneStarter, gameController);
    if (!m_drawArea) Platform::Log::Error(GameObject()->Path() + ": ZrlDrawer.m_drawArea is not set; it paints nothing");
}

}  // namespace Brisolen::Zarlo
