#pragma once
// Counts a number on a text element from m_from to m_to (the current value is never read).
#include <string>

#include "tween/CTweenBase.h"
#include "tween/TweenRecords.h"

namespace Brisolen::Tween {

class CTweenNumber : public CTweenBase<TweenNumberData> {
public:
    CTweenNumber(std::string id, TargetType type, Platform::SceneObject* go, const NumberData& data,
                 const LoopData& loop);
    // LoopData(0).
    CTweenNumber(std::string id, TargetType type, Platform::SceneObject* go, const NumberData& data);

    // One To step from m_from to m_to with the record's easing and timing.
    void Play() override;

    NumberData m_data;
};

}  // namespace Brisolen::Tween
