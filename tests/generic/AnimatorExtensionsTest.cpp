/*
 * Checks parameter lookup and the end-of-animation test on a bare Animator with no scene around
 * it. The second test moves the clock by hand, so each Update builds on the time left by the one
 * before.
 */
#include "generic/AnimatorExtensions.h"

#include <gtest/gtest.h>

using Brisolen::AnimatorExtensions;
using Platform::Animator;
using Platform::AnimatorParameterType;

TEST(AnimatorExtensions, ParametersByNameAndType) {
    Animator a;
    a.parameters.push_back({"open", AnimatorParameterType::Bool, 0.f});
    a.parameters.push_back({"speed", AnimatorParameterType::Float, 1.f});
    EXPECT_TRUE(AnimatorExtensions::HasParameterOfType(&a, "open", AnimatorParameterType::Bool));
    EXPECT_FALSE(AnimatorExtensions::HasParameterOfType(&a, "open", AnimatorParameterType::Trigger));
    // Names are matched with their case, so "Open" does not find "open".
    EXPECT_FALSE(AnimatorExtensions::HasParameterOfType(&a, "Open", AnimatorParameterType::Bool));
}

TEST(AnimatorExtensions, FinishedNeedsTheTagFullTimeAndNoTransition) {
    Animator a;
    a.stateLength = 1.f;
    a.Play("wave");
    EXPECT_TRUE(AnimatorExtensions::IsPlayingTag(&a, "wave"));
    EXPECT_FALSE(AnimatorExtensions::IsPlayingTag(&a, "idle"));
    // Half of the one-second state: the tag already matches, but the time is still short.
    a.Update(0.5f);
    EXPECT_FALSE(AnimatorExtensions::HasFinishedPlayingAnim(&a, "wave"));
    a.Update(0.5f);
    EXPECT_TRUE(AnimatorExtensions::HasFinishedPlayingAnim(&a, "wave"));
    EXPECT_FALSE(AnimatorExtensions::HasFinishedPlayingAnim(&a, "idle"));
    // Full time is still reached here; the transition alone turns the answer to false.
    a.SetInTransition(true);
    EXPECT_FALSE(AnimatorExtensions::HasFinishedPlayingAnim(&a, "wave"));
}
