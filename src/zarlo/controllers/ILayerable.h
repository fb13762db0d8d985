#pragma once
// Something kept in the room's depth order: lower feet on screen are drawn in front.
#include "zarlo/objects/IComponent.h"

namespace Platform {
class ElementRect;
}

namespace Brisolen::Zarlo {

class ILayerable : public virtual IComponent {
public:
    virtual Platform::ElementRect* LayerArea() const = 0;
    // The y by which layered things are ordered (canvas units, y up).
    virtual float Pivot() const = 0;
    // Draws the owner in front of its siblings.
    virtual void SortLayer() = 0;
};

}  // namespace Brisolen::Zarlo
