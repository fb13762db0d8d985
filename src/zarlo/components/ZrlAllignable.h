#pragma once
// A shelf that tidies itself: the children of the element stand in a row centred on its
// origin, ordered by where they are when the number of children changes, and glide to their
// places. The gap between them is measured once at start from the element's width and the
// children then present. Nothing is saved.
#include <optional>

#include "generic/CAlligner.h"
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

class ZrlAllignable final : public ZrlComponentBase, public IUpdateableComponent, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlAllignable)
public:
    float m_duration = 0.1f;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void UpdateComponent(float dt) override;
    float Spacing() const { return m_spacing; }

    void CheckData(std::vector<DataProblem>& out) const override;
    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_duration", m_duration, "seconds of each glide to a new place in the row");
    }

private:
    float m_spacing = 0.f;
    std::optional<Generic::CAlligner> m_arranger;
    int m_childCount = 0;
};

}  // namespace Brisolen::Zarlo
