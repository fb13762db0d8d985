#pragma once
// A row of units laid out left to right by their ArrangeIndex; a dragged unit trades places
// with the neighbour it passes, and units glide to their slots.
#include <vector>

#include "platform/ElementRect.h"
#include "platform/Math.h"

namespace Brisolen::Generic {

class IArrangeable {
public:
    virtual ~IArrangeable() = default;
    virtual int GetArrangeIndex() const = 0;
    virtual void SetArrangeIndex(int index) = 0;
    virtual bool GetIsArranging() const = 0;
    virtual void SetIsArranging(bool on) = 0;
    virtual Platform::ElementRect* ArrangeTransform() const = 0;
    // 0..1: how far the glide to the slot has come.
    virtual float GetDeltaArrange() const = 0;
    virtual void SetDeltaArrange(float d) = 0;
};

class CArrangeable {
public:
    // The row starts at the left edge of the first unit (its anchored x minus half its width,
    // at its anchored y). An empty row does nothing.
    explicit CArrangeable(const std::vector<IArrangeable*>& units);

    // Every arranging unit glides towards its slot; half a second closes on it.
    void UpdateArrangeable(float dt);
    // The unit is being dragged: it trades ArrangeIndex with a neighbour it has passed (which
    // starts gliding), then the row is sorted by ArrangeIndex.
    void OnArrangeStart(IArrangeable* unit);
    // The dropped unit glides to its slot.
    void OnArrangeEnd(IArrangeable* unit);
    // Slot position of index k: the row's left edge plus the widths of the units before
    // position k plus half the width of the unit at k, at the row's y.
    Platform::Vector2 GetToPos(int k) const;

    const std::vector<IArrangeable*>& Units() const { return m_arrangeUnits; }
    Platform::Vector2 AnchorPos() const { return m_anchorPos; }

private:
    IArrangeable* FindByIndex(int index) const;

    std::vector<IArrangeable*> m_arrangeUnits;
    Platform::Vector2 m_anchorPos;
};

}  // namespace Brisolen::Generic
