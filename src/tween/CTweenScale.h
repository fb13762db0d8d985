#pragma once
// Scales an element (local x, y; the depth scale is written as 0) through ScaleData records.
#include <string>
#include <vector>

#include "tween/CTweenBase.h"
#include "tween/TweenRecords.h"

namespace Brisolen::Tween {

class CTweenScale : public CTweenBase<TweenScaleData> {
public:
    // Where no id is given the object's name is the id; where no loop is given, LoopData(0).
    CTweenScale(std::string id, TargetType type, Platform::SceneObject* go, std::vector<ScaleData> data,
                const LoopData& loop);
    CTweenScale(std::string id, TargetType type, Platform::SceneObject* go, std::vector<ScaleData> data);
    CTweenScale(TargetType type, Platform::SceneObject* go, const ScaleData& data);
    // One To step.
    CTweenScale(std::string id, Platform::SceneObject* go, Platform::Vector2 scale, float duration, float delay,
                Easing ease, TargetType type);
    CTweenScale(Platform::SceneObject* go, Platform::Vector2 scale, float duration, float delay, Easing ease,
                TargetType type);

    // From the current scale (x, y), through every record.
    void Play() override;

    std::vector<ScaleData> m_data;
};

}  // namespace Brisolen::Tween
