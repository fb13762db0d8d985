#pragma once
// Checks of the tween engine that run anywhere, without a scene: every curve's ends, a tween
// on every curve arriving at its end value, restarting and yoyo loops, and an endless loop that
// stops when told. `brisolen-tool selftest` runs them on the machine it is on (the arithmetic
// of the curves is the machine's own floating point).
#include <string>
#include <vector>

#include "tween/CTween.h"

namespace Brisolen::Tween {

// A target of one float that records every value written to it (for checks and tests of
// what tweens write).
struct RecordingFloatTarget final : ITweenTarget<TweenNumberData> {
    FloatArray value{0.f};
    std::vector<float> writes;
    TweenNumberData& GetTargetData(TweenNumberData& data) override {
        data.TargetData = value;
        return data;
    }
    void SetTargetData(const TweenNumberData& data) override {
        value = data.TargetData.ToFloats();
        writes.push_back(data.TargetData[0]);
    }
};

struct SelfCheckReport {
    int checks = 0;                     // checks made
    std::vector<std::string> failures;  // one line for each that failed
    bool Passed() const { return failures.empty(); }
};

SelfCheckReport RunSelfChecks();

}  // namespace Brisolen::Tween
