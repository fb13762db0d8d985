#pragma once
// The room's component controllers that keep nothing yet: ground (falling and landing),
// destruction, layers (draw order) and drawing. Each is created by the game controller in its
// place in the pipeline and answers every call by doing nothing, so the room's interaction
// pipeline is complete while they are being built.
#include "zarlo/IGameController.h"

namespace Platform {
class ElementRect;
}

namespace Brisolen::Zarlo {

// A controller that manages no components and has no work of its own.
class ZrlIdleController : public IComponentController {
public:
    void BeginInteraction(ZrlObject*) override {}
    void ProcessInteraction(ZrlObject*) override {}
    void RetainComponent(IComponent*) override {}
    void OnProcessedComponent(IComponent*) override {}
    void UpdateController(float) override {}
    void OnStartGame() override {}
    void OnExitGame() override {}
};

class ZrlGroundController final : public ZrlIdleController {
public:
    explicit ZrlGroundController(IGameController* gameController) : m_gameController(gameController) {}
private:
    IGameController* m_gameController;
};

class ZrlDestructionController final : public ZrlIdleController {
public:
    explicit ZrlDestructionController(IGameController* gameController) : m_gameController(gameController) {}
private:
    IGameController* m_gameController;
};

class ZrlLayerController final : public ZrlIdleController {
public:
    // layerGroup: the group in which layered objects are held in draw order.
    explicit ZrlLayerController(Platform::ElementRect* layerGroup) : m_layerGroup(layerGroup) {}
private:
    Platform::ElementRect* m_layerGroup;
};

class ZrlDrawingController final : public ZrlIdleController {};

}  // namespace Brisolen::Zarlo
