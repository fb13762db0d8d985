/*
 * Reads the path's points once at start, then gives each child of the element its own walk along
 * them and advances these walks every update. Start only empties the list of walks: the first
 * update that finds children sees their count differ from 0 and builds it.
 */
#include "zarlo/components/ZrlMovable.h"

#include "platform/ElementRect.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlMovable)

MovableUnit::MovableUnit(Platform::ElementRect* rt, const std::vector<Platform::Vector2>& points, float speed,
                         bool shouldLoop)
    : m_rect(rt), m_pathway(points, speed), m_shouldLoop(shouldLoop) {
    m_pathway.SetProgress(rt->AnchoredPosition());
}

void MovableUnit::Move(float dt) {
    const bool moving = m_pathway.Moving(dt, false);
    // The step that ends the path also lands on its last point, not a frame's step short of it.
    m_rect->SetAnchoredPosition(m_pathway.Cur());
    // Reset comes after the position is set, so a looping child stays on the last point until the
    // next Move.
    if (!moving && m_shouldLoop) m_pathway.Reset();
}

void ZrlMovable::InitComponent(Core::ISceneStarter*, IGameController*) {
    m_points.clear();
    m_children.clear();
    m_childCount = 0;
    // One missing point is enough to leave m_points empty, which UpdateComponent takes as "do not
    // move"; it also keeps null references out of the loop below.
    if (!LogDataProblems(*this, *this)) return;
    for (const Platform::ElementRect* point : m_pointReferences) m_points.push_back(point->AnchoredPosition());
}

void ZrlMovable::UpdateComponent(float dt) {
    if (m_points.size() < 2) return;
    const Platform::SceneObject* go = OwnerObject();
    const int count = static_cast<int>(go->ChildCount());
    // The update that rebuilds the walks moves nothing; walking begins with the next one.
    if (count != m_childCount) {
        m_childCount = count;
        m_children.clear();
        for (std::size_t i = 0; i < go->ChildCount(); ++i)
            m_children.emplace_back(go->Child(i)->GetRect(), m_points, m_speed, m_shouldLoop);
        return;
    }
    for (MovableUnit& unit : m_children) unit.Move(dt);
}

void ZrlMovable::CheckData(std::vector<DataProblem>& out) const {
    std::size_t set = 0;
    for (std::size_t i = 0; i < m_pointReferences.size(); ++i) {
        if (m_pointReferences[i]) ++set;
        else
            out.push_back(
                {"m_pointReferences[" + std::to_string(i) + "]", "names no element", "the path is not followed"});
    }
    // Raised only when no entry is null, so a missing reference is not reported a second time as a
    // short path. An empty list does get here, as "it has 0".
    if (set == m_pointReferences.size() && set < 2)
        out.push_back(
            {"m_pointReferences", "a path needs at least two points, it has " + std::to_string(set), "nothing moves"});
}

}  // namespace Brisolen::Zarlo
