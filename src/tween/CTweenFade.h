#pragma once
// Fades an element's alpha through FadeData records.
#include <string>
#include <vector>

#include "tween/CTweenBase.h"
#include "tween/TweenRecords.h"

namespace Brisolen::Tween {

class CTweenFade : public CTweenBase<TweenFadeData> {
public:
    // Where no id is given the object's name is the id; where no loop is given, LoopData(0).
    CTweenFade(std::string id, TargetType type, Platform::SceneObject* go, std::vector<FadeData> data,
               const LoopData& loopData, bool shouldFlipOnStart);
    CTweenFade(std::string id, TargetType type, Platform::SceneObject* go, std::vector<FadeData> data,
               bool shouldFlipOnStart);
    CTweenFade(TargetType type, Platform::SceneObject* go, std::vector<FadeData> data, bool shouldFlipOnStart);
    CTweenFade(TargetType type, Platform::SceneObject* go, const FadeData& data);
    // One To step, Linear, no delay.
    CTweenFade(Platform::SceneObject* go, float alpha, float duration, TargetType type, bool shouldFlipOnStart);
    // One To step, no flip.
    CTweenFade(Platform::SceneObject* go, float alpha, float duration, float delay, Easing ease, TargetType type);

    // With m_shouldFlipOnStart the alpha first snaps to 0 when the last record fades to 1 or
    // more, else to 1; then the steps chain from the current alpha.
    void Play() override;

    std::vector<FadeData> m_data;
    bool m_shouldFlipOnStart = false;
};

}  // namespace Brisolen::Tween
