#pragma once
// The room's destruction controller: notices swallowed objects that can come back and drives
// their comeback, then reports them to the other controllers.
#include "core/OrderedSet.h"
#include "zarlo/controllers/IGameController.h"

namespace Brisolen::Zarlo {

class IRespawnable;

class ZrlDestructionController final : public IComponentController {
public:
    explicit ZrlDestructionController(IGameController* gc) : m_gameController(gc) {}

    void BeginInteraction(ZrlObject*) override {}
    void ProcessInteraction(ZrlObject*) override {}
    // Keeps every respawnable, in retention order.
    void RetainComponent(IComponent* comp) override;
    void OnProcessedComponent(IComponent*) override {}
    void UpdateController(float dt) override;
    // Puts every swallowed thing that can come back where it comes back, at once (the first
    // step of its comeback, otherwise taken on the next update); true when there was one.
    bool StartComebacks();
    void OnStartGame() override {}
    void OnExitGame() override {}

private:
    // False when r's owner is not waiting to come back.
    static bool StartComeback(IRespawnable* r);

    Core::OrderedSet<IRespawnable*> m_destroyables;
    IGameController* m_gameController;
};

}  // namespace Brisolen::Zarlo
