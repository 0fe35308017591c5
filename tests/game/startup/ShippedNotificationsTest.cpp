// The shipped start scene's notification and icon objects: the channel, a
// pause batch with the localised texts, the icon scheduler started and
// stopped, and a reward from an opening notification once the tutorial is over.
#include "support/LevelTestUtil.h"

#include "engine/util/TimeZone.h"
#include "game/startup/IconWorkLifecycle.h"
#include "game/startup/notifications/NotificationsManager.h"

using namespace level_test;

namespace {

class ShippedNotificationsTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        engine::TimeZone::setFixedOffsetMinutes(0);
        clock.setUtcUnixMicros(1767268800000000); // 2026-01-01 12:00 UTC
        ASSERT_NO_FATAL_FAILURE(startShippedFirstRoom());
    }
    void TearDown() override {
        engine::TimeZone::useSystem();
        LevelFixture::TearDown();
    }
};

} // namespace

TEST_F(ShippedNotificationsTest, APauseSchedulesTheBatchAndStartsTheIconScheduler) {
    ASSERT_TRUE(game::NotificationsManager::instance);
    ASSERT_TRUE(game::IconWorkLifecycle::instance);
    ASSERT_EQ(doubles.notifications->channels.size(), 1u);
    EXPECT_EQ(doubles.notifications->channels[0].id, "sallowmere");

    world().broadcastApplicationPause(true);
    const std::vector<platform::Notification>& batch = doubles.notifications->entries;
    ASSERT_EQ(batch.size(), 4u) << "engagement only: not a churning player";
    const long long now = clock.utcUnixMicros() / 1000000;
    EXPECT_EQ(batch[0].id, 110);
    EXPECT_EQ(batch[0].fireTimeUtc, now + 600);
    for (const platform::Notification& n : batch) {
        EXPECT_TRUE(n.title.empty());
        EXPECT_FALSE(n.text.empty()) << n.id << ": a text of the localised list";
    }
    ASSERT_EQ(doubles.icons->starts.size(), 1u);
    EXPECT_EQ(doubles.icons->starts[0].firstDelaySeconds, 7200);

    world().broadcastApplicationPause(false);
    EXPECT_TRUE(doubles.notifications->entries.empty());
    EXPECT_EQ(doubles.icons->calls.back(), "stop");
}
