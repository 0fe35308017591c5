// The tool's `save show` and `save check` sub-commands on the reference
// records and on files that are not records.

#include "app/tool/SaveCommand.h"

#include "support/SettingsTestUtil.h"
#include "ToolRun.h"

#include "engine/core/FieldCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using tool_test::Result;

// Runs the `save` sub-commands on reference records, each a .dat file with a .json twin, and on
// files that must be refused. `show` is compared with the twin, while a table of command lines
// pins the code and a piece of the message for the rest. Results go to stdout and refusals to
// stderr, with stdout left empty.
const fs::path kRecords = fs::path(DESKBOUND_TESTDATA_DIR) / "nrbf";

Result run(std::vector<std::string> args) { return tool_test::runTool(app::runSaveCommand, args); }

// Opened in binary so that no byte is translated on the way. A file that cannot be opened gives an
// empty string, not an error.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SaveCommand, ShowPrintsEachReferenceRecordAsItsJson) {
    for (const char* name : {"empty", "midgame"}) {
        SCOPED_TRACE(name);
        const Result r = run({"show", (kRecords / (std::string(name) + ".dat")).string()});
        ASSERT_EQ(r.code, 0) << r.err;
        // Both sides are parsed, so spacing and line breaks do not count, only the values.
        EXPECT_EQ(engine::Json::parse(r.out), engine::Json::parse(bytesOf(kRecords / (std::string(name) + ".json"))));
    }
}

TEST(SaveCommand, CheckAnswersWhetherAFileReadsAsARecord) {
    settings_test::TempDir dir;
    const fs::path cut = fs::path(dir.path()) / "cut.dat";
    // The temporary stream closes at the end of this statement, so the 300 bytes are on disk
    // before the command reads them.
    std::ofstream(cut, std::ios::binary) << bytesOf(kRecords / "midgame.dat").substr(0, 300);
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says; // in stdout for 0, in stderr otherwise
    };
    // The same cut file is described differently by `check` and by `show`.
    const std::vector<Case> cases = {
        {{"check", (kRecords / "midgame.dat").string()}, 0, "a progress record"},
        {{"check", cut.string()}, 1, "ends inside a record"},
        {{"show", cut.string()}, 1, "not a progress record"},
        {{"check", (kRecords / "midgame.json").string()}, 1, "not a progress record"},
        {{"check", (fs::path(dir.path()) / "absent.dat").string()}, 1, "absent.dat does not exist"},
        {{"show", dir.path().string()}, 1, "is a folder, not a file"},
        {{"--", "check", cut.string()}, 1, "ends inside a record"},
        {{"check"}, 2, "usage"},
        {{"dump", cut.string()}, 2, "usage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : ""));
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE((c.code == 0 ? r.out : r.err).find(c.says), std::string::npos) << r.out << r.err;
        if (c.code != 0) {
            EXPECT_TRUE(r.out.empty()) << "nothing half-printed";
        }
    }
}

} // namespace
