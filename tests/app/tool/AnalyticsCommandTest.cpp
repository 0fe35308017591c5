// The tool's `analytics tail` sub-command, run in-process on a data folder
// written as the local analytics stand-ins write it.

#include "app/tool/AnalyticsCommand.h"

#include "support/SettingsTestUtil.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using settings_test::TempDir;

namespace {

using tool_test::Result;

// Calls the analytics command in-process with argument lists and checks its exit code, output and
// error text. write() puts small JSON-lines files in a temporary folder, and run() passes the
// arguments to the shared tool runner.
Result run(std::vector<std::string> args) { return tool_test::runTool(app::runAnalyticsCommand, args); }

// The temporary stream closes at the end of the statement, so the command finds the whole text. An
// existing file is replaced.
void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(AnalyticsCommand, PrintsTheLastLinesOfEachBackendInTurn) {
    TempDir dir;
    const std::filesystem::path data = dir.path();
    write(data / "analytics.jsonl", R"({"time":1,"event":"a1","parameters":{}})"
                                    "\n"
                                    R"({"time":2,"userProperty":"ftd","value":"1"})"
                                    "\n"
                                    R"({"time":3,"event":"a3","parameters":{"level_index":"001"}})"
                                    "\n");
    write(data / "audience.jsonl", "not json\n");
    // The limit counts per file: two of the three analytics lines are kept, and the audience line
    // is printed as well.
    const Result r = run({"tail", "--data", data.string(), "--lines", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Four columns parted by tabs: backend, kind, name and the line as it was written. A line that
    // is not JSON has an empty name, hence the two tabs in a row.
    EXPECT_EQ(r.out, "analytics\tproperty\tftd\t{\"time\":2,\"userProperty\":\"ftd\",\"value\":\"1\"}\n"
                     "analytics\tevent\ta3\t{\"time\":3,\"event\":\"a3\",\"parameters\":{\"level_index\":\"001\"}}\n"
                     "audience\tunreadable\t\tnot json\n")
        << "no attribution file: nothing for it";
}

TEST(AnalyticsCommand, UsageErrors) {
    // In turn: no words, no data folder, an unknown word, a count that is not a number, and an
    // option without its value.
    const std::vector<std::string> cases[] = {
        {}, {"tail"}, {"head", "--data", "x"}, {"tail", "--data", "x", "--lines", "ten"}, {"tail", "--data"}};
    for (const auto& args : cases) {
        const Result r = run(args);
        EXPECT_EQ(r.code, 2) << testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

TEST(AnalyticsCommand, ValuesComeEitherWay) {
    TempDir dir;
    write(dir / "analytics.jsonl", "{\"event\":\"a\"}\n{\"event\":\"b\"}\n");
    // Options may stand before the word and take their value after '='. With a limit of 1 just the
    // last line, "b", is left.
    const Result r = run({"--lines=1", "tail", "--data=" + dir.path().string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "analytics\tevent\tb\t{\"event\":\"b\"}\n");
}

} // namespace
