#pragma once
// Plays an array of steps one after another, with looping, into a value carrier. The carrier
// is its owner's (the tween's own) and is passed to every call: the lerper keeps no pointer to
// it, so an update reads one address less and the tween stays small.
#include <vector>

#include "tween/StepList.h"
#include "tween/TweenData.h"
#include "tween/TweenLerpData.h"
#include "tween/TweenTargetData.h"

namespace Brisolen::Tween {

class TweenLerper {
public:
    // Ends with Replay on target, which receives the current values and step index; every
    // later call must be given the same carrier.
    TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, const LoopData& loopData);

    // Loops back to the full count, forwards from step 0, every step replayed.
    void Replay(ITweenTargetData& target);
    // Replay on every step: new random delays; the values start over at the next update.
    void Reset();
    // Advances the current step, which writes its values to the carrier; when it ends, its
    // end values are written and the next step or pass begins. False once the last pass has
    // ended.
    bool Lerping(float dt, ITweenTargetData& target);
    // The current step ends: its end values go to the carrier.
    void SetDone(ITweenTargetData& target);
    // Moves to the next step, or starts the next pass; false when there is none.
    bool ShouldLoop(ITweenTargetData& target);
    // Jumps to the end of the last step.
    void FastForward(ITweenTargetData& target);

    // The list's count and first step are what an update reads: first.
    StepList m_nodes;
    int m_curLoop = 0;  // extra passes still to play (negative: endless)
    int m_delta = 1;    // +1 walking forwards, -1 backwards
    LoopData m_loopData;

private:
    // The current step has ended: SetDone, then ShouldLoop.
    bool StepEnded(ITweenTargetData& target);
};

// Runs for every playing tween on every frame: inline.
[[gnu::always_inline]] inline bool TweenLerper::Lerping(float dt, ITweenTargetData& target) {
    // A one-step list plays its only step (CurIdx is always 0 there) with no index to load,
    // and with one test of the count.
    const std::size_t count = m_nodes.size();
    TweenLerpData* node;
    if (count == 1) [[likely]] {
        node = &m_nodes.Single();
    } else {
        if (count == 0) return false;
        node = &m_nodes[static_cast<std::size_t>(target.CurIdx)];
    }
    if (node->Lerping(dt, target.TargetData)) return true;
    return StepEnded(target);
}

}  // namespace Brisolen::Tween
