// Local analytics: one JSON line per event or user property in the data
// folder, typed parameters kept, and a file that cannot be written logged
// once without stopping play.
#include "PlatformTestUtil.h"

#include "platform/analytics/LocalAnalyticsSink.h"

using namespace platform_test;

// Writes through a real sink into a temp folder and parses the file back, so the checks hold for
// the text on disk. The file is read while its sink is still alive, so an entry must not wait for
// the sink's destruction to be written. A second sink on the same folder stands for the next run,
// and a folder in the file's place makes writing fail.
TEST(LocalAnalyticsSink, EachEventAndPropertyIsOneJsonLineInTheDataFolder) {
    test_support::TempDir tmp;
    platform::LocalAnalyticsSink sink(Json::object(), tmp.path());
    EXPECT_EQ(sink.file(), tmp.path() / "analytics.jsonl");
    sink.logEvent("gameplay_levels", {{"levelName", "Room A1"},
                                      {"levelIndex", 3LL},
                                      {"timespent", 42.5},
                                      {"isFistTimeCompleted", true},
                                      {"quote", "say \"hi\"\nthen go"}});
    sink.setUserProperty("level_order_name", "remote_v1");
    sink.logEvent("app_open", {});

    std::vector<std::string> written = lines(sink.file());
    // Three calls give three lines, although one value contains a line break: JSON escapes it as
    // \n.
    ASSERT_EQ(written.size(), 3u);
    Json first = Json::parse(written[0]);
    EXPECT_EQ(first["event"], "gameplay_levels");
    EXPECT_EQ(first["parameters"]["levelName"], "Room A1");
    EXPECT_EQ(first["parameters"]["levelIndex"], 3);
    EXPECT_EQ(first["parameters"]["timespent"], 42.5);
    EXPECT_EQ(first["parameters"]["isFistTimeCompleted"], true);
    EXPECT_EQ(first["parameters"]["quote"], "say \"hi\"\nthen go");
    // 1.6e9 seconds after the Unix epoch falls in September 2020, so a zero or a time counted from
    // program start would fail.
    EXPECT_GT(first["time"].get<double>(), 1.6e9);
    Json second = Json::parse(written[1]);
    EXPECT_EQ(second["userProperty"], "level_order_name");
    EXPECT_EQ(second["value"], "remote_v1");
    EXPECT_TRUE(Json::parse(written[2])["parameters"].empty());

    // A new run appends to what is there.
    platform::LocalAnalyticsSink again(Json::object(), tmp.path());
    again.logEvent("app_open", {});
    EXPECT_EQ(lines(sink.file()).size(), 4u);

    // Only the last part of the configured path is used, so ../elsewhere/a.jsonl becomes a.jsonl.
    platform::LocalAnalyticsSink elsewhere(Json::parse(R"({"file": "../elsewhere/a.jsonl"})"), tmp.path());
    EXPECT_EQ(elsewhere.file(), tmp.path() / "a.jsonl") << "the file stays in the data folder";
}

TEST(LocalAnalyticsSink, AFileThatCannotBeWrittenIsLoggedOnce) {
    test_support::TempDir tmp;
    // Opening a folder for writing fails for every user, whereas a read-only file could still be
    // written by an administrator.
    fs::create_directories(tmp.path() / "analytics.jsonl"); // a folder where the file should be
    engine::LogCapture log;
    platform::LocalAnalyticsSink sink(Json::object(), tmp.path());
    sink.logEvent("a", {});
    sink.logEvent("b", {});
    EXPECT_EQ(log.count("analytics go to the log only"), 1u);
}
