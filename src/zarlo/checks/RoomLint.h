#pragma once
// Checks of a room's wiring that a designer wants before playing it: make-believe objects
// with the same id (an error: the room leaves the later ones out), receiver records that no
// sender record in the room can reach (a warning: events can also come from code), and
// sender records that no receiver record in the room takes (a warning), and designer data that
// a component cannot use and leaves out (a warning, the text the room logs: IDataCheck), and
// stick rules on an object that is never dropped (a warning).
//
// Reach follows the room's dispatch: the scope between the sending and the receiving object
// (the same object: Internal; related by ZrlObject::IsSibling: Sibling; else Global) and
// BaseReceiverEv::Matches; a collider's trigger event is also handed straight to the other party
// of a collision (any object with a collider) as Internal. Only records of make-believe behaviours (IComponent) on or
// below an object count. Unset records are skipped: a sender with no ids, a receiver expecting an empty event id
// compared with Match (which never matches).
#include <string>
#include <vector>

#include "platform/SceneObject.h"

namespace Brisolen::Zarlo {

struct RoomLintFinding {
    bool isError = false;
    std::string objectPath;  // "/Canvas/Room/Cup"
    std::string where;       // "ZrlDraggable.m_beginEv", or empty
    std::string message;     // "object id \"Cup\" is already used by /Canvas/Room/Cup"
    // Also told by the game as the room starts (a receiver whose event only comes in another
    // scope, an area or a sound that is not there): the room plays, but not as meant.
    bool playWarning = false;

    // "/Canvas/Room/Cup: ZrlDraggable.m_beginEv: nobody in the room receives \"ev_drag\""
    std::string Text() const;
};

// Findings in a tree order: duplicate ids first, then receivers, then senders, then data, then
// destroyer rules naming tweens that do not exist (DestroyerLint.h).
std::vector<RoomLintFinding> LintRoom(const std::vector<Platform::SceneObject*>& roots);
std::vector<RoomLintFinding> LintRoom(const Platform::ObjectList& scene);

}  // namespace Brisolen::Zarlo
