#pragma once
// A list of units that are toggled on while listed.
#include <cstddef>
#include <vector>

namespace Brisolen::Generic {

class IToggleableUnit {
public:
    virtual ~IToggleableUnit() = default;
    // Flips the unit's toggled state.
    virtual void SetToggle() = 0;
    virtual bool ToggleFlag() const = 0;
};

class ToggleController {
public:
    // Listed already: removed when removeIfExists (as RemoveToggleable), and false. Else, when
    // the unit is not toggled: toggled, appended, true. Else false.
    bool AddToggleable(IToggleableUnit* toggleable, bool removeIfExists);
    // Only when the unit is toggled: toggled back and removed from the list.
    void RemoveToggleable(IToggleableUnit* toggleable);
    // Flips every listed unit in list order (whatever its flag is now), then empties the list.
    void Clear();
    bool Contains(const IToggleableUnit* unit) const;
    std::size_t Count() const { return m_toggleables.size(); }
    const std::vector<IToggleableUnit*>& GetToggleables() const { return m_toggleables; }

private:
    std::vector<IToggleableUnit*> m_toggleables;
};

}  // namespace Brisolen::Generic
