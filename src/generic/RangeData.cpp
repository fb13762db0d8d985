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
    return m_min + (m_max - m_min) * static_cast<float>(MathExtensions::GetRandom().NextDouble());
}

}  // namespace Brisolen
