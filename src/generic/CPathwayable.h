#pragma once
// A polyline walked segment by segment; all segments share one speed.
#include <vector>

#include "generic/Waypoint.h"

namespace Brisolen {

class CPathwayable {
public:
    // Segment i runs from points[i] to points[i + 1]. With fewer than two points the path has
    // no segment: Moving returns false and nothing moves.
    CPathwayable(const std::vector<Platform::Vector2>& points, float speed);

    Platform::Vector2 Cur() const { return m_cur; }
    int CurrentIndex() const { return m_curIdx; }
    const std::vector<Waypoint>& WayPoints() const { return m_wayPoints; }

    // Walks the current segment; when it ends, steps to the next (or previous) segment without
    // carrying the excess over. False only at the end of the path in the direction of travel.
    bool Moving(float dt, bool isBackwards);
    // Back to segment 0 with every segment at Progress 0 and Cur at its Min (the path's Cur stays).
    void Reset();
    // Reset, then the segment whose middle is nearest to curPos becomes current, its Progress
    // the fraction of the way curPos lies from its start (clamped to 0..1).
    void SetProgress(Platform::Vector2 curPos);

private:
    Waypoint& GetNearestPoint(Platform::Vector2 curPos);

    std::vector<Waypoint> m_wayPoints;
    int m_curIdx = 0;
    Platform::Vector2 m_cur;
};

}  // namespace Brisolen
