#pragma once
// Layout of an element's children: each child glides in a straight line to its slot and is
// then held there on every arranging step. CAlligner makes a row centred on the parent's
// origin, ordered by where the children stand; CStacker lines them up from a start point along
// one axis, in child order. Positions are anchored positions in canvas units.
#include <optional>
#include <vector>

#include "generic/Timer.h"
#include "platform/ElementRect.h"
#include "platform/Math.h"

namespace Brisolen::Generic {

// One child on its way to its slot.
class CAllignable {
public:
    // The glide starts at the child's anchored position now and takes time seconds (0: at once).
    CAllignable(Platform::ElementRect* rt, Platform::Vector2 end, float time);
    // Advances the glide by dt and puts the child where it should be.
    void Arrange(float dt);

    Platform::ElementRect* Rect() const { return m_rect; }
    Platform::Vector2 End() const { return m_end; }

private:
    Platform::ElementRect* m_rect;
    Platform::Vector2 m_start;
    Platform::Vector2 m_end;
    float m_duration;
    Chrono::Timer m_timer;
};

class CAlligner {
public:
    // Sorts the children by anchored x, then lays them side by side with spacing between them,
    // centred on x = 0; each child's slot y is half its own height.
    CAlligner(std::vector<Platform::ElementRect*> rTransforms, float time, float spacing);
    void Arrange(float dt);
    const std::vector<CAllignable>& Units() const { return m_units; }

private:
    static float GetY(const Platform::ElementRect* rt);
    std::vector<CAllignable> m_units;
};

class CStacker {
public:
    // axis 0: along x, 1: along y (anything else is logged and gives no slots). Each next slot
    // is the previous one moved by the child's size on the axis times direction, plus spacing.
    CStacker(const std::vector<Platform::ElementRect*>& rTransforms, Platform::Vector2 startPos, int axis,
             int direction, float spacing, float time);
    void Arrange(float dt);
    const std::vector<CAllignable>& Units() const { return m_units; }

private:
    std::vector<CAllignable> m_units;
};

}  // namespace Brisolen::Generic
