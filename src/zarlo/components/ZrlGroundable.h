#pragma once
// A floor, a shelf or a table top: its area catches falling things.
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/controllers/IGroundable.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlGroundable final : public ZrlComponentBase, public IGroundable, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlGroundable)
public:
    Platform::ElementRect* m_groundArea = nullptr;

    // Reports a missing area (nothing lands on it then).
    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void CheckData(std::vector<DataProblem>& out) const override;
    // The area's rectangle in root space meets the thing's ground part; touching counts.
    bool IsGrounded(const IGravityable& gravityable) const override;

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_groundArea", m_groundArea, "the surface that catches falling things (a floor, a shelf or a table top)");
    }
};

}  // namespace Brisolen::Zarlo
