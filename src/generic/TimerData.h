#pragma once
// The record of a countdown: its length, the time counted so far and a time scale.
namespace Brisolen {

class TimerData {
public:
    float Max = 0.f;         // seconds
    float Cur = 0.f;         // seconds counted so far (grows past Max)
    float Multiplier = 1.f;  // time scale applied to every update

    TimerData() = default;
    explicit TimerData(float max) : Max(max) {}
    TimerData(float max, float multiplier) : Max(max), Multiplier(multiplier) {}
};

}  // namespace Brisolen
