/*
 * Checks a pair of queues that pass items to each other: taking from the first puts the item on
 * the second, and taking from the second returns it to the first.
 */
#include "generic/CDoubleQueue.h"

#include <gtest/gtest.h>

using Brisolen::Generic::CDoubleQueue;

TEST(CDoubleQueue, ItemsMoveBetweenTheQueues) {
    CDoubleQueue<int> q({1, 2});
    q.Enqueue(3);
    EXPECT_EQ(q.DequeueFirst(), 1);
    EXPECT_EQ(q.DequeueFirst(), 2);
    // Still 3, since Count covers both queues: 3 waits in the first, 1 and 2 in the second.
    EXPECT_EQ(q.Count(), 3u);
    EXPECT_EQ(q.DequeueSecond(), 1);  // back to the end of the first
    EXPECT_EQ(q.First(), (std::deque<int>{3, 1}));
    EXPECT_EQ(q.Second(), (std::deque<int>{2}));
}

TEST(CDoubleQueue, EmptyQueuesGiveTheDefault) {
    int a = 5;
    CDoubleQueue<int*> q;
    EXPECT_EQ(q.DequeueFirst(), nullptr);
    EXPECT_EQ(q.DequeueSecond(), nullptr);
    q.Enqueue(&a);
    EXPECT_EQ(q.DequeueSecond(), nullptr);
    EXPECT_EQ(q.Count(), 1u);
}
