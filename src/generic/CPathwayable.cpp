#include "generic/CPathwayable.h"

#include "generic/MathExtensions.h"

namespace Brisolen {

using Platform::Vector2;

CPathwayable::CPathwayable(const std::vector<Vector2>& points, float speed) {
    // Written as i + 1 because size() - 1 would wrap for an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) m_wayPoints.emplace_back(points[i], points[i + 1], speed);
}

bool CPathwayable::Moving(float dt, bool isBackwards) {
    if (m_wayPoints.empty()) return false;
    Waypoint& segment = m_wayPoints[static_cast<std::size_t>(m_curIdx)];
    const bool moved = segment.Moving(dt, isBackwards);
    m_cur = segment.Cur();
    if (moved) return true;
    const int last = static_cast<int>(m_wayPoints.size()) - 1;
    if ((isBackwards && m_curIdx == 0) || (!isBackwards && m_curIdx == last)) return false;
    m_curIdx = MathExtensions::Clamp(m_curIdx + (isBackwards ? -1 : 1), 0, last);
    // Changing segment counts as moving, though this call leaves the position at the finished
    // segment's end.
    return true;
}

void CPathwayable::Reset() {
    m_curIdx = 0;
    for (Waypoint& w : m_wayPoints) w.Reset();
}

void CPathwayable::SetProgress(Vector2 curPos) {
    Reset();
    if (m_wayPoints.empty()) return;
    Waypoint& segment = GetNearestPoint(curPos);
    const float length = Vector2::Distance(segment.Min(), segment.Max());
    // Uses straight distance, not a projection: from (0,0) to (10,0), the point (4,3) is 5 away
    // and gives 0.5. A zero-length segment gives 0.
    const float along = length > 0.f ? Vector2::Distance(curPos, segment.Min()) / length : 0.f;
    segment.Progress = MathExtensions::Clamp(along, 0.f, 1.f);
}

Waypoint& CPathwayable::GetNearestPoint(Vector2 curPos) {
    float best = Vector2::Distance(curPos, m_wayPoints[0].Mid());
    m_curIdx = 0;
    for (std::size_t i = 1; i < m_wayPoints.size(); ++i) {
        const float d = Vector2::Distance(curPos, m_wayPoints[i].Mid());
        if (d < best) {
            best = d;
            m_curIdx = static_cast<int>(i);
        }
    }
    return m_wayPoints[static_cast<std::size_t>(m_curIdx)];
}

}  // namespace Brisolen
