// The worker pool runs everything submitted, from any thread, and its
// destructor finishes queued work before joining.

#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using engine::WorkerPool;

// Two hundred small jobs on three threads, checked by a count and by the ids of the threads that
// ran them.
TEST(WorkerPoolTest, RunsEverySubmissionOnItsThreads) {
    std::atomic<int> ran{0};
    std::mutex mutex;
    std::set<std::thread::id> threads;
    WorkerPool pool(3);
    for (int i = 0; i < 200; ++i) {
        pool.submit([&] {
            ++ran;
            // The set is shared by the pool's threads, so inserts need the mutex; the counter is
            // atomic and does not.
            std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
    }
    pool.waitIdle();
    EXPECT_EQ(ran.load(), 200);
    std::lock_guard lock(mutex);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    // An upper bound only: a quick thread may take several jobs before another wakes.
    EXPECT_LE(threads.size(), 3u);
}

TEST(WorkerPoolTest, SubmissionsFromManyThreadsAndFromWorkAllRun) {
    std::atomic<int> ran{0};
    WorkerPool pool(2);
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t) {
        producers.emplace_back([&] {
            for (int i = 0; i < 50; ++i) pool.submit([&] {
                    ++ran;
                    pool.submit([&] { ++ran; }); // work may queue more work
                });
        });
    }
    for (auto& p : producers) p.join();
    // The producers are joined first, so from here on only running work can still submit.
    pool.waitIdle();
    // 4 producers * 50 jobs = 200, and each job queues one more: 400.
    EXPECT_EQ(ran.load(), 400);
}

TEST(WorkerPoolTest, DestructionFinishesQueuedWork) {
    std::atomic<int> ran{0};
    {
        WorkerPool pool(0); // clamped to one thread
        for (int i = 0; i < 50; ++i) pool.submit([&] { ++ran; });
    }
    EXPECT_EQ(ran.load(), 50);
}
