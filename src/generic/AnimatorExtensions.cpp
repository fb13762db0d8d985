/*
 * Answers yes-or-no questions about an animator by reading its parameters and layer 0 state,
 * changing nothing.
 */
#include "generic/AnimatorExtensions.h"

namespace Brisolen {

bool AnimatorExtensions::HasParameterOfType(const Platform::Animator* animator, std::string_view name,
                                            Platform::AnimatorParameterType type) {
    // Name and type must match on the same entry.
    for (const auto& p : animator->parameters)
        if (p.name == name && p.type == type) return true;
    return false;
}

bool AnimatorExtensions::IsPlayingTag(const Platform::Animator* animator, std::string_view tag) {
    return animator->GetCurrentAnimatorStateInfo(0).tag == tag;
}

bool AnimatorExtensions::HasFinishedPlayingAnim(const Platform::Animator* animator, std::string_view tag) {
    // One snapshot serves both tests, so time and tag describe the same state.
    const Platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    return info.normalizedTime >= 1.f && !animator->IsInTransition(0) && info.tag == tag;
}

}  // namespace Brisolen
