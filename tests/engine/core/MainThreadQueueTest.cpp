// The main-thread queue takes work from any thread and runs it in posting
// order on the draining thread; work posted while draining waits a drain.

#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::MainThreadQueue;

// The count returned by drain covers the tasks it ran. Task 2 posts task 4 while the first drain
// is under way, so that drain still reports 3 and leaves one pending.
TEST(MainThreadQueueTest, DrainRunsInPostingOrderAndDefersWorkPostedMeanwhile) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.post([&] { order.push_back(1); });
    queue.post([&] {
        order.push_back(2);
        queue.post([&] { order.push_back(4); });
    });
    queue.post([&] { order.push_back(3); });
    EXPECT_EQ(queue.pending(), 3u);
    EXPECT_EQ(queue.drain(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.pending(), 1u);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(queue.drain(), 0u);
}

TEST(MainThreadQueueTest, PostsFromOtherThreadsRunOnTheDrainingThreadInEachPostersOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kEach = 100;
    std::vector<std::vector<int>> seen(kThreads);
    const std::thread::id main = std::this_thread::get_id();
    // A plain bool is enough, as are the unlocked vectors, as long as the tasks run on the
    // draining thread alone.
    bool allOnMain = true;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            // Captures t and i by value, since both change or end before the task runs. Order is
            // promised per poster, so each thread gets its own list.
            for (int i = 0; i < kEach; ++i) queue.post([&, t, i] {
                    seen[static_cast<size_t>(t)].push_back(i);
                    allOnMain = allOnMain && std::this_thread::get_id() == main;
                });
        });
    }
    // Counts up to 400 tasks, so no task is left holding references to these locals when the test
    // ends.
    size_t ran = 0;
    while (ran < kThreads * kEach) ran += queue.drain(); // drains while the posters run
    for (auto& p : posters) p.join();
    EXPECT_TRUE(allOnMain);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(s[static_cast<size_t>(i)], i);
    }
}
