#pragma once
// Animator state queries (layer 0).
#include <string_view>

#include "platform/Animator.h"

namespace Brisolen {

class AnimatorExtensions {
public:
    // A parameter of exactly that name and type exists.
    static bool HasParameterOfType(const Platform::Animator* animator, std::string_view name,
                                   Platform::AnimatorParameterType type);
    // The current state of layer 0 carries the tag.
    static bool IsPlayingTag(const Platform::Animator* animator, std::string_view tag);
    // The current state of layer 0 carries the tag, has played through (normalised time >= 1)
    // and layer 0 is not in a transition.
    static bool HasFinishedPlayingAnim(const Platform::Animator* animator, std::string_view tag);
};

}  // namespace Brisolen
