#pragma once
// A counter bounded by a maximum.
namespace Brisolen {

class CapacityData {
public:
    explicit CapacityData(int max) : m_max(max) {}
    CapacityData(int max, int cur) : m_max(max), m_cur(cur), m_initCur(cur) {}
    // Max and Cur of other, with other's Cur as the count Reset returns to.
    static CapacityData CopyOf(const CapacityData& other) { return CapacityData(other.m_max, other.m_cur); }

    int Max() const { return m_max; }
    int Cur() const { return m_cur; }

    bool IsAny() const { return m_cur > 0; }
    bool IsFull() const { return m_cur == m_max; }
    // false (and nothing changes) when full; else Cur += 1 and true.
    bool Add();
    // Cur := max(Cur - 1, 0); true when Cur was above 0.
    bool Remove();
    void Reset() { m_cur = m_initCur; }

private:
    int m_max = 0;
    int m_cur = 0;
    int m_initCur = 0;  // the count given at construction
};

}  // namespace Brisolen
