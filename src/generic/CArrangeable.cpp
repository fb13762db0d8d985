#include "generic/CArrangeable.h"

#include <algorithm>

#include "generic/ElementRectExtensions.h"
#include "generic/MathExtensions.h"

namespace Brisolen::Generic {

using Ext = ElementRectExtensions;
using Platform::Vector2;

CArrangeable::CArrangeable(const std::vector<IArrangeable*>& units) : m_arrangeUnits(units) {
    if (m_arrangeUnits.empty()) return;
    const Platform::ElementRect* first = m_arrangeUnits.front()->ArrangeTransform();
    m_anchorPos = {Ext::X(first) - Ext::HalfWidth(first), Ext::Y(first)};
}

Vector2 CArrangeable::GetToPos(int k) const {
    if (m_arrangeUnits.empty()) return m_anchorPos;
    k = MathExtensions::Clamp(k, 0, static_cast<int>(m_arrangeUnits.size()) - 1);
    float x = m_anchorPos.x;
    // Sums widths in vector order, so the vector must stay sorted by ArrangeIndex. With the left
    // edge at 0 and widths 100, 60 and 80, k = 2 gives 160 + 40 = 200.
    for (int i = 0; i < k; ++i) x += Ext::Width(m_arrangeUnits[static_cast<std::size_t>(i)]->ArrangeTransform());
    x += Ext::HalfWidth(m_arrangeUnits[static_cast<std::size_t>(k)]->ArrangeTransform());
    return {x, m_anchorPos.y};
}

IArrangeable* CArrangeable::FindByIndex(int index) const {
    for (IArrangeable* u : m_arrangeUnits)
        if (u->GetArrangeIndex() == index) return u;
    return nullptr;
}

void CArrangeable::OnArrangeStart(IArrangeable* unit) {
    const int start = unit->GetArrangeIndex();
    const int count = static_cast<int>(m_arrangeUnits.size());
    for (const int n : {start - 1, start + 1}) {
        if (n < 0 || n >= count) continue;
        IArrangeable* neighbour = FindByIndex(n);
        if (!neighbour || neighbour == unit || neighbour->GetIsArranging()) continue;
        const float x = Ext::X(unit->ArrangeTransform());
        const float nx = Ext::X(neighbour->ArrangeTransform());
        const bool passed = (n > start && x > nx) || (n < start && x < nx);
        if (!passed) continue;
        const int own = unit->GetArrangeIndex();
        unit->SetArrangeIndex(neighbour->GetArrangeIndex());
        neighbour->SetArrangeIndex(own);
        neighbour->SetIsArranging(true);
    }
    std::stable_sort(m_arrangeUnits.begin(), m_arrangeUnits.end(), [](const IArrangeable* a, const IArrangeable* b) {
        return a->GetArrangeIndex() < b->GetArrangeIndex();
    });
}

void CArrangeable::OnArrangeEnd(IArrangeable* unit) { unit->SetIsArranging(true); }

void CArrangeable::UpdateArrangeable(float dt) {
    for (IArrangeable* unit : m_arrangeUnits) {
        if (!unit->GetIsArranging()) continue;
        const float d = unit->GetDeltaArrange() + 2.f * dt;
        if (d < 1.f) {
            unit->SetDeltaArrange(d);
            Platform::ElementRect* rt = unit->ArrangeTransform();
            const Vector2 to = GetToPos(unit->GetArrangeIndex());
            // Each step starts from the current position, so the glide slows as it nears the slot:
            // steps with d at 0.2 and 0.4 leave 0.8 * 0.6 = 0.48 of the gap.
            Ext::SetPos(rt, Vector2::Lerp(Ext::Pos(rt), to, MathExtensions::Clamp(d, 0.f, 1.f)));
        } else {
            unit->SetIsArranging(false);
            unit->SetDeltaArrange(0.f);
        }
    }
}

}  // namespace Brisolen::Generic
