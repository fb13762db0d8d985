/*
 * Gives time back to a countdown, pulling an overrun Cur back within Max.
 */
#include "generic/Timer.h"

#include "generic/MathExtensions.h"

namespace Brisolen::Chrono {

void Timer::AddTime(float time) { m_data.Cur = MathExtensions::Clamp(m_data.Cur - time, 0.f, m_data.Max); }

}  // namespace Brisolen::Chrono
