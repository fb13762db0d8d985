#pragma once
// What a particle controller asks of each of its particles, in the order of a particle's life:
// made once (InitParticle), then per cycle a wait (OnInitTimerShow), a show, frames of
// updates and a hide.
namespace Platform {
class ElementRect;
}

namespace Brisolen::Zarlo {

class ZrlParticleController;

class IParticle {
public:
    virtual ~IParticle() = default;
    // Once, when the controller makes the particle; area bounds where it may appear.
    virtual void InitParticle(ZrlParticleController* controller, Platform::ElementRect* area) = 0;
    // Every frame of the controller's cycle; dt in seconds.
    virtual void UpdateParticle(float dt) = 0;
    // Back to the kind's start position, size and speeds.
    virtual void ResetParticle() = 0;
    // Start of a cycle: reset, invisible, waiting for a random delay.
    virtual void OnInitTimerShow() = 0;
    virtual void OnShow() = 0;
    // Starts the fade-out that ends the particle's cycle.
    virtual void OnHide() = 0;
};

}  // namespace Brisolen::Zarlo
