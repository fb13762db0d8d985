/*
 * Arranges the owner's children as a pile by handing the shared child layout a recipe for a
 * stacker, once the axis number has passed the data check made at init.
 */
#include "zarlo/components/ZrlStackable.h"

#include "scene/ComponentRegistry.h"
#include "zarlo/components/ChildLayout.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlStackable)

void ZrlStackable::InitComponent(Core::ISceneStarter*, IGameController*) {
    // The one result gates every later update; CheckData reports nothing but a bad axis.
    m_axisValid = LogDataProblems(*this, *this);
}

void ZrlStackable::UpdateComponent(float dt) {
    if (!m_axisValid) return;
    UpdateChildLayout(OwnerObject(), m_childCount, m_stacker, dt,
                      [this](const std::vector<Platform::ElementRect*>& children) {
                          return Generic::CStacker(children, m_startPos, static_cast<int>(m_axis), m_direction,
                                                   m_spacing, m_duration);
                      });
}

void ZrlStackable::CheckData(std::vector<DataProblem>& out) const {
    // Tested as a raw number because an enum field can hold a value outside its named ones: 2 is
    // reported.
    const int axis = static_cast<int>(m_axis);
    if (axis != 0 && axis != 1)
        out.push_back({"m_axis", "axis " + std::to_string(axis) + " is neither 0 (Horizontal) nor 1 (Vertical)",
                       "the pile is not arranged"});
}

}  // namespace Brisolen::Zarlo
