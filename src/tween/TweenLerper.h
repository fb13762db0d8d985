#pragma once
// Plays an array of steps one after another, with looping, into a value carrier.
#include <cstring>
#include <vector>

#include "tween/TweenData.h"
#include "tween/StepList.h"
#include "tween/TweenLerpData.h"
#include "tween/TweenTargetData.h"

namespace Brisolen::Tween {

class TweenLerper {
public:
    // Ends with Replay. target receives the current values and step index; it must outlive
    // the lerper.
    TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, const LoopData& loopData);

    // Loops back to the full count, forwards from step 0, every step replayed.
    void Replay();
    // Replay on every step: values back to their start, new random delays.
    void Reset();
    // Advances the current step; when it ends, writes its end values and moves on. False once
    // the last pass has ended.
    bool Lerping(float dt);
    // The current step ends: its end values go to the carrier.
    void SetDone();
    // Moves to the next step, or starts the next pass; false when there is none.
    bool ShouldLoop();
    // Jumps to the end of the last step.
    void FastForward();

    // to := from (in place when the lengths agree: no call, no allocation).
    static void CopyValues(const StepValues& from, StepValues& to) {
        if (to.size() == from.size() && from.IsInline()) {
            // Every inline slot: a fixed-size copy.
            std::memcpy(to.InlineData(), from.InlineData(), StepValues::kInline * sizeof(float));
            return;
        }
        CopyLong(from, to);
    }

    // m_target and the list's count and first step are what an update reads: first.
    ITweenTargetData* m_target;
    StepList m_nodes;
    int m_curLoop = 0;  // extra passes still to play (negative: endless)
    int m_delta = 1;    // +1 walking forwards, -1 backwards
    LoopData m_loopData;

private:
    // CopyValues of arrays on the heap or of different lengths.
    static void CopyLong(const StepValues& from, StepValues& to);
    // The current step has ended: SetDone, then ShouldLoop.
    bool StepEnded();
};

// Runs for every playing tween on every frame: inline.
[[gnu::always_inline]] inline bool TweenLerper::Lerping(float dt) {
    // A one-step list plays its only step (CurIdx is always 0 there) with no index to load.
    if (m_nodes.empty()) return false;
    TweenLerpData& node = m_nodes.size() == 1 ? m_nodes.Single() : m_nodes[m_target->CurIdx];
    if (node.Lerping(dt)) {
        CopyValues(node.Values, m_target->TargetData);
        return true;
    }
    return StepEnded();
}

}  // namespace Brisolen::Tween
