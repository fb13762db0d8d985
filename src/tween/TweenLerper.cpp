#include "tween/TweenLerper.h"

#include <algorithm>
#include <utility>

namespace Brisolen::Tween {

TweenLerper::TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, const LoopData& loopData)
    : m_target(&target), m_nodes(std::move(nodes)), m_loopData(loopData) {
    Replay();
}

void TweenLerper::Replay() {
    m_curLoop = m_loopData.m_loopCount;
    m_delta = 1;
    m_target->CurIdx = 0;
    Reset();
}

void TweenLerper::Reset() {
    for (auto& node : m_nodes) node.Replay();
}

void TweenLerper::CopyLong(const StepValues& from, StepValues& to) {
    const std::size_t n = from.size();
    if (to.size() != n) {
        to = from;
        return;
    }
    const float* in = from.data();
    float* out = to.data();
    for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
}

bool TweenLerper::StepEnded() {
    SetDone();
    return ShouldLoop();
}

void TweenLerper::SetDone() {
    if (m_nodes.empty()) return;
    TweenLerpData& node = m_nodes[m_target->CurIdx];
    node.Done();
    CopyValues(node.Values, m_target->TargetData);
}

bool TweenLerper::ShouldLoop() {
    const int count = static_cast<int>(m_nodes.size());
    const int next = m_target->CurIdx + m_delta;
    m_target->CurIdx = next;
    if (next >= 0 && next < count) return true;
    if (m_curLoop == 0) {
        m_target->CurIdx = std::clamp(next, 0, count - 1);
        return false;
    }
    if (m_loopData.m_loopType == Loop::Yoyo) {
        m_delta = -m_delta;
        m_target->CurIdx = next + m_delta;  // back to the step that just ended
        for (auto& node : m_nodes) node.Swap();
    } else {
        m_target->CurIdx = 0;
    }
    if (m_curLoop > 0) --m_curLoop;
    Reset();
    return true;
}

void TweenLerper::FastForward() {
    if (m_nodes.empty()) return;
    m_target->CurIdx = static_cast<int>(m_nodes.size()) - 1;
    SetDone();
}

}  // namespace Brisolen::Tween
