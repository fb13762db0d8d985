/*
 * Supplies the fallback id of a tween, taken from its scene object, and the designer error for a
 * tween that has nothing to play.
 */
#include "tween/TweenSteps.h"

#include "platform/DesignerError.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "tween/TweenTargetFactory.h"

namespace Brisolen::Tween {

std::string ObjectId(const Platform::SceneObject* go) { return go ? go->Name() : std::string(); }

void ReportNoSteps(const std::string& tweenId, const Platform::SceneObject* go) {
    // Tested first, so a quiet rebuild does not even build the message.
    if (QuietTweenReports::Active()) return;
    Platform::ReportDesignerError(go, "Tween '" + tweenId + "'", "", "no steps to play",
                                  "add at least one step to m_data");
}

}  // namespace Brisolen::Tween
