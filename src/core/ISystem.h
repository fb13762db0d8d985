#pragma once
// A long-lived service owned by the engine root. Calls, in this order: InitSystem once (right
// after its template is instantiated; sees only the systems created before it), StartSystem
// once (after every system is initialised; look other systems up here), then UpdateSystem every
// frame and OnChangeScene after every scene load, in any interleaving.
namespace Brisolen::Core {

class BrisEngine;

class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void InitSystem() = 0;
    virtual void StartSystem(BrisEngine* gameEngine) = 0;
    virtual void UpdateSystem(float dt) = 0;
    // index: the loaded scene's place in the build list.
    virtual void OnChangeScene(int index) = 0;
};

}  // namespace Brisolen::Core
