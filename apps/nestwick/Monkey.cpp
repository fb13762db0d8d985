/*
 * Plays seeded random touches on a world and hashes the files in a data folder. Play draws a kind
 * for each touch; Tap, Press and Drag then queue pointer events on the world and run frames
 * through the step hook. All draws come from one generator state, so adding, dropping or
 * reordering a draw changes every later touch of a given seed. The quit flag is set in Frames and
 * stays set, which ends the loops of both Frames and Play. The hash functions at the end share
 * none of this state.
 */
#include "Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/WholeFile.h"
#include "platform/World.h"

namespace fs = std::filesystem;
using Platform::Vector2;

namespace Nestwick::App {

namespace {

// Shares of each kind of touch, in hundredths; what is left are plain taps.
constexpr int kKeyShare = 2;     // the S key
constexpr int kDoorShare = 3;    // a tap on one of the scene's doors
constexpr int kPressShare = 25;  // a press held still
constexpr int kDragShare = 25;   // a press that moves
// Frames of quiet after a touch, at most (tweens and glides play out now and then).
constexpr int kMaxRestFrames = 10;

}  // namespace

Monkey::Monkey(Platform::World& world, std::uint64_t seed, Hooks hooks)
    : m_world(&world),
      m_hooks(std::move(hooks)),
      m_state(seed ^ 0x6d6f6e6b6579ull) {}  // apart from the game's own draws

// The state moves on by an odd constant, so it takes all 2^64 values before it repeats. The sums
// and products are meant to overflow: unsigned arithmetic wraps, and the mixing relies on that.
std::uint64_t Monkey::Next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Needs lo <= hi, since the remainder is taken by the count of values. Between(3, 70) has 68
// values: the remainder is 0 to 67 and the result 3 to 70.
int Monkey::Between(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1)); }

// Shifting by 40 keeps the top 24 bits, which a float holds exactly. The greatest result is (2^24
// - 1) / 2^24, so rounding cannot lift it to 1.
float Monkey::Fraction() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

Vector2 Monkey::RandomPoint() {
    // Both forms take two draws, x before y, as the order inside braces is fixed.
    if (m_hooks.toScreen)
        return m_hooks.toScreen({(Fraction() * 2.f - 1.f) * kCanvasBoxX, (Fraction() * 2.f - 1.f) * kCanvasBoxY});
    return {Fraction() * static_cast<float>(m_world->ScreenWidth()),
            Fraction() * static_cast<float>(m_world->ScreenHeight())};
}

std::pair<Vector2, Vector2> Monkey::RandomStroke() {
    // The angle is drawn before the start point and the length, in both branches below.
    const float angle = Fraction() * 6.2831853f;
    const Vector2 way{std::cos(angle), std::sin(angle)};
    if (m_hooks.toScreen) {
        // Long enough to be a drag at every screen size (the platform's thresholds are pixels).
        const Vector2 from{(Fraction() * 2.f - 1.f) * kCanvasBoxX, (Fraction() * 2.f - 1.f) * kCanvasBoxY};
        Vector2 to = from + way * (40.f + Fraction() * kCanvasBoxX);
        to.x = std::clamp(to.x, -kCanvasBoxX, kCanvasBoxX);
        to.y = std::clamp(to.y, -kCanvasBoxY, kCanvasBoxY);
        return {m_hooks.toScreen(from), m_hooks.toScreen(to)};
    }
    // Any direction, from a nudge to half the screen's diagonal; the finger stays on the screen.
    const Vector2 from = RandomPoint();
    const float reach =
        0.5f * std::hypot(static_cast<float>(m_world->ScreenWidth()), static_cast<float>(m_world->ScreenHeight()));
    // At 1280 x 720 the half diagonal is about 734, so the length drawn is 4 to just under 739
    // pixels.
    Vector2 to = from + way * (4.f + Fraction() * reach);
    // The last pixel is at width - 1. Each axis is held on its own, so a stroke cut at an edge can
    // also change its direction.
    to.x = std::clamp(to.x, 0.f, static_cast<float>(m_world->ScreenWidth() - 1));
    to.y = std::clamp(to.y, 0.f, static_cast<float>(m_world->ScreenHeight() - 1));
    return {from, to};
}

