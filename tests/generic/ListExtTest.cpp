/*
 * Checks the list helpers for folding, mapping, looping, comparing, shuffling and swapping,
 * including a list that grows while it is being looped over.
 */
#include "generic/ListExt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

using Brisolen::ListExt;

TEST(ListExt, FoldMapAndLoop) {
    const std::vector<int> v{1, 2, 3};
    EXPECT_EQ(ListExt::Fold(v, std::string("x"), [](std::string acc, int i) { return acc + std::to_string(i); }),
              "x123");
    EXPECT_EQ(ListExt::Map(v, [](int i) { return i * 10; }), (std::vector<int>{10, 20, 30}));

    // The count is read again every step: items added during the loop are visited, and the
    // item handed over stays valid when the list grows under it.
    std::vector<int> grow{1, 2};
    // Dropping spare capacity makes the first push_back likely to reallocate, which would leave a
    // plain reference into the list dangling.
    grow.shrink_to_fit();
    std::vector<int> seen;
    ListExt::Loop(grow, [&](const int& item, int index) {
        if (item < 3) grow.push_back(item + 2);
        // The item is read after the push on purpose. Items 1 and 2 append 3 and 4, which are then
        // visited at indices 2 and 3 and append nothing.
        seen.push_back(index * 10 + item);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 12, 23, 34}));
}

TEST(ListExt, ContainmentAndEquality) {
    const std::vector<int> a{1, 2, 3}, b{3, 1}, c{3, 2, 1};
    EXPECT_TRUE(ListExt::IsContain(a, b, false));
    // The strict flag also demands equal lengths, though not equal order: a matches c but not the
    // shorter b.
    EXPECT_FALSE(ListExt::IsContain(a, b, true));
    EXPECT_TRUE(ListExt::IsContain(a, c, true));
    EXPECT_FALSE(ListExt::IsContain(b, a, false));
    EXPECT_FALSE(ListExt::IsEqual(a, c));
    EXPECT_TRUE(ListExt::IsEqual(a, std::vector<int>{1, 2, 3}));

    int x = 1;
    EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr, &x, nullptr}), &x);
    EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr}), nullptr);
}

TEST(ListExt, ShuffleKeepsTheElementsAndSwapExchanges) {
    std::vector<int> v(50);
    std::iota(v.begin(), v.end(), 0);
    std::vector<int> shuffled = v;
    ListExt::Shuffle(shuffled);
    EXPECT_NE(shuffled, v);  // 1 in 50! of failing
    // Sorting the shuffled copy must give back 0 to 49, which shows that nothing was lost or
    // duplicated.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, v);

    std::vector<int> one{7};
    ListExt::Shuffle(one);
    EXPECT_EQ(one, (std::vector<int>{7}));
    ListExt::Swap(v, 0, 49);
    EXPECT_EQ(v.front(), 49);
    EXPECT_EQ(v.back(), 0);
}
