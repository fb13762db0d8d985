#pragma once
// Plays the running scene again when a file it was built from changes on disk: its scene file
// or a prefab file it used (prefabs inside prefabs included). A designer edits, saves and sees
// the room again within a poll, without restarting the game. A changed file with errors is
// reported and the scene that plays goes on untouched; the next change is tried again.
//
// Polled, not threaded: the game hands it frame time (Advance) and it reads the files once
// kPollEvery of it has passed. Tests call Poll directly.
#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "platform/Delegate.h"

namespace Platform {
class World;
}

namespace Brisolen::Scene {

class SceneWatcher {
public:
    enum class Outcome {
        Unchanged,  // no watched file changed (or no poll was due)
        Reloaded,   // the scene was played again from its new files
        Refused,    // a file changed but the new files do not load cleanly; the scene plays on
    };

    // Seconds of frame time between two looks at the files.
    static constexpr float kPollEvery = 0.25f;

    explicit SceneWatcher(Platform::World& world);
    ~SceneWatcher();
    SceneWatcher(const SceneWatcher&) = delete;
    SceneWatcher& operator=(const SceneWatcher&) = delete;

    // Called just before the scene is played again: the game saves the room there, as leaving
    // it through a door would, so the new visit finds the child's play in the play state.
    std::function<void()> beforeReload;

    // Adds frame time (seconds); polls when kPollEvery has gathered since the last poll.
    Outcome Advance(float dt);
    // Reads the watched files and compares them with what was read last (at the scene's load
    // or the previous poll). A file changed: the scene is built aside; without errors it is
    // played again through the normal scene load, else the errors stay logged with one line
    // naming the changed files, and that version is not tried again.
    Outcome Poll();

private:
    // What identifies a file's version: where it was found and a hash of its bytes.
    struct Print {
        std::string file;  // empty: the resource is in no content folder
        std::size_t hash = 0;
        bool operator==(const Print&) const = default;
    };
    struct Prints {
        Print scene;
        std::map<std::string, Print> prefabs;  // by resource path ("prefabs/cup")
        // The pictures and sounds loaded so far, by resource path; hash: of size and time of
        // the last write (they are many, and larger than scene files).
        std::map<std::string, Print> sprites;
        std::map<std::string, Print> clips;
    };
    Prints Take() const;
    void Noted(const std::string& sceneName);

    Platform::World& m_world;
    Platform::Delegate<const std::string&, int>::Token m_loadedToken = 0;
    std::string m_scene;  // the scene m_prints were taken of; empty before any
    Prints m_prints;
    float m_sincePoll = 0.f;  // frame time since the last poll, seconds
};

}  // namespace Brisolen::Scene
