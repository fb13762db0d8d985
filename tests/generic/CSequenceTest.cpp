/*
 * Checks a matcher that is fed one item at a time and uses up its expected items as they match. A
 * wrong item restores the full list, and a completed list stays empty until it is reset.
 */
#include "generic/CSequence.h"

#include <gtest/gtest.h>

#include <string>

using Brisolen::Generic::CSequence;

TEST(CSequence, AWrongItemStartsOverAndIsNotTriedAgainstTheStart) {
    CSequence<std::string> s({"A", "B"});
    EXPECT_TRUE(s.IsMatchPeek("A"));
    EXPECT_FALSE(s.IsMatchPeek("A"));  // resets; this A is not taken as a new start
    // The failed A restored the list, so A is expected again and B fails too.
    EXPECT_FALSE(s.IsMatchPeek("B"));
    EXPECT_EQ(s.Count(), 2u);
}

TEST(CSequence, MatchesThroughAndThenExpectsNothing) {
    CSequence<int> s;
    s.AddSequence(1);
    s.AddSequence(2);
    s.AddSequence(3);
    EXPECT_TRUE(s.IsMatchPeek(1));
    EXPECT_TRUE(s.IsMatchPeek(2));
    EXPECT_TRUE(s.IsMatchPeek(3));
    EXPECT_EQ(s.Count(), 0u);
    EXPECT_FALSE(s.IsMatchPeek(1));  // nothing expected: no reset either
    EXPECT_EQ(s.Count(), 0u);
    EXPECT_EQ(s.ResetSequences(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.Count(), 3u);
}

TEST(CSequence, DequeueAddSequencesAndClear) {
    CSequence<int> s({4, 5});
    EXPECT_EQ(s.DequeueSequence(), 4);
    // Replaces the list instead of extending it: the 5 still waiting is dropped, so the count is
    // 3, not 4.
    s.AddSequences({7, 8, 9});
    EXPECT_EQ(s.Count(), 3u);
    EXPECT_EQ(s.GetInitialSequences(), (std::vector<int>{7, 8, 9}));
    s.ClearAll();
    EXPECT_EQ(s.DequeueSequence(), 0);
    EXPECT_TRUE(s.GetInitialSequences().empty());
}
