#pragma once
// Tints an element through ColorData records (r, g, b, a; By adds component by component).
#include <string>
#include <vector>

#include "tween/CTweenBase.h"
#include "tween/TweenRecords.h"

namespace Brisolen::Tween {

class CTweenColor : public CTweenBase<TweenColorData> {
public:
    // Where no id is given the object's name is the id; where no loop is given, LoopData(0).
    CTweenColor(std::string id, TargetType type, Platform::SceneObject* go, std::vector<ColorData> data,
                const LoopData& loop);
    CTweenColor(std::string id, TargetType type, Platform::SceneObject* go, std::vector<ColorData> data);
    // One To step.
    CTweenColor(Platform::SceneObject* go, Platform::Color color, float duration, float delay, Easing ease,
                TargetType type);

    // From the current tint, through every record.
    void Play() override;

    std::vector<ColorData> m_data;
};

}  // namespace Brisolen::Tween
