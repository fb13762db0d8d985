/*
 * Checks how a mistyped name leads to a suggestion: the distance between two spellings, the choice
 * of the one nearest candidate, and the sentence offered to the user. An empty string means that
 * there is nothing to suggest.
 */
#include "scene/Suggest.h"

#include <gtest/gtest.h>

namespace {

using namespace Brisolen::Scene;

TEST(Suggest, EditDistanceCountsEachSlipOnce) {
    const struct {
        const char* a;
        const char* b;
        int distance;
    } cases[] = {
        {"m_isSaveable", "m_isSaveable", 0},
        {"m_isSavable", "m_isSaveable", 1},   // a letter left out
        {"m_isSaevable", "m_isSaveable", 1},  // two letters swapped
        {"ZrlTapable", "ZrlTappable", 1},
        {"zrltappable", "ZrlTappable", 0},  // case is not a slip
        {"", "abc", 3},
        {"colour", "color", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(EditDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
}

TEST(Suggest, OnlyANearAndUnambiguousNameIsSuggested) {
    const std::vector<std::string> fields = {"m_isSaveable", "m_tapData", "m_startIdx", "m_border", "m_order"};
    EXPECT_EQ(DidYouMean("m_isSavable", fields), "; did you mean \"m_isSaveable\"?");
    EXPECT_EQ(NearestName("m_tapdata", fields), "m_tapData");
    EXPECT_EQ(NearestName("m_somethingElse", fields), "") << "too far from every field";
    // Both candidates are one inserted letter away, and a tie gives no suggestion rather than the
    // first of the two.
    EXPECT_EQ(NearestName("m_at", {"m_cat", "m_bat"}), "") << "as near to one as to the other";
    EXPECT_EQ(DidYouMean("xyz", {}), "");
}

TEST(Suggest, AnOldNameIsSuggestedItsNewOneOnlyWhereThatIsExpected) {
    // "Fit" is not spelled like "Expand", so distance cannot find it; it is offered as the new
    // name, and only because it is among the candidates.
    EXPECT_EQ(DidYouMean("Expand", {"Blend", "Fit", "Fill"}), "; did you mean \"Fit\"?");
    EXPECT_EQ(DidYouMean("anchoredPosition", {"anchorMin", "pivot", "pos", "size"}), "; did you mean \"pos\"?");
    EXPECT_EQ(DidYouMean("Expand", {"Expands", "Other"}), "; did you mean \"Expands\"?")
        << "no new name here: the nearest";
    EXPECT_EQ(DidYouMean("interactable", {"m_target"}), "");
}

}  // namespace
