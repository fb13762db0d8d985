#pragma once
// Plays an array of steps one after another, with looping, into a value carrier.
#include <vector>

#include "tween/TweenData.h"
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

    ITweenTargetData* m_target;
    std::vector<TweenLerpData> m_nodes;
    LoopData m_loopData;
    int m_curLoop = 0;  // extra passes still to play (negative: endless)
    int m_delta = 1;    // +1 walking forwards, -1 backwards
};

}  // namespace Brisolen::Tween
