/*
 * Moves the carrier's step index through the list and decides what follows when a step ends. The
 * index lives in the carrier, while direction and remaining passes live here, so ShouldLoop has to
 * change them together.
 */
#include "tween/TweenLerper.h"

#include <algorithm>
#include <utility>

namespace Brisolen::Tween {

TweenLerper::TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, const LoopData& loopData)
    : m_nodes(std::move(nodes)), m_loopData(loopData) {
    Replay(target);
}

void TweenLerper::Replay(ITweenTargetData& target) {
    m_curLoop = m_loopData.m_loopCount;
    m_delta = 1;
    target.CurIdx = 0;
    Reset();
}

void TweenLerper::Reset() {
    for (auto& node : m_nodes) node.Replay();
}

bool TweenLerper::StepEnded(ITweenTargetData& target) {
    SetDone(target);
    return ShouldLoop(target);
}

void TweenLerper::SetDone(ITweenTargetData& target) {
    if (m_nodes.empty()) return;
    m_nodes[static_cast<std::size_t>(target.CurIdx)].Done(target.TargetData);
}

bool TweenLerper::ShouldLoop(ITweenTargetData& target) {
    const int count = static_cast<int>(m_nodes.size());
    const int next = target.CurIdx + m_delta;
    target.CurIdx = next;
    if (next >= 0 && next < count) return true;
    if (m_curLoop == 0) {
        // Keeps the index valid after the last pass: with three steps, 3 becomes 2 and -1 becomes
        // 0.
        target.CurIdx = std::clamp(next, 0, count - 1);
        return false;
    }
    if (m_loopData.m_loopType == Loop::Yoyo) {
        m_delta = -m_delta;
        // With three steps, next is 3 and the new delta -1, giving 2: the last step plays again,
        // now from its end to its start.
        target.CurIdx = next + m_delta;  // back to the step that just ended
        for (auto& node : m_nodes) node.Swap();
    } else {
        target.CurIdx = 0;
    }
    // A negative count is never lowered, so it stays endless.
    if (m_curLoop > 0) --m_curLoop;
    // Done left the steps Over, and Lerping returns false at once for such a step until it is
    // replayed.
    Reset();
    return true;
}

void TweenLerper::FastForward(ITweenTargetData& target) {
    if (m_nodes.empty()) return;
    target.CurIdx = static_cast<int>(m_nodes.size()) - 1;
    SetDone(target);
}

}  // namespace Brisolen::Tween
