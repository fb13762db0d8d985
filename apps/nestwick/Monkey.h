#pragma once
// Random play: touches of every kind at random points of the screen, the occasional S key
// (save) and, now and then, a tap on one of the scene's own doors. Everything follows from one
// seed; time is the world's frame clock, so one seed on a fresh data folder plays the same.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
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
        // Called after each touch with the number played so far (screenshots, progress,
        // checks); false ends the play there.
        std::function<bool(long long touches)> afterTouch;
        // Called before and after the frame of each S key (afterKey false ends the play there).
        std::function<void()> beforeKey;
        // Asked before every frame; true ends the play there (the window closed, a signal).
        std::function<bool()> quit;
        std::function<bool()> afterKey;
        // Given: touches are drawn in canvas units, within kCanvasBox of the room canvas's
        // centre, and this turns such a point into a screen point (the same touches then play
        // alike at every screen size). Not given: screen points over the whole screen.
        std::function<Platform::Vector2(Platform::Vector2 canvasPoint)> toScreen;
    };
    // Half the width and height of the canvas box touches are drawn in: inside what a
    // 1920 x 1080 canvas shows at 4:3 and at 19.5:9, matched by width or by height.
    static constexpr float kCanvasBoxX = 700.f, kCanvasBoxY = 420.f;

    Monkey(Platform::World& world, std::uint64_t seed, Hooks hooks);
    // Plays until the number of touches, or until afterTouch says to end; false then.
    bool Play(long long touches);
    // Plays on in another world (a fresh one started on the same data folder).
    void SetWorld(Platform::World& world) { m_world = &world; }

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
    // A drag's two ends, on the screen.
    std::pair<Platform::Vector2, Platform::Vector2> RandomStroke();
    void Frames(int n);
    void Tap(Platform::Vector2 at);
    void Press(Platform::Vector2 at, int frames);
    void Drag(Platform::Vector2 from, Platform::Vector2 to, int frames);

    Platform::World* m_world;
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
