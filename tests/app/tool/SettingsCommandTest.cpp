// The tool's `settings` sub-command, run in-process.

#include "app/tool/SettingsCommand.h"

#include "engine/log/Log.h"
#include "engine/services/SettingsStore.h"
#include "support/ChildProcess.h"
#include "support/ReadOnlyFolder.h"
#include "support/SettingsTestUtil.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <sstream>

using engine::SettingsStore;
using settings_test::TempDir;

namespace {

using tool_test::Result;

// Drives the `settings` command through the shared tool runner and looks at the result from both
// sides: what the tool prints, and what `SettingsStore` reads from or writes to the same folder.
// The first tests cover values and their printed form, the later ones folders and stores that are
// missing, damaged or read-only. Code 0 means done, 1 that the name, folder or store failed the
// command, and 2 that the command line or value was wrong.
Result run(std::vector<std::string> args) { return tool_test::runTool(app::runSettingsCommand, args); }

TEST(SettingsCommand, SetGetListDelete) {
    TempDir dir;
    const std::string data = dir.path().string();
    // The calls in this block vary the place and the spelling of the options on purpose: before or
    // after the sub-command, and with a space or an equals sign.
    EXPECT_EQ(run({"set", "name", "Ada Lovelace", "--data", data}).code, 0);
    EXPECT_EQ(run({"--data", data, "set", "--type", "int", "level", "-12"}).code, 0);
    EXPECT_EQ(run({"set", "volume", "0.1", "--type=float", "--data=" + data}).code, 0);
    EXPECT_EQ(run({"set", "big", "1e30", "--type", "float", "--data", data}).code, 0);
    EXPECT_EQ(run({"set", "tabbed", "a\tb\\c\nd", "--data", data}).code, 0);
    // `--` ends the options, so the value may start with dashes; `--data` therefore has to stand
    // before it.
    EXPECT_EQ(run({"set", "--data", data, "--", "dash", "--not-an-option"}).code, 0);

    Result list = run({"list", "--data", data});
    EXPECT_EQ(list.code, 0);
    // The list is ordered by name, not by when a setting was stored. Tab, backslash and newline
    // are printed as escapes, which keeps each setting on one line with three columns.
    EXPECT_EQ(list.out,
              "big\tfloat\t1e+30\n"
              "dash\tstring\t--not-an-option\n"
              "level\tint\t-12\n"
              "name\tstring\tAda Lovelace\n"
              "tabbed\tstring\ta\\tb\\\\c\\nd\n"
              "volume\tfloat\t0.1\n");

    Result get = run({"get", "volume", "--data", data});
    EXPECT_EQ(get.code, 0);
    EXPECT_EQ(get.out, "0.1\n");
    // `get` prints the value raw, without the escapes of `list`, and adds one newline.
    EXPECT_EQ(run({"get", "tabbed", "--data", data}).out, "a\tb\\c\nd\n");

    // What the tool wrote, the game reads with its types.
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(dir.path()));
        EXPECT_EQ(s.getInt("level"), -12);
        // An exact comparison: the stored value has to be the very float that the literal 0.1f
        // gives.
        EXPECT_EQ(s.getFloat("volume"), 0.1f);
        EXPECT_EQ(s.getString("name"), "Ada Lovelace");
    }

    EXPECT_EQ(run({"delete", "name", "--data", data}).code, 0);
    Result absent = run({"get", "name", "--data", data});
    EXPECT_EQ(absent.code, 1);
    EXPECT_EQ(absent.out, "");
    EXPECT_NE(absent.err.find("name"), std::string::npos);
    // Deleting a name that is no longer there is a failure, not a silent success.
    EXPECT_EQ(run({"delete", "name", "--data", data}).code, 1);
}

TEST(SettingsCommand, FloatsPrintInShortestRoundTripForm) {
    TempDir dir;
    SettingsStore s;
    ASSERT_TRUE(s.open(dir.path()));
    s.setFloat("third", 1.0f / 3.0f);
    s.setFloat("one", 1.0f);
    s.setFloat("neg", -2.5f);
    // The tool opens the folder for itself, so the values have to be saved before it is run.
    ASSERT_TRUE(s.save());
    const std::string data = dir.path().string();
    // Eight digits are enough to read back as the same float as 1/3, so no more are printed; a
    // whole number gets no decimal point.
    EXPECT_EQ(run({"get", "third", "--data", data}).out, "0.33333334\n");
    EXPECT_EQ(run({"get", "one", "--data", data}).out, "1\n");
    EXPECT_EQ(run({"get", "neg", "--data", data}).out, "-2.5\n");
}

TEST(SettingsCommand, RejectsBadValuesAndUsage) {
    TempDir dir;
    const std::string data = dir.path().string();
    // Trailing text, nothing at all, a fraction, a number beyond the 32-bit limit of 2147483647
    // and a leading space: the whole argument has to be the number.
    for (const char* bad : {"12x", "", "1.5", "99999999999", " 3"}) {
        Result r = run({"set", "k", bad, "--type", "int", "--data", data});
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.err.find("not a valid int"), std::string::npos) << bad;
    }
    // 1e99 is over the largest float, about 3.4e38, whereas the 1e30 of the first test fits.
    for (const char* bad : {"abc", "1.5.5", "1e99", ""}) {
        EXPECT_EQ(run({"set", "k", bad, "--type", "float", "--data", data}).code, 2) << bad;
    }
    EXPECT_EQ(run({"list", "--data", data}).out, ""); // nothing was stored

    Result noData = run({"list"});
    EXPECT_EQ(noData.code, 2);
    EXPECT_NE(noData.err.find("usage:"), std::string::npos);
    EXPECT_EQ(run({"frobnicate", "--data", data}).code, 2);
    EXPECT_EQ(run({}).code, 2);
    EXPECT_EQ(run({"get", "--data", data}).code, 2);
    EXPECT_EQ(run({"set", "k", "--data", data}).code, 2);
    EXPECT_EQ(run({"list", "--data"}).code, 2);
    EXPECT_EQ(run({"set", "k", "v", "--type", "bool", "--data", data}).code, 2);
    // `--type` belongs to `set`; `get` refuses it, as the type is already stored with the value.
    EXPECT_EQ(run({"get", "k", "--type", "int", "--data", data}).code, 2);
    EXPECT_EQ(run({"list", "--verbose", "--data", data}).code, 2);
    // Help that was asked for is a success and goes to stdout, unlike the usage text of an error,
    // which goes to stderr.
    Result help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("usage:"), std::string::npos);

    // The command line is right here and the folder is not, so the code is 1 and not 2, and the
    // folder must not be made on the way.
    Result missing = run({"list", "--data", (dir / "no-such-folder").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));
}

