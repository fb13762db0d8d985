#pragma once
// Checks of the tween engine that run anywhere, without a scene: every curve's ends, a tween
// on every curve arriving at its end value, restarting and yoyo loops, and an endless loop that
// stops when told. `brisolen-tool selftest` runs them on the machine it is on (the arithmetic
// of the curves is the machine's own floating point).
#include <string>
#include <vector>

namespace Brisolen::Tween {

struct SelfCheckReport {
    int checks = 0;                     // checks made
    std::vector<std::string> failures;  // one line for each that failed
    bool Passed() const { return failures.empty(); }
};

SelfCheckReport RunSelfChecks();

}  // namespace Brisolen::Tween
