#pragma once
// The value carrier shared by a tween and its target, and the target contract.
#include <functional>

#include "tween/StepValues.h"

namespace Brisolen::Tween {

// Values being tweened and the index of the step being played. The concrete kind of carrier
// decides which read/write pair of a target is used.
class ITweenTargetData {
public:
    // Layouts: move and scale (x, y); rotation (degrees); fade (alpha); colour (r, g, b, a);
    // number (value); anim (one element nobody reads: CurIdx is what matters). Kept inside the
    // carrier: writing a frame's values allocates nothing.
    StepValues TargetData;
    int CurIdx = 0;

protected:
    // Never deleted through this base: no table pointer in every tween's carrier.
    ~ITweenTargetData() = default;
};

class TweenMoveData final : public ITweenTargetData {};
class TweenRotationData final : public ITweenTargetData {};
class TweenScaleData final : public ITweenTargetData {};
class TweenFadeData final : public ITweenTargetData {};
class TweenColorData final : public ITweenTargetData {};
class TweenAnimData final : public ITweenTargetData {};
class TweenNumberData final : public ITweenTargetData {};

// Reads a target's current values into a carrier, and writes a carrier's values to the target.
template <class T>
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    // Fills data.TargetData with the target's current values and returns data.
    virtual T& GetTargetData(T& data) = 0;
    // Writes data.TargetData to the target.
    virtual void SetTargetData(const T& data) = 0;
};

// Called when a tween or a group of tweens has finished.
using OnCompleteCallback = std::function<void()>;

}  // namespace Brisolen::Tween
