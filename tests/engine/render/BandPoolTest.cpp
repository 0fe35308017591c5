#include "engine/render/BandPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using engine::BandPool;

TEST(BandPool, RunsEveryPartOnceAndReturnsWhenAllAreDone) {
    for (unsigned extra : {0u, 1u, 3u}) {
        BandPool pool(extra);
        EXPECT_EQ(pool.threads(), extra + 1);
        for (int parts : {0, 1, 2, 7, 40}) {
            for (int job = 0; job < 20; ++job) {
                std::vector<int> runs(static_cast<size_t>(parts), 0); // each part writes only its own slot
                pool.run(parts, [&](int part) { ++runs[static_cast<size_t>(part)]; });
                EXPECT_EQ(runs, std::vector<int>(static_cast<size_t>(parts), 1)) << extra << " threads, " << parts << " parts";
            }
        }
    }
}
