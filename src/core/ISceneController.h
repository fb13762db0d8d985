#pragma once
// Contracts between a scene's starter and its controllers. Order of a controller's calls:
// InitSceneController once (all controllers of the scene are initialised before any is
// started), StartSceneController once, then UpdateSceneController every frame.
#include <vector>

namespace Brisolen::Core {

class BrisEngine;
class ISceneStarter;

class ISceneController {
public:
    virtual ~ISceneController() = default;
    virtual void InitSceneController(ISceneStarter* sceneStarter) = 0;
    virtual void StartSceneController(ISceneStarter* sceneStarter) = 0;
    virtual void UpdateSceneController(float dt) = 0;
};

class ISceneStarter {
public:
    virtual ~ISceneStarter() = default;
    // The running app's engine root (none when the scene was started without one).
    virtual BrisEngine* Engine() const = 0;
    // Controllers in the order first added.
    virtual const std::vector<ISceneController*>& Controllers() const = 0;

    // The first controller, in set order, that is a T; none if there is none.
    template <class T>
    T* GetController() const {
        for (ISceneController* c : Controllers())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
};

}  // namespace Brisolen::Core
