// Local notifications: the schedule survives a restart through a file
// replaced atomically, a broken file is set aside, and status follows the
// clock.
#include "PlatformTestUtil.h"

#include "platform/notifications/LocalNotifications.h"

using namespace platform_test;
using platform::NotificationStatus;

// Schedules notifications against a clock that the test moves by hand and reads them back through
// new objects. Each call to make() acts as a restart, because the objects share nothing but the
// data folder and the fixture's clock. The tests also write broken schedule and intent files
// straight into that folder to see how the next object starts. The last test builds its object
// directly, since it needs a constructor argument that make() does not pass.
class LocalNotificationsTest : public PlatformFixture {
protected:
    // The clock captures the fixture and reads now at each call, so changing now affects objects
    // that already exist.
    platform::LocalNotifications make(const Json& section = Json::object()) {
        return platform::LocalNotifications(section, dataDir(), [this] { return now; });
    }
    long long now = 1'000'000;
};

TEST_F(LocalNotificationsTest, TheScheduleIsKeptAcrossRuns) {
    {
        platform::LocalNotifications n = make();
        n.schedule({100, "Come back", "Room A2 waits", now + 3600});
        n.schedule({101, "Offer", "Ends soon", now + 60});
        // Scheduling an id again replaces its entry, which is why two notifications remain below
        // after four schedules and one cancel.
        n.schedule({100, "Come back!", "replaced", now + 7200});
        n.schedule({102, "Gone", "", now + 10});
        n.cancel(102);
    }
    for (const auto& entry : fs::directory_iterator(dataDir()))
        EXPECT_EQ(entry.path().filename(), "notifications.json") << "no temporary file is left";

    platform::LocalNotifications later = make();
    std::vector<platform::Notification> s = later.scheduled();
    ASSERT_EQ(s.size(), 2u);
    // The earlier fire time comes first: 101 at now + 60, then 100 at now + 7200. Sorting by id
    // would give the opposite.
    EXPECT_EQ(s[0].id, 101);
    EXPECT_EQ(s[1].id, 100);
    EXPECT_EQ(s[1].text, "replaced");
    EXPECT_EQ(s[1].fireTimeUtc, now + 7200);
    EXPECT_EQ(later.status(102), NotificationStatus::Unknown);

    later.cancelAll();
    // A new object finds nothing either, so cancelAll also emptied the file.
    EXPECT_TRUE(make().scheduled().empty());
}

TEST_F(LocalNotificationsTest, StatusFollowsTheClock) {
    platform::LocalNotifications n = make();
    n.schedule({105, "t", "x", now + 60});
    EXPECT_EQ(n.status(105), NotificationStatus::Scheduled);
    // This lands exactly on the fire time, 1,000,060, and that instant already counts as
    // delivered.
    now += 60;
    EXPECT_EQ(n.status(105), NotificationStatus::Delivered);
    EXPECT_EQ(n.status(999), NotificationStatus::Unknown);
}

TEST_F(LocalNotificationsTest, ABrokenScheduleFileIsSetAsideAndTheScheduleStartsEmpty) {
    // The three texts fail in different ways: one is not JSON, one holds a number where the list
    // belongs, and one has an array at the top.
    for (const char* text : {"{ not json", R"({"scheduled": 5})", "[]"}) {
        SCOPED_TRACE(text);
        // Without this, the .bad copy from the previous text would still be in the folder.
        fs::remove_all(dataDir());
        ASSERT_TRUE(engine::writeFileAtomic(dataDir() / "notifications.json", text));
        log.clear();
        platform::LocalNotifications n = make();
        EXPECT_TRUE(n.scheduled().empty());
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "not a notification schedule"));
        EXPECT_EQ(engine::readFile(dataDir() / "notifications.json.bad"), text) << "the old file is kept";
        // Setting the old file aside leaves room for a new schedule, which the next object can
        // read.
        n.schedule({100, "t", "x", now});
        EXPECT_EQ(make().scheduled().size(), 1u);
    }
}

TEST_F(LocalNotificationsTest, PermissionAndTheOpeningNotificationComeFromTheProfile) {
    platform::LocalNotifications refused = make(Json::parse(R"({"permission": false})"));
    std::optional<bool> granted;
    refused.requestPermission([&](bool ok) { granted = ok; });
    // Still unset at this point: the answer comes in a later frame, not inside the call.
    EXPECT_FALSE(granted);
    frames();
    EXPECT_EQ(granted, false);
    EXPECT_FALSE(refused.openedFrom());

    platform::LocalNotifications opened = make(Json::parse(R"({"openedFrom": 103})"));
    EXPECT_EQ(opened.openedFrom(), 103);
}

TEST_F(LocalNotificationsTest, TheOpeningIntentFileGivesTheTappedNotificationUntilCleared) {
    {
        platform::LocalNotifications n = make();
        n.schedule({117, "Coins", "Free coins", now + 300});
    }
    std::string error;
    ASSERT_TRUE(platform::LocalNotifications::writeOpeningIntent(dataDir(), 117, &error)) << error;
    // The profile names 103 while the file names 117, so the result shows which one is used. The
    // file was given the id alone; the fire time, now + 300, comes from the schedule saved above.
    platform::LocalNotifications opened = make(Json::parse(R"({"openedFrom": 103})"));
    ASSERT_TRUE(opened.openingIntent());
    EXPECT_EQ(*opened.openingIntent(), (platform::OpeningIntent{117, now + 300})) << "the file wins over the profile";
    opened.clearOpeningIntent();
    EXPECT_FALSE(opened.openingIntent());
    EXPECT_FALSE(fs::exists(dataDir() / platform::LocalNotifications::kIntentFile));
    EXPECT_FALSE(make().openingIntent()) << "cleared for the next start too";

    // An intent for a notification the schedule no longer holds has no fire time.
    ASSERT_TRUE(platform::LocalNotifications::writeOpeningIntent(dataDir(), 101));
    EXPECT_EQ(*make().openingIntent(), (platform::OpeningIntent{101, 0}));

    // A broken intent file is logged, removed and read as none.
    ASSERT_TRUE(engine::writeFileAtomic(dataDir() / platform::LocalNotifications::kIntentFile, "{\"id\": \"x\""));
    log.clear();
    EXPECT_FALSE(make().openingIntent());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "not an opening intent"));
    EXPECT_FALSE(fs::exists(dataDir() / platform::LocalNotifications::kIntentFile));
}

TEST_F(LocalNotificationsTest, WithoutASessionBusDueNotificationsStayInTheSchedule) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because the pointer from getenv may no longer be valid once the variable is removed.
    const std::string address = saved ? saved : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    log.clear();
    platform::LocalNotifications n(Json::object(), dataDir(), [this] { return now; }, true);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "no session bus"));
    n.registerChannel({"sallowmere", "Sallowmere", "Generic notifications", 4, 0});
    EXPECT_EQ(n.channel()->id, "sallowmere");
    n.schedule({100, "t", "x", now - 1});
    // The notification is one second overdue, but with no bus to show it on it stays in the
    // schedule. Its status still follows the clock and reads Delivered.
    n.showDue();
    EXPECT_EQ(n.status(100), NotificationStatus::Delivered);
    EXPECT_EQ(n.scheduled().size(), 1u);
    // The environment belongs to the whole process, so later tests need the variable back. If it
    // was not set before, it stays unset.
    if (saved) setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
}
