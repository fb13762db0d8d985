#pragma once
// The room's drawing controller: while the child drags a thing that carries a drawer, every
// frame paints a dot of its colour on each canvas its tip touches. When the stroke ends the
// canvases write their paintings into their records.
#include "core/OrderedSet.h"
#include "zarlo/controllers/IGameController.h"

namespace Brisolen::Zarlo {

class ZrlCanvas;
class ZrlDrawer;

class ZrlDrawingController final : public IComponentController {
public:
    // The object's first drawer becomes the one that paints (none when it has none).
    void BeginInteraction(ZrlObject* obj) override;
    // The stroke ends.
    void ProcessInteraction(ZrlObject* obj) override;
    // Keeps every canvas, in retention order.
    void RetainComponent(IComponent* comp) override;
    void OnProcessedComponent(IComponent*) override {}
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}

    ZrlDrawer* CurrentDrawer() const { return m_drawer; }

private:
    Core::OrderedSet<ZrlCanvas*> m_canvases;
    ZrlDrawer* m_drawer = nullptr;  // the drawer being dragged now
};

}  // namespace Brisolen::Zarlo
