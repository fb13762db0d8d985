#pragma once
// What the diagnostics overlay shows: frames a second, the time of a frame's update and of its
// draw, and counts that the layers above register (tweens alive, ...). The world measures the
// times of every frame; the overlay is switched by the F3 key or by the game's --stats.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

class World;

class Diagnostics {
public:
    // Shown over the scene by the renderer.
    bool shown = false;

    // A count from a layer above, read each time the overlay is drawn ("tweens alive").
    void AddCount(std::string label, std::function<long long()> count);

    // Called by the world around each frame's parts.
    void FrameBegan();
    void UpdateEnded();
    void DrawEnded();

    // Frames that began within the last second of real time.
    int FramesPerSecond() const { return static_cast<int>(m_frameStarts.size()); }
    // Mean milliseconds of the update (input to deferred work) and of the draw over the frames
    // of the last second.
    double UpdateMs() const { return Mean(m_updateMs); }
    double DrawMs() const { return Mean(m_drawMs); }

    // The overlay's lines: frames a second, times, scene objects of the world, the registered
    // counts, then the renderer's own line (texture memory) when it gives one.
    std::vector<std::string> Lines(World& world, const std::string& rendererLine) const;

private:
    using Clock = std::chrono::steady_clock;
    static double Mean(const std::deque<double>& values);
    void Trim();

    struct Count {
        std::string label;
        std::function<long long()> count;
    };
    std::vector<Count> m_counts;
    std::deque<Clock::time_point> m_frameStarts;
    std::deque<double> m_updateMs, m_drawMs;  // one per frame of the last second
    Clock::time_point m_begin, m_updateEnd;
};

// Bytes as "12.3 MiB".
std::string FormatMiB(std::size_t bytes);

}  // namespace Platform
