#include "tween/TweenSteps.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "tween/TweenTargetFactory.h"

namespace Brisolen::Tween {

std::string ObjectId(const Platform::SceneObject* go) { return go ? go->Name() : std::string(); }

void ReportNoSteps(const std::string& tweenId, const Platform::SceneObject* go) {
    if (QuietTweenReports::Active()) return;
    Platform::Log::Error("Tween '" + tweenId + "'" + (go ? " on " + go->Path() : std::string()) + ": no steps to play");
}

}  // namespace Brisolen::Tween
