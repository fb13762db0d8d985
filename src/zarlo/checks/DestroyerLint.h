#pragma once
// A check of a room for brisolen-tool validate: a destroyer's swallow rule that names tweens
// to play (m_destroyTweenId) where no tween of anything in the room has that id would leave
// the swallowed object in view, unshrunk, though it counts as gone.
#include <vector>

#include "platform/SceneObject.h"
#include "zarlo/checks/RoomLint.h"

namespace Brisolen::Zarlo {

// Warnings, in tree order.
std::vector<RoomLintFinding> LintDestroyerTweens(const std::vector<Platform::SceneObject*>& roots);

}  // namespace Brisolen::Zarlo
