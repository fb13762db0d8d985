#include "zarlo/components/ZrlGroundable.h"

#include "generic/ElementRectExtensions.h"
#include "generic/RectExt.h"
#include "platform/Log.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/IGravityable.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlGroundable)

void ZrlGroundable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentBase::InitComponent(sceneStarter, gameController);
    if (!m_groundArea)
        Platform::Log::Error(GameObject()->Path() + ": ZrlGroundable.m_groundArea is not set; nothing lands on it");
}

bool ZrlGroundable::IsGrounded(const IGravityable& gravityable) const {
    return m_groundArea && RectExt::Intersects(ElementRectExtensions::RectAgainstRoot(m_groundArea), gravityable.GroundBound());
}

}  // namespace Brisolen::Zarlo
