#pragma once
// Picks a target for value kind T from a target type and a scene object.
#include <memory>
#include <string>
#include <type_traits>

#include "tween/TargetType.h"
#include "tween/TweenTargetData.h"
#include "tween/TweenTargets.h"

namespace Brisolen::Tween {

// Logs the designer error of a tween that got no target: the type cannot carry the kind, or
// the object lacks the element (or there is no object).
void ReportNoTarget(TargetType type, Platform::SceneObject* go, const std::string& tweenId, const char* kindName,
                    bool typeCarriesKind);

template <class T>
class TweenTargetFactory {
public:
    using CreateTweenTarget = std::unique_ptr<ITweenTarget<T>> (*)(Platform::SceneObject* go);

    // The new target, or none when the type cannot carry T or go lacks the element.
    static std::unique_ptr<ITweenTarget<T>> Create(TargetType type, Platform::SceneObject* go) {
        const int i = static_cast<int>(type);
        if (!go || i < 0 || i >= 4) return nullptr;
        return m_targets[i](go);
    }
    // Whether a target of this type implements ITweenTarget<T>.
    static constexpr bool Carries(TargetType type) {
        switch (type) {
            case TargetType::Image: return std::is_base_of_v<ITweenTarget<T>, TargetImage>;
            case TargetType::OpacityGroup: return std::is_base_of_v<ITweenTarget<T>, TargetOpacityGroup>;
            case TargetType::ElementRect: return std::is_base_of_v<ITweenTarget<T>, TargetElementRect>;
            case TargetType::Text: return std::is_base_of_v<ITweenTarget<T>, TargetText>;
        }
        return false;
    }
    static const char* KindName() {
        if constexpr (std::is_same_v<T, TweenMoveData>) return "move";
        else if constexpr (std::is_same_v<T, TweenRotationData>) return "rotation";
        else if constexpr (std::is_same_v<T, TweenScaleData>) return "scale";
        else if constexpr (std::is_same_v<T, TweenFadeData>) return "fade";
        else if constexpr (std::is_same_v<T, TweenColorData>) return "colour";
        else if constexpr (std::is_same_v<T, TweenNumberData>) return "number";
        else if constexpr (std::is_same_v<T, TweenAnimData>) return "animation";
        else return "tween";
    }

    static std::unique_ptr<ITweenTarget<T>> CreateTargetImage(Platform::SceneObject* go) { return Make<TargetImage>(go); }
    static std::unique_ptr<ITweenTarget<T>> CreateTargetOpacityGroup(Platform::SceneObject* go) { return Make<TargetOpacityGroup>(go); }
    static std::unique_ptr<ITweenTarget<T>> CreateTargetElementRect(Platform::SceneObject* go) { return Make<TargetElementRect>(go); }
    static std::unique_ptr<ITweenTarget<T>> CreateTargetText(Platform::SceneObject* go) { return Make<TargetText>(go); }

private:
    template <class Target>
    static std::unique_ptr<ITweenTarget<T>> Make(Platform::SceneObject* go) {
        if constexpr (std::is_base_of_v<ITweenTarget<T>, Target>) {
            auto target = std::make_unique<Target>(go);
            if (!target->IsValid()) return nullptr;
            return target;
        } else {
            return nullptr;
        }
    }

    // Indexed by TargetType.
    static constexpr CreateTweenTarget m_targets[4] = {&CreateTargetImage, &CreateTargetOpacityGroup,
                                                       &CreateTargetElementRect, &CreateTargetText};
};

}  // namespace Brisolen::Tween
