#pragma once
// A float range a designer sets (a duration, a delay, a random spread).
namespace Brisolen {

struct RangeData {
    float m_min = 0.f;
    float m_max = 0.f;
    bool m_hasClamped = false;  // set once the range has been clamped to [0, 1000]

    RangeData() = default;
    explicit RangeData(float def) : m_min(def), m_max(def) {}
    RangeData(float min, float max) : m_min(min), m_max(max) {}

    // A value in [m_min, m_max): m_max when the two are about equal, else a uniform draw from a
    // fresh generator. The first call clamps the range (m_min into [0, 1000], m_max into
    // [m_min, 1000]).
    float GetRand();

    template <class V>
    void Fields(V& v) {
        v("m_min", m_min, "the lowest value");
        v("m_max", m_max, "the highest value");
    }

private:
    void Clamp();
};

}  // namespace Brisolen