void Monkey::Frames(int n) {
    // The quit hook is asked before the step, so a frame is counted only when it was really
    // played.
    for (int i = 0; i < n && !m_quit; ++i) {
        if (m_hooks.quit && m_hooks.quit()) {
            m_quit = true;
            return;
        }
        m_hooks.step();
        ++m_counts.frames;
    }
}

void Monkey::Tap(Vector2 at) {
    // Down and up are queued with a frame between them, so they do not fall into the same step.
    m_world->QueuePointerDown(at);
    Frames(1);
    m_world->QueuePointerUp(at);
    Frames(1);
}

void Monkey::Press(Vector2 at, int frames) {
    m_world->QueuePointerDown(at);
    Frames(1 + frames);
    m_world->QueuePointerUp(at);
    Frames(1);
}

void Monkey::Drag(Vector2 from, Vector2 to, int frames) {
    m_world->QueuePointerDown(from);
    Frames(1);
    // Counting from 1 puts the last move exactly on the end point: with 4 frames the parts are
    // 0.25, 0.5, 0.75 and 1. With 0 frames the loop, and so the division, is passed over.
    for (int i = 1; i <= frames; ++i) {
        m_world->QueuePointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frames(1);
    }
    m_world->QueuePointerUp(to);
    Frames(1);
}

bool Monkey::Play(long long touches) {
    for (long long t = 1; t <= touches && !m_quit; ++t) {
        // A roll of 0 to 1 is the key, 2 to 4 a door, 5 to 29 a press, 30 to 54 a drag and 55 to
        // 99 a tap. The tests add up the shares, so their order matters.
        const int roll = Between(0, 99);
        if (roll < kKeyShare) {
            m_world->QueueKeyDown(Platform::Key::S);
            // Called with the key queued but its frame not yet played, so the hook sees the state
            // before the key acts.
            if (m_hooks.beforeKey) m_hooks.beforeKey();
            Frames(1);
            ++m_counts.keys;
            if (m_hooks.afterKey && !m_hooks.afterKey()) return false;
        } else if (roll < kKeyShare + kDoorShare) {
            // Asked afresh each time, because an earlier touch may have changed the scene. With no
            // doors the touch becomes a plain tap and is counted as one.
            const std::vector<Vector2> doors = m_hooks.doors ? m_hooks.doors() : std::vector<Vector2>{};
            if (!doors.empty()) {
                Tap(doors[static_cast<std::size_t>(Between(0, static_cast<int>(doors.size()) - 1))]);
                ++m_counts.doors;
            } else {
                Tap(RandomPoint());
                ++m_counts.taps;
            }
        } else if (roll < kKeyShare + kDoorShare + kPressShare) {
            Press(RandomPoint(), Between(3, 70));  // about 0.05 to 1.2 s
            ++m_counts.presses;
        } else if (roll < kKeyShare + kDoorShare + kPressShare + kDragShare) {
            const auto [from, to] = RandomStroke();
            Drag(from, to, Between(2, 48));  // about 0.03 to 0.8 s
            ++m_counts.drags;
        } else {
            Tap(RandomPoint());
            ++m_counts.taps;
        }
        Frames(Between(0, kMaxRestFrames));
        if (m_hooks.afterTouch && !m_quit && !m_hooks.afterTouch(t)) return false;
    }
    // Also true when the quit hook ended the play early; Quit() tells the two apart.
    return true;
}

std::string HashHex(const std::string& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up would widen to a negative number and flip the
        // upper bits of the hash, so it is made unsigned first.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

std::vector<std::string> SaveFileHashes(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error code keeps the walk from throwing: a folder that cannot be opened gives no names,
    // and only the closing line is returned.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = fs::relative(it->path(), folder, ec).generic_string();
        // The names are relative to the folder, so only its own two files are passed over; a .lock
        // in a subfolder is hashed.
        if (name == ".lock" || name == ".nestwick-write-check") continue;
        names.push_back(name);
    }
    // Directory order is unspecified; without sorting, equal folders could give different closing
    // hashes.
    std::sort(names.begin(), names.end());
    std::vector<std::string> lines;
    std::string all;
    for (const std::string& name : names) {
        lines.push_back(name + " " + HashHex(Platform::ReadWholeFile((fs::path(folder) / name).string()).bytes));
        // Name and hash both go in, so a renamed file changes the closing hash too.
        all += lines.back() + "\n";
    }
    lines.push_back("all " + HashHex(all));
    return lines;
}

}  // namespace Nestwick::App
