#pragma once
// A surface that catches falling things.
#include "zarlo/objects/IComponent.h"

namespace Brisolen::Zarlo {

class IGravityable;

class IGroundable : public virtual IComponent {
public:
    // Whether the falling thing's ground part touches this surface.
    virtual bool IsGrounded(const IGravityable& gravityable) const = 0;
};

}  // namespace Brisolen::Zarlo
