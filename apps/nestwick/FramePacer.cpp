#include "FramePacer.h"

#include <algorithm>

#include "platform/FrameLoop.h"

namespace Nestwick::App {

float FramePacer::Next() {
    const auto now = std::chrono::steady_clock::now();
    float dt = m_lastFrame ? std::chrono::duration<float>(now - *m_lastFrame).count() : kFixedStep;
    if (dt < kFixedStep) {
        // No vertical sync: do not spin faster than 60 frames a second.
        // (In the browser page the animation callback paces the frames and this waits not.)
        Platform::PaceFrame(static_cast<unsigned>((kFixedStep - dt) * 1000.f));
        dt = kFixedStep;
    }
    m_lastFrame = std::chrono::steady_clock::now();
    return std::min(dt, kMaxStep);
}

}  // namespace Nestwick::App
