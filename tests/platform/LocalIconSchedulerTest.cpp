// The local launcher-icon scheduler keeps what it was told in the data
// folder, answers the profile's icon and fails every call when told to.
#include "PlatformTestUtil.h"

#include "platform/device/LocalIconScheduler.h"

using namespace platform_test;

// Follows the scheduler's record from one object to the next through the data folder. The static
// read looks at the file without building a scheduler, which shows that a call has been written
// and is not just held in memory. The second test covers a profile that makes calls fail and a
// record file that cannot be parsed.
class LocalIconSchedulerTest : public PlatformFixture {};

TEST_F(LocalIconSchedulerTest, TheRecordSurvivesARestart) {
    {
        platform::LocalIconScheduler s(Json::object(), dataDir());
        EXPECT_TRUE(s.start({7200, 43200, {36000, 54000}, 1767225600000, true}).ok);
        EXPECT_TRUE(s.forceReset(1767225700000).ok);
        EXPECT_EQ(s.iconString().iconSuffix, "0");
    }
    Json record = platform::LocalIconScheduler::read(dataDir());
    EXPECT_EQ(record["running"], true);
    EXPECT_EQ(record["firstDelaySeconds"], 7200);
    EXPECT_EQ(record["thresholds"], Json::array({36000, 54000}));
    // The time given to forceReset replaces the one given to start, 1767225600000.
    EXPECT_EQ(record["resetAtUtcMs"], 1767225700000);
    {
        platform::LocalIconScheduler s(Json::object(), dataDir());
        EXPECT_TRUE(s.stop().ok);
        // The start was counted by the previous object and the stop by this one, so the counters
        // carry on from the file instead of beginning at zero.
        EXPECT_EQ(s.record()["calls"]["start"], 1);
        EXPECT_EQ(s.record()["calls"]["stop"], 1);
    }
    EXPECT_EQ(platform::LocalIconScheduler::read(dataDir())["running"], false);
}

TEST_F(LocalIconSchedulerTest, ProfileIconFailuresAndABadFile) {
    platform::LocalIconScheduler failing(Json::parse(R"({"icon": "3", "fails": true})"), dataDir());
    EXPECT_FALSE(failing.start({}).ok);
    EXPECT_FALSE(failing.iconString().ok);
    // A failed start must leave no trace that looks like a running schedule.
    EXPECT_FALSE(platform::LocalIconScheduler::read(dataDir()).contains("running"));
    EXPECT_EQ(platform::LocalIconScheduler(Json::parse(R"({"icon": "3"})"), {}).iconString().iconSuffix, "3");

    ASSERT_TRUE(engine::writeFileAtomic(dataDir() / platform::LocalIconScheduler::kFile, "[1,"));
    // Clearing first ties the error below to the constructor reading the broken file.
    log.clear();
    platform::LocalIconScheduler s(Json::object(), dataDir());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "not an icon schedule"));
    // The broken file does not block later calls: stop works and leaves a readable record in its
    // place.
    EXPECT_TRUE(s.stop().ok);
    EXPECT_EQ(platform::LocalIconScheduler::read(dataDir())["running"], false);
}
