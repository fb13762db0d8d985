/*
 * Moves a count one step, refusing when it equals the maximum or is not above zero.
 */
#include "generic/CapacityData.h"

namespace Brisolen {

bool CapacityData::Add() {
    if (m_cur == m_max) return false;
    ++m_cur;
    return true;
}

bool CapacityData::Remove() {
    const bool wasAny = m_cur > 0;
    m_cur = wasAny ? m_cur - 1 : 0;
    return wasAny;
}

}  // namespace Brisolen
