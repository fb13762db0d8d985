#pragma once
// Turns an element about the depth axis (world angle, degrees) through RotationData records.
#include <string>
#include <vector>

#include "tween/CTweenBase.h"
#include "tween/TweenRecords.h"

namespace Brisolen::Tween {

class CTweenRotation : public CTweenBase<TweenRotationData> {
public:
    // Where no id is given the object's name is the id; where no loop is given, LoopData(0).
    CTweenRotation(std::string id, TargetType type, Platform::SceneObject* go, std::vector<RotationData> data,
                   const LoopData& loop);
    CTweenRotation(std::string id, TargetType type, Platform::SceneObject* go, std::vector<RotationData> data);
    CTweenRotation(std::string id, TargetType type, Platform::SceneObject* go, const RotationData& data);
    CTweenRotation(TargetType type, Platform::SceneObject* go, const RotationData& data);
    // One To step with no delay.
    CTweenRotation(Platform::SceneObject* go, float rotation, float duration, Easing ease, TargetType type);

    // From the current angle (read 0 up to 360, rounded), through every record. A step starts
    // at cur - 360 when cur is above 180, so an element at 350 turned To 10 turns forwards by
    // 20 through 0, one at 270 To 0 turns from -90 to 0. A By step ends at its start plus the
    // record's angle: it turns by exactly that angle wherever it starts.
    void Play() override;

    std::vector<RotationData> m_data;
};

}  // namespace Brisolen::Tween
