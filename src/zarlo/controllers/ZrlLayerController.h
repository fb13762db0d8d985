#pragma once
// The room's layer controller: holds every layered thing without a parent object in the
// room's layer group, ordered so that things whose feet are lower on screen are drawn in
// front; re-orders a thing when another controller has finished moving it.
#include <vector>

#include "zarlo/controllers/IGameController.h"

namespace Brisolen::Zarlo {

class ILayerable;

class ZrlLayerController final : public IComponentController {
public:
    // layerGroup: the common parent of layered things.
    explicit ZrlLayerController(Platform::ElementRect* layerGroup) : m_layerGroup(layerGroup) {}

    void BeginInteraction(ZrlObject*) override {}
    void ProcessInteraction(ZrlObject*) override {}
    // Keeps every layerable, in retention order.
    void RetainComponent(IComponent* comp) override;
    // Notes comp's object for re-ordering once it is no longer busy (a later one replaces it).
    void OnProcessedComponent(IComponent* comp) override { m_processedComponent = comp; }
    void UpdateController(float dt) override;
    // Moves parentless layered things into the group and orders them all.
    void OnStartGame() override;
    void OnExitGame() override {}
    void OnStartController() {}

private:
    void Sort(ILayerable* layerable);
    void SortExisting();
    void MoveToGroup(ILayerable* layerable) const;

    Platform::ElementRect* m_layerGroup;
    std::vector<ILayerable*> m_layerables;
    IComponent* m_processedComponent = nullptr;  // the last thing another controller finished with
};

}  // namespace Brisolen::Zarlo
