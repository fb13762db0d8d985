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
// the object lacks the element (or there is no object). fitting: the target types that would
// serve ("ElementRect", "Image, OpacityGroup"), named in the advice. Nothing is logged while a
// QuietTweenReports lives.
void ReportNoTarget(TargetType type, Platform::SceneObject* go, const std::string& tweenId, const char* kindName,
                    bool typeCarriesKind, const std::string& fitting);
// Whether go carries the element a target of this type works on. An opacity group counts as
// present: its target adds one when it is missing.
bool HasTargetElement(TargetType type, const Platform::SceneObject* go);

// While one lives, building tweens logs no designer errors (no target, no steps). The scene
// tween components check their fields and report once themselves, so rebuilding their tween
// on every registration does not repeat the message.
class QuietTweenReports {
public:
    QuietTweenReports() { ++s_depth; }
    ~QuietTweenReports() { --s_depth; }
    QuietTweenReports(const QuietTweenReports&) = delete;
    QuietTweenReports& operator=(const QuietTweenReports&) = delete;
    static bool Active() { return s_depth > 0; }

private:
    static inline int s_depth = 0;  // main thread only, like every tween
};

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
    // Whether Create would make a target, without making one (no opacity group is added). When
    // not, the designer error is logged (see ReportNoTarget).
    static bool Check(TargetType type, Platform::SceneObject* go, const std::string& tweenId) {
        const bool carries = Carries(type);
        if (go && carries && HasTargetElement(type, go)) return true;
        ReportNoTarget(type, go, tweenId, KindName(), carries, Fitting(go));
        return false;
    }
    // The names of the target types that carry T and whose element go has, joined by ", ".
    static std::string Fitting(const Platform::SceneObject* go) {
        std::string names;
        for (const Platform::EnumEntry& e : EnumInfoOf(TargetType{}).entries)
            if (Carries(static_cast<TargetType>(e.value)) && HasTargetElement(static_cast<TargetType>(e.value), go))
                names += (names.empty() ? "" : ", ") + std::string(e.name);
        return names;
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

    static std::unique_ptr<ITweenTarget<T>> CreateTargetImage(Platform::SceneObject* go) {
        return Make<TargetImage>(go);
    }
    static std::unique_ptr<ITweenTarget<T>> CreateTargetOpacityGroup(Platform::SceneObject* go) {
        return Make<TargetOpacityGroup>(go);
    }
    static std::unique_ptr<ITweenTarget<T>> CreateTargetElementRect(Platform::SceneObject* go) {
        return Make<TargetElementRect>(go);
    }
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
