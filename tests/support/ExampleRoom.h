#pragma once
// A headless world over the example rooms: content/examples first, then the shipped content,
// with scene files installed and the given data folder (kept by the caller, so a second
// world can start on what the first one saved).
#include <string>

#include "platform/SceneObject.h"
#include "support/TestWorld.h"

namespace Testing {

struct ExampleRoom {
    TestWorld t;
    std::string name;

    ExampleRoom(std::string room, const std::string& dataFolder);
    // Loads the room and plays it for settleSeconds; false when it is not found.
    bool Load(float settleSeconds);
    // An element by its path below the room's Canvas, or none.
    Platform::SceneObject* Find(const std::string& path);
};

}  // namespace Testing
