#include "generic/Timer.h"

#include "generic/MathExtensions.h"

namespace Brisolen::Chrono {

bool Timer::UpdateTimer(float dT) {
    m_data.Cur += m_data.Multiplier * dT;
    return m_data.Cur <= m_data.Max;
}

void Timer::AddTime(float time) { m_data.Cur = MathExtensions::Clamp(m_data.Cur - time, 0.f, m_data.Max); }

}  // namespace Brisolen::Chrono
