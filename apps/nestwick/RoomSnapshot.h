#pragma once
// What a child can see of the running room, object by object, taken to compare two moments of
// it: before a save and after the room was loaded again from that save in a fresh world.
// Every scene object of the room is taken: whether it is shown, its parent, its place and size
// in canvas units, rotation, scale, colour and alpha, picture, text, its place in draw order,
// and which effects that repeat until stopped are playing on it. What the rooms do not keep on
// purpose is left out, each kind of it with its reason in one table (RoomSnapshot.cpp).
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Platform {
class ObjectList;
}

namespace Nestwick::App {

struct SeenObject {
    std::string path;
    bool visible = true;           // shown, and every ancestor too
    const void* parent = nullptr;  // the parent scene object while taking the snapshot
    int siblingIndex = 0;          // its place among all of its parent's children
    // Each field as text, in a fixed order; a field left out (by the table) is absent.
    std::vector<std::pair<std::string, std::string>> fields;
    // Numbers compared within a tolerance, by field name: place, size, rotation, scale, colour.
    std::vector<std::pair<std::string, float>> numbers;
};

struct RoomSnapshot {
    std::string scene;
    std::vector<SeenObject> objects;
};

struct SnapshotDifference {
    std::string path, field, before, after;
};

// The running scene as the child sees it.
RoomSnapshot TakeRoomSnapshot(Platform::ObjectList& scene);
// The first field that differs (objects in path order), or none.
std::optional<SnapshotDifference> FirstDifference(const RoomSnapshot& before, const RoomSnapshot& after);

// The table of what is not kept on purpose, for the help text and the report.
struct Unkept {
    const char* what;
    const char* why;
};
const std::vector<Unkept>& UnkeptOnPurpose();

}  // namespace Nestwick::App
