/*
 * Keeps a list of units, which it does not own, in step with their toggle flags: adding flips a
 * unit on, removing flips it off. SetToggle runs before the list changes, so a callback made from
 * it finds a unit being added not yet listed.
 */
#include "generic/ToggleController.h"

#include <algorithm>

namespace Brisolen::Generic {

bool ToggleController::AddToggleable(IToggleableUnit* toggleable, bool removeIfExists) {
    if (Contains(toggleable)) {
        if (removeIfExists) RemoveToggleable(toggleable);
        return false;
    }
    // A unit that is on but not listed here is refused, since SetToggle would switch it off.
    if (toggleable->ToggleFlag()) return false;
    toggleable->SetToggle();
    m_toggleables.push_back(toggleable);
    return true;
}

void ToggleController::RemoveToggleable(IToggleableUnit* toggleable) {
    if (!toggleable->ToggleFlag()) return;
    toggleable->SetToggle();
    std::erase(m_toggleables, toggleable);
}

void ToggleController::Clear() {
    // A copy: a unit's SetToggle may call back into this controller.
    const std::vector<IToggleableUnit*> units = m_toggleables;
    for (IToggleableUnit* unit : units) unit->SetToggle();
    m_toggleables.clear();
}

bool ToggleController::Contains(const IToggleableUnit* unit) const {
    return std::find(m_toggleables.begin(), m_toggleables.end(), unit) != m_toggleables.end();
}

}  // namespace Brisolen::Generic
