#pragma once
// A piece of a puzzle that can say whether it is in its solving state.
namespace Brisolen::Zarlo {

class IPuzzleSolveCondition {
public:
    virtual ~IPuzzleSolveCondition() = default;
    virtual bool HasSolved() const = 0;
};

}  // namespace Brisolen::Zarlo
