/*
 * Decides whether a surface has caught a falling thing by testing the surface's rectangle in root
 * space against the faller's ground bound. Both are worked out anew on each call, so a surface
 * that has moved counts where it is now.
 */
#include "zarlo/components/ZrlGroundable.h"

#include "generic/ElementRectExtensions.h"
#include "generic/RectExt.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/controllers/IGravityable.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlGroundable)

void ZrlGroundable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentBase::InitComponent(sceneStarter, gameController);
    LogDataProblems(*this, *this);
}

void ZrlGroundable::CheckData(std::vector<DataProblem>& out) const {
    if (!m_groundArea) out.push_back({"m_groundArea", "is not set", "nothing lands on it"});
}

bool ZrlGroundable::IsGrounded(const IGravityable& gravityable) const {
    // The null test comes first: without an area the answer is false and no rectangle is asked
    // for.
    return m_groundArea &&
           RectExt::Intersects(ElementRectExtensions::RectAgainstRoot(m_groundArea), gravityable.GroundBound());
}

}  // namespace Brisolen::Zarlo
