/*
 * Measures the row's gap once at start, then leaves the gliding to an arranger that is rebuilt
 * when the child count changes.
 */
#include "zarlo/components/ZrlAllignable.h"

#include "generic/ElementRectExtensions.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/components/ChildLayout.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlAllignable)

using Ext = ElementRectExtensions;

void ZrlAllignable::InitComponent(Core::ISceneStarter*, IGameController*) {
    const Platform::SceneObject* go = OwnerObject();
    m_spacing = 0.f;
    // Leaving here keeps the gap at 0 and avoids dividing by a child count of zero.
    if (!LogDataProblems(*this, *this)) return;
    float widths = 0.f;
    for (std::size_t i = 0; i < go->ChildCount(); ++i) widths += Ext::Width(go->Child(i)->GetRect());
    // A row 400 wide with four children of 60 gets (400 - 240) / 4 = 40; children wider than the
    // row make the gap negative.
    m_spacing = (Ext::Width(go->GetRect()) - widths) / static_cast<float>(go->ChildCount());
}

void ZrlAllignable::UpdateComponent(float dt) {
    // The count starts at 0, so the first update with children builds the arranger and gliding
    // begins one update later.
    UpdateChildLayout(OwnerObject(), m_childCount, m_arranger, dt,
                      [this](std::vector<Platform::ElementRect*> children) {
                          return Generic::CAlligner(std::move(children), m_duration, m_spacing);
                      });
}

void ZrlAllignable::CheckData(std::vector<DataProblem>& out) const {
    if (OwnerObject()->ChildCount() == 0)
        out.push_back({"", "the row has no children at start to measure its spacing by",
                       "things put on it stand side by side without gaps"});
}

}  // namespace Brisolen::Zarlo
