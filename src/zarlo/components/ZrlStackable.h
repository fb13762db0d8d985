#pragma once
// A pile: the children of the element are placed one after another from a start point along
// one axis, in child order, and glide to their places whenever their number changes.
// Nothing is saved.
#include <optional>

#include "generic/CAlligner.h"
#include "platform/Math.h"
#include "ui/SwipeEventData.h"
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlStackable final : public ZrlComponentBase, public IUpdateableComponent, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlStackable)
public:
    UI::SwipeAxis m_axis = UI::SwipeAxis::Vertical;
    int m_direction = 1;
    float m_spacing = 0.f;
    Platform::Vector2 m_startPos;
    float m_duration = 0.1f;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void UpdateComponent(float dt) override;

    void CheckData(std::vector<DataProblem>& out) const override;
    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_axis", m_axis, "the axis the pile grows along");
        v("m_direction", m_direction, "+1 or -1: which way along the axis the pile grows");
        v("m_spacing", m_spacing, "canvas units between two children, whatever the direction");
        v("m_startPos", m_startPos, "the first child's place (anchored position)");
        v("m_duration", m_duration, "seconds of each glide to a new place in the pile");
    }

private:
    bool m_axisValid = true;
    std::optional<Generic::CStacker> m_stacker;
    int m_childCount = 0;
};

}  // namespace Brisolen::Zarlo
