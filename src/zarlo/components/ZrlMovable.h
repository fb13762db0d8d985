#pragma once
// Moves every child of its element along a fixed path of points (a toy train on its track, a
// conveyor belt), optionally round and round. Whenever the number of children changes, each
// child starts again from the path point nearest to where it stands.
#include <vector>

#include "generic/CPathwayable.h"
#include "platform/Math.h"
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Platform {
class ElementRect;
}

namespace Brisolen::Zarlo {

// One moving child and its walk along the path.
class MovableUnit {
public:
    // Starts the walk at the path's point nearest to the child's anchored position.
    MovableUnit(Platform::ElementRect* rt, const std::vector<Platform::Vector2>& points, float speed, bool shouldLoop);
    // Walks on and puts the child there; at the end of the path, the child is on its last point
    // and starts again from the first when looping, else stays.
    void Move(float dt);

private:
    Platform::ElementRect* m_rect;
    CPathwayable m_pathway;
    bool m_shouldLoop;
};

class ZrlMovable final : public ZrlComponentBase, public IUpdateableComponent, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlMovable)
public:
    std::vector<Platform::ElementRect*> m_pointReferences;
    float m_speed = 0.3f;
    bool m_shouldLoop = false;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void UpdateComponent(float dt) override;

    void CheckData(std::vector<DataProblem>& out) const override;
    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_pointReferences", m_pointReferences,
          "the path's points in order, in the space of the moving children (siblings of the moving element, say); "
          "their places are read once at start");
        v("m_speed", m_speed, "path speed: the share of a segment walked in a second");
        v("m_shouldLoop", m_shouldLoop, "start again from the first point at the end of the path");
    }

private:
    std::vector<Platform::Vector2> m_points;
    std::vector<MovableUnit> m_children;
    int m_childCount = 0;
};

}  // namespace Brisolen::Zarlo
