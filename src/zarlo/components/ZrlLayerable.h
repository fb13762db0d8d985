#pragma once
// Keeps a thing in the room's depth order: things whose layer area ends lower on screen are
// drawn in front. The layer controller orders them.
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/controllers/ILayerable.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlLayerable final : public ZrlComponentBase, public ILayerable, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlLayerable)
public:
    Platform::ElementRect* m_layerableArea = nullptr;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void CheckData(std::vector<DataProblem>& out) const override;
    Platform::ElementRect* LayerArea() const override { return m_layerArea; }
    // The owner's anchored y less half the layer area's height.
    float Pivot() const override;
    void SortLayer() override;

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_layerableArea", m_layerableArea,
          "the area whose bottom edge places the object in depth order (lower is drawn in front)");
    }

private:
    Platform::ElementRect* m_layerArea = nullptr;
};

}  // namespace Brisolen::Zarlo
