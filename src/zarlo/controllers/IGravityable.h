#pragma once
// Something that falls when let go of, and that the ground controller moves until a groundable
// catches it and it has settled.
#include "platform/Math.h"
#include "zarlo/objects/IComponent.h"

namespace Platform {
class ElementRect;
}

namespace Brisolen::Zarlo {

class IGravityable : public virtual IComponent {
public:
    // The element that moves: the owner's root element rect.
    virtual Platform::ElementRect* GroundedArea() const = 0;
    // The part that must touch the ground, as a centre rectangle in root space.
    virtual Platform::Rect GroundBound() const = 0;
    virtual bool ShouldFall() const = 0;
    // False also resets the fall: speed back to its start value, not landed, no bounce.
    virtual void SetShouldFall(bool fall) = 0;
    virtual bool BeganLanded() const = 0;
    // True starts a bounce or a push-up where the landing calls for one.
    virtual void SetBeganLanded(bool landed) = 0;
    // One step of falling.
    virtual void OnFalling(float dt) = 0;
    // One step of settling; true once the object rests inside the screen.
    virtual bool HasGrounded(float dt) = 0;
};

}  // namespace Brisolen::Zarlo
