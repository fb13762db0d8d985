#pragma once
// The frame time of a window run: the real time since the last frame, held to at most 60
// frames a second (there is no vertical sync) and to at most 0.1 s a frame.
#include <chrono>
#include <optional>

namespace Nestwick::App {

// The step of headless runs, and the shortest step of a window run, in seconds.
inline constexpr float kFixedStep = 1.f / 60.f;

class FramePacer {
public:
    // Seconds to step this frame; waits first when the last frame was shorter than kFixedStep.
    float Next();
    // After a pause (the window hidden): the next frame steps kFixedStep, not the pause.
    void Reset() { m_lastFrame.reset(); }

private:
    static constexpr float kMaxStep = 0.1f;  // seconds; a longer stall plays on as this
    std::optional<std::chrono::steady_clock::time_point> m_lastFrame;
};

}  // namespace Nestwick::App
