// The request queue's order: lowest priority number first, first filed first within one, moves and removals.
#include "app/core/PriorityQueue.h"
#include <gtest/gtest.h>
#include <string>

namespace hv {
namespace {

TEST(PriorityQueueTest, ServesLowestNumberThenFilingOrder) {
    PriorityQueue<std::string, int> q(50);
    EXPECT_TRUE(q.Add("a", 1, 50));
    EXPECT_TRUE(q.Add("b", 2, 25));
    EXPECT_TRUE(q.Add("c", 3, 50));
    EXPECT_TRUE(q.Add("d", 4, 15));
    EXPECT_FALSE(q.Add("a", 9, 1)); // already there: first item and priority stay
    const char* keyOf[] = {"", "a", "b", "c", "d"};
    std::vector<int> served;
    while (auto item = q.GetHighPriorityItem()) {
        served.push_back(*item);
        EXPECT_TRUE(q.Remove(keyOf[*item]));
    }
    EXPECT_EQ(served, (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(q.Count(), 0u);
    EXPECT_FALSE(q.Remove("a"));
}

TEST(PriorityQueueTest, MovesDefaultsKeysAndClear) {
    PriorityQueue<std::string, std::string> q(50);
    q.Add("x", "X", 25);
    q.Add("y", "Y", PriorityQueue<std::string, std::string>::kDefault);
    q.Add("z", "Z", 60);
    EXPECT_EQ(q.Keys(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_TRUE(q.UpdatePriority(15, "z"));
    EXPECT_EQ(q.GetHighPriorityItem(), "Z");
    EXPECT_FALSE(q.UpdatePriority(15, "w"));
    q.Remove("z");
    q.Remove("x");
    EXPECT_EQ(q.GetHighPriorityItem(), "Y"); // filed at the default, behind the emptied lists
    EXPECT_TRUE(q.UpdatePriority(50, "y"));  // its own priority again: still servable
    EXPECT_EQ(q.GetHighPriorityItem(), "Y");
    q.Clear();
    EXPECT_EQ(q.Count(), 0u);
    EXPECT_FALSE(q.GetHighPriorityItem());
    EXPECT_TRUE(q.Keys().empty());
}

} // namespace
} // namespace hv
