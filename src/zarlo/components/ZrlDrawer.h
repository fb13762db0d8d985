#pragma once
// A crayon or a brush: while the child drags its object, its tip leaves dots of its colour
// on every canvas it touches (the drawing controller does the painting).
#include "platform/Math.h"
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlDrawer final : public ZrlComponentBase, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlDrawer)
public:
    Platform::ElementRect* m_drawArea = nullptr;
    Platform::Color m_color{0.f, 0.f, 0.f, 1.f};

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void CheckData(std::vector<DataProblem>& out) const override;

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_drawArea", m_drawArea, "the tip: where it touches a canvas, a dot is painted");
        v("m_color", m_color, "colour of its dots");
    }
};

}  // namespace Brisolen::Zarlo
