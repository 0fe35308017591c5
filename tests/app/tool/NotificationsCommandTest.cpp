// The tool's `notifications` sub-commands on a data folder written by the
// notification and icon stand-ins: local fire times in a pinned time zone,
// the waiting opening intent, the icon record, a bad file and usage errors.

#include "app/tool/NotificationsCommand.h"

#include "engine/files/FileIO.h"
#include "engine/util/TimeZone.h"
#include "platform/device/LocalIconScheduler.h"
#include "platform/notifications/LocalNotifications.h"
#include "support/SettingsTestUtil.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

using settings_test::TempDir;

namespace {

using tool_test::Result;

// Writes a data folder through the platform classes, or by hand for the broken file, then runs the
// command on it and compares code and output. The fixture gives each test its own folder and a
// fixed time zone, and `run` passes the arguments to the shared tool runner. Code 1 stands for
// data that cannot be read and 2 for a wrong command line.
Result run(std::vector<std::string> args) { return tool_test::runTool(app::runNotificationsCommand, args); }

class NotificationsCommand : public ::testing::Test {
protected:
    // The zone is state outside the fixture, so it is pinned before each test, to two hours ahead
    // of UTC, and handed back after it; otherwise the expected times would depend on the machine.
    void SetUp() override { engine::TimeZone::setFixedOffsetMinutes(120); }
    void TearDown() override { engine::TimeZone::useSystem(); }
    TempDir dir;
};

TEST_F(NotificationsCommand, ListsTheScheduleInLocalTimeAndTheWaitingIntent) {
    const std::filesystem::path data = dir.path();
    {
        platform::LocalNotifications n(platform::Json::object(), data);
        // The tab in the text must come out as a space, since tabs separate the columns of the
        // listing.
        n.schedule({101, "", "Come back\tsoon", 1767225600 + 86400}); // 2026-01-02 00:00 UTC
        n.schedule({1, "Rooms", "A door waits", 1767225600});
    }
    Result r = run({"list", "--data", data.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    // Midnight UTC plus 120 minutes is 02:00. The empty title keeps its column, hence the two tabs
    // in a row.
    EXPECT_EQ(r.out, "1\t2026-01-01 02:00:00\tRooms\tA door waits\n"
                     "101\t2026-01-02 02:00:00\t\tCome back soon\n");

    ASSERT_TRUE(platform::LocalNotifications::writeOpeningIntent(data, 101));
    r = run({"list", "--data", data.string()});
    EXPECT_NE(r.out.find("opened-from\t101\n"), std::string::npos) << r.out;

    const TempDir empty;
    r = run({"list", "--data", empty.path().string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
}

TEST_F(NotificationsCommand, PrintsTheIconRecord) {
    const std::filesystem::path data = dir.path();
    {
        platform::LocalIconScheduler s(platform::Json::object(), data);
        // The 60 comes back as `stepSeconds` and the closing `false` as `enabled`; `running` is
        // true all the same.
        s.start({1, 60, {10}, 5, false});
    }
    const Result r = run({"icons", "--data", data.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("running\ttrue\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("stepSeconds\t60\n"), std::string::npos);
    EXPECT_NE(r.out.find("enabled\tfalse\n"), std::string::npos);
}

TEST_F(NotificationsCommand, ABadFileAndUsageErrors) {
    const std::filesystem::path data = dir.path();
    ASSERT_TRUE(engine::writeFileAtomic(data / "notifications.json", "{broken"));
    Result r = run({"list", "--data", data.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("notifications.json: not valid JSON: "), std::string::npos);
    EXPECT_EQ(engine::readFile(data / "notifications.json"), "{broken") << "nothing is changed";

    const std::vector<std::string> cases[] = {{}, {"list"}, {"show", "--data", "x"}, {"list", "--data"}, {"list", "x", "y"}};
    for (const auto& args : cases) {
        r = run(args);
        EXPECT_EQ(r.code, 2) << testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

TEST_F(NotificationsCommand, TheDataFolderComesEitherWay) {
    ASSERT_TRUE(platform::LocalNotifications::writeOpeningIntent(dir.path(), 5));
    // Both elements spell out their type because a loop over a braced list cannot deduce it from
    // nested braces.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"list", "--data", dir.path().string()},
                                                 std::vector<std::string>{"--data=" + dir.path().string(), "list"}}) {
        const Result r = run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, "opened-from\t5\n");
    }
}

} // namespace
