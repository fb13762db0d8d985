#pragma once
// Sound for rooms in tests: an audio system template (a sound-effect manager with a small pool
// of players) to put in RoomWorld::extraSystems, silent clips of the given names under
// "sounds", and an audio backend that records the names of the clips it was asked to play.
#include <memory>
#include <string>
#include <vector>

#include "platform/SceneObject.h"
#include "support/TestWorld.h"

namespace Testing {

class RoomSounds {
public:
    // Installs the recording backend in the world and writes the clips (0.1 s each).
    RoomSounds(TestWorld& world, const std::vector<std::string>& clips, int poolSize = 4);

    // The system template, for RoomWorld::extraSystems.
    Platform::SceneObject* Template() const { return m_template; }
    // Clip names played, in order (kept by the backend, so valid while the world lives too).
    const std::vector<std::string>& Played() const { return *m_played; }
    void Clear() { m_played->clear(); }

private:
    std::shared_ptr<std::vector<std::string>> m_played;
    Platform::SceneObject* m_template = nullptr;
};

// A silent 8-bit mono WAV of the given length.
std::string SilentWavClip(float seconds);

}  // namespace Testing
