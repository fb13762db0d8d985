#pragma once
// Random play: touches of every kind at random points of the screen, the occasional S key
// (save) and, now and then, a tap on one of the scene's own doors. Everything follows from one
// seed; time is the world's frame clock, so one seed on a fresh data folder plays the same.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Platform {
class World;
}

namespace Nestwick::App {

class Monkey {
public:
    struct Hooks {
        std::function<void()> step;  // one frame of the game
        // Screen points of the doors of the running scene (empty: it has none).
        std::function<std::vector<Platform::Vector2>()> doors;
        // Called after each touch with the number played so far (screenshots, progress).
        std::function<void(long long touches)> afterTouch;
        // Asked before every frame; true ends the play there (the window closed, a signal).
        std::function<bool()> quit;
    };

    Monkey(Platform::World& world, std::uint64_t seed, Hooks hooks);
    void Play(long long touches);

    // What was played, by kind, for the closing report.
    struct Counts {
        long long taps = 0, presses = 0, drags = 0, keys = 0, doors = 0, frames = 0;
    };
    const Counts& Played() const { return m_counts; }
    bool Quit() const { return m_quit; }

private:
    std::uint64_t Next();
    // A whole number in [lo, hi].
    int Between(int lo, int hi);
    // A fraction in [0, 1).
    float Fraction();
    Platform::Vector2 RandomPoint();
    void Frames(int n);
    void Tap(Platform::Vector2 at);
    void Press(Platform::Vector2 at, int frames);
    void Drag(Platform::Vector2 from, Platform::Vector2 to, int frames);

    Platform::World& m_world;
    Hooks m_hooks;
    std::uint64_t m_state;  // splitmix64: the same numbers on every machine
    Counts m_counts;
    bool m_quit = false;  // the quit hook ended the play
};

// The 64-bit FNV-1a hash of bytes, as 16 hex digits.
std::string HashHex(const std::string& bytes);
// "name hash" for every file under the folder (sorted by name, relative paths), then
// "all hash" over those lines. Lock and probe files of the folder itself are left out.
std::vector<std::string> SaveFileHashes(const std::string& folder);

}  // namespace Nestwick::App
