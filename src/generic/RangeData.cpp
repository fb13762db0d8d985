#include "generic/RangeData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "generic/MathExtensions.h"

namespace Brisolen {

namespace {
bool Approximately(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.f);
}
}  // namespace

void RangeData::Clamp() {
    if (m_hasClamped) return;
    m_min = MathExtensions::Clamp(m_min, 0.f, 1000.f);
    m_max = MathExtensions::Clamp(m_max, m_min, 1000.f);
    m_hasClamped = true;
}

float RangeData::GetRand() {
    Clamp();
    if (Approximately(m_max, m_min)) return m_max;
    // Range keeps the draw below m_max (a u just under 1 can round up to 1 as a float).
    return MathExtensions::GetRandom().Range(m_min, m_max);
}

}  // namespace Brisolen
