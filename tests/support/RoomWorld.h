#pragma once
// A headless world with an engine root (persisters, make-believe system) and rooms built in
// code: each room is a canvas with a main screen under which the test puts its objects, a game
// controller and a scene starter. Leaving a room (ToScene) and coming back rebuilds it from
// the same builder, like a scene file loaded again.
#include <functional>
#include <map>
#include <string>

#include "support/TestWorld.h"

namespace Brisolen::Zarlo {
class ZrlGameController;
class ZrlPersister;
}  // namespace Brisolen::Zarlo

namespace Testing {

class RoomWorld : public TestWorld {
public:
    // Fills the room: main is the main screen (also the object root and the layer group).
    using RoomBuilder = std::function<void(Platform::SceneObject* main)>;

    explicit RoomWorld(TestWorldOptions options = {});

    // Registers a room under a scene name (its screen id is the same name).
    void AddRoom(const std::string& name, RoomBuilder builder);
    // Loads the scene "boot" (the engine root), then the room. True when the room is running.
    bool Start(const std::string& room);

    // Leaves the running room for another registered one (a save, as through a door) and
    // comes back to it, stepping the frames the scene loads take.
    void LeaveAndComeBack(const std::string& via);

    Brisolen::Zarlo::ZrlGameController* Controller() const;
    Brisolen::Zarlo::ZrlPersister* Persister() const;
    // The current room's main screen.
    Platform::SceneObject* Main() const;
    // A scene object under the main screen by path ("Cup/Handle").
    Platform::SceneObject* Find(const std::string& path) const;

    // Extra system templates placed after the persisters and the make-believe system.
    std::vector<Platform::SceneObject*> extraSystems;
    // The reference resolution of every room's canvas (matched by width); zero: the screen's
    // size, so that one canvas unit is one pixel.
    Platform::Vector2 referenceResolution{0.f, 0.f};

private:
    std::map<std::string, RoomBuilder> m_rooms;
};

// Waits until the running engine's saves are in place (they are written on a thread of their
// own), for tests that look at the files themselves.
void FlushSaves();

}  // namespace Testing
