#pragma once
// Checks of a room's make-up that catch what silently breaks play: a room without the parts
// every room needs, make-believe behaviours that never run or can never be touched, collision
// triggers naming areas no collider of the room has, sounds the content does not hold, and
// (warnings) touchable things that answer a touch with neither sound, motion nor an event,
// draggable things that answer a press with nothing until the finger moves, touch targets
// smaller than a child's finger (Constants::MinTouchSide each way), and, in a room with things
// to drag, ways out (ZrlNavigatorScene) that lie outside the game controller's button layer.
//
// A scene counts as a room when it holds make-believe objects and is in a build list or holds
// one of a room's parts; other scenes (a menu of plain buttons, a file of loose objects) are
// left alone.
#include <functional>
#include <string>
#include <vector>

#include "zarlo/checks/RoomLint.h"

namespace Brisolen::Zarlo {

struct RoomCheckOptions {
    bool listed = false;  // the scene is in a build list: played as a room
    // Whether the content holds a sound clip of that name in that folder; not set: sound names
    // are not checked.
    std::function<bool(const std::string& folder, const std::string& clip)> hasSound;
    // The clip names in a folder, for the nearest name to a missing one; not set: none is named.
    std::function<std::vector<std::string>(const std::string& folder)> soundNames;
};

// Whether the scene is a room by the rule above (listed: it is in a build list).
bool IsRoom(const std::vector<Platform::SceneObject*>& roots, bool listed);

// Findings in tree order: the room's missing parts first, then per object; one per mistake (a
// behaviour that never runs is not also checked for touches or sounds).
std::vector<RoomLintFinding> CheckRoom(const std::vector<Platform::SceneObject*>& roots,
                                       const RoomCheckOptions& options);

// What the checks find that the game also tells as a room starts, once a visit, so that a
// designer who only plays the room hears of it: receivers whose event only comes in another
// scope, collision triggers naming an area no collider has, sounds that are not there. roots:
// the room's scene and what is kept across scene loads (the engine root, for the sound folder);
// sounds are looked up in the current world's resources.
std::vector<RoomLintFinding> PlayWarnings(const std::vector<Platform::SceneObject*>& roots);

// Shown make-believe objects of a laid-out scene whose rectangle lies wholly outside the screen
// of screenSize pixels (warnings: the child can neither see nor touch them). One with a tween on
// it or above it is left out: it may be brought in.
std::vector<RoomLintFinding> CheckOffCanvas(const std::vector<Platform::SceneObject*>& roots,
                                            Platform::Vector2 screenSize);

}  // namespace Brisolen::Zarlo