TEST(SettingsCommand, ListAndGetFailOnAStoreJustMovedAside) {
    for (const char* command : {"list", "get"}) {
        SCOPED_TRACE(command);
        TempDir dir;
        // Plain text where the database should be, which the store takes for a damaged file and
        // moves aside. Going on with an empty store would make `list` print nothing and look like
        // a success, so the command has to fail.
        settings_test::writeFile(dir / "settings.sqlite", "this is not a database, just some text that is long enough");
        engine::LogCapture log;
        std::vector<std::string> args{command, "--data", dir.path().string()};
        // `get` needs a name; it goes in right after the sub-command, giving get, k, --data and
        // the folder.
        if (std::string(command) == "get") args.insert(args.begin() + 1, "k");
        Result r = run(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("moved aside"), std::string::npos) << r.err;
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "moved it aside"));
    }
}

TEST(SettingsCommand, EveryCommandFailsOnAStoreThatCannotBeOpened) {
    TempDir dir;
    const std::string data = dir.path().string();
    // A folder where the file should be: SQLite cannot open it, and it is no
    // sign of corruption, so it stays.
    std::filesystem::create_directory(dir / "settings.sqlite");
    engine::LogCapture log;
    const std::vector<std::vector<std::string>> commands = {
        {"list", "--data", data}, {"get", "k", "--data", data}, {"set", "k", "v", "--data", data},
        {"delete", "k", "--data", data}};
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0]);
        Result r = run(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(r.err.empty());
    }
    // The folder is still in place and nothing was set aside as corrupt, so four failed commands
    // have changed nothing.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "settings.sqlite"));
    EXPECT_TRUE(settings_test::filesStartingWith(dir.path(), "settings.sqlite.corrupt-").empty());
}

// The commands run in a child for which the data folder is read-only; their
// exit codes and output come back one line each.
TEST(SettingsCommand, AStoreInAReadOnlyFolderIsListedButNotChanged) {
    TempDir top;
    const std::filesystem::path dir = top / "data";
    const std::string data = dir.string();
    std::filesystem::create_directories(dir);
    // Both settings are stored while the folder can still be written, so that there is something
    // to list afterwards.
    ASSERT_EQ(run({"set", "name", "Ada", "--data", data}).code, 0);
    ASSERT_EQ(run({"set", "level", "4", "--type", "int", "--data", data}).code, 0);

    test_support::ChildResult child = test_support::runInChild([&](std::string& out) {
        // An empty answer means that the folder is now read-only; a text is the reason why not,
        // and it travels to the parent as the child's output.
        const std::string why = test_support::makeFolderReadOnly(dir, top.path());
        if (!why.empty()) {
            out = why;
            return test_support::kChildCannotSetUp;
        }
        engine::Log::setStderrLevel(engine::LogLevel::Error);
        const std::vector<std::vector<std::string>> commands = {{"list", "--data", data},
                                                                {"get", "level", "--data", data},
                                                                {"set", "name", "Bob", "--data", data},
                                                                {"delete", "name", "--data", data}};
        for (const auto& args : commands) {
            Result r = run(args);
            out += std::to_string(r.code) + " " + r.out + "|";
        }
        return 0;
    });
    // Comes before the skip and the asserts, since both leave the test and the folder would then
    // stay read-only.
    test_support::restoreWritable(dir);
    if (child.status == test_support::kChildCannotSetUp)
        GTEST_SKIP() << "cannot make a folder read-only here: " << child.output;
    ASSERT_EQ(child.status, 0);
    // Four answers, each ended by a bar: `list` and `get` succeed with their output, `set` and
    // `delete` give 1 and print nothing to stdout.
    EXPECT_EQ(child.output, "0 level\tint\t4\nname\tstring\tAda\n|0 4\n|1 |1 |");
    EXPECT_EQ(run({"get", "name", "--data", data}).out, "Ada\n");
    EXPECT_TRUE(settings_test::filesStartingWith(dir, "settings.sqlite.corrupt-").empty());
}

// Reading commands and writing ones alike: a missing data folder is not
// made, and a file in its place is left as it is.
TEST(SettingsCommand, EveryCommandWantsAnExistingDataFolder) {
    const std::vector<std::string> commands[] = {{"list"}, {"get", "k"}, {"set", "k", "v"}, {"delete", "k"}};
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command[0]);
        tool_test::expectRefusesAMissingFolderOrAFile(app::runSettingsCommand, "data folder",
                                                      [&command](const std::string& path) {
                                                          // A copy, so that each call of the lambda adds
                                                          // `--data` to the bare command and not to an earlier
                                                          // call's arguments.
                                                          std::vector<std::string> args = command;
                                                          args.insert(args.end(), {"--data", path});
                                                          return args;
                                                      });
    }
}

} // namespace
