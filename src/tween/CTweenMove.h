#pragma once
// Moves an element's anchored position through a chain of MoveData records.
#include <string>
#include <vector>

#include "generic/RangeData.h"
#include "tween/CTweenBase.h"
#include "tween/TweenRecords.h"

namespace Brisolen::Tween {

class CTweenMove : public CTweenBase<TweenMoveData> {
public:
    // Where no id is given the object's name is the id; where no loop is given, LoopData(0).
    CTweenMove(std::string id, TargetType type, Platform::SceneObject* go, std::vector<MoveData> data,
               const LoopData& loop);
    CTweenMove(std::string id, TargetType type, Platform::SceneObject* go, std::vector<MoveData> data);
    CTweenMove(TargetType type, Platform::SceneObject* go, const MoveData& data);
    CTweenMove(Platform::SceneObject* go, std::vector<MoveData> moves, TargetType type);
    // One To step with no delay.
    CTweenMove(std::string id, Platform::SceneObject* go, Platform::Vector2 pos, float duration, Easing ease,
               TargetType type);
    CTweenMove(Platform::SceneObject* go, Platform::Vector2 pos, float duration, Easing ease, TargetType type);
    // One To step with a duration range and no delay.
    CTweenMove(Platform::SceneObject* go, Platform::Vector2 pos, const RangeData& range, Easing ease, TargetType type);

    // From the current anchored position, through every record.
    void Play() override;

    std::vector<MoveData> m_data;
};

}  // namespace Brisolen::Tween
