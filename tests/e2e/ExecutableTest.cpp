// The real executables, run as a player or a developer would.
#include "ProcessRunner.h"
#include "engine/render/PngIO.h"
#include "support/ReadOnlyFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <sys/resource.h>

namespace {

// The build supplies both program paths and the source folder as macros, so each test starts the
// built executables as separate processes.
const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

// The game's status when it ran to the end but settings saves failed. The tests below expect 0 for
// a good run, 1 for content or data that cannot be used and 2 for a bad command line.
constexpr int kExitSavesFailed = 3;

// Newlines are dropped and a final one adds no empty line: "a\nb\n" gives two lines, and empty
// text gives none.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A file that cannot be opened reads as empty text rather than throwing, so callers compare or
// count the content they expect.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Looks at the folder's own entries, not at subfolders. Finding such a name means a store was set
// aside as corrupt.
bool anyMovedAside(const std::filesystem::path& dir) {
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().filename().string().rfind("settings.sqlite.corrupt-", 0) == 0) return true;
    }
    return false;
}

} // namespace

TEST(ExecutableTest, HeadlessRunOnFreshDataFolderExitsCleanly) {
    TempDir data;
    // --verbose is needed for the scene check below: the line is logged at info level, which the
    // console leaves out by default.
    ProcessResult r =
        runProcess(kGame, {"--headless", "--verbose", "--frames", "60", "--data", data.path(), "--content", kContent});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("started with scene Start"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(data / "settings.sqlite"));
}

TEST(ExecutableTest, BadArgumentsAndMissingContentFail) {
    TempDir data;
    EXPECT_EQ(runProcess(kGame, {"--frames", "many"}).exitCode, 2);
    // "nan" and "inf" are texts a number parser accepts, and 1e-300 is above zero yet would make
    // one frame last 1e300 seconds, so a test for a positive number alone would not refuse them
    // all.
    for (const char* fps : {"nan", "inf", "-1", "1e-300"}) {
        ProcessResult bad = runProcess(kGame, {"--headless", "--frames", "1", "--fps", fps, "--data", data.path()});
        EXPECT_EQ(bad.exitCode, 2) << fps << ": " << bad.output;
        EXPECT_NE(bad.output.find("--fps"), std::string::npos) << "the message names the option: " << bad.output;
    }
    // The empty data folder doubles as the content folder. The command line is well formed and the
    // folder exists, so the failure is status 1, not 2.
    ProcessResult r = runProcess(kGame, {"--headless", "--frames", "1", "--data", data.path(), "--content", data.path()});
    EXPECT_EQ(r.exitCode, 1) << r.output;
}

TEST(ExecutableTest, ToolEditsTheSettingsTheGameKeeps) {
    TempDir data;
    // This run makes the settings store that the tool then edits. It is an ASSERT because the
    // later steps mean nothing without it.
    ASSERT_EQ(runProcess(kGame, {"--headless", "--frames", "1", "--data", data.path(), "--content", kContent}).exitCode, 0);
    EXPECT_EQ(runProcess(kTool, {"settings", "set", "CurrentLanguage", "English", "--data", data.path()}).exitCode, 0);
    EXPECT_EQ(runProcess(kTool, {"settings", "set", "MusicOn", "1", "--type", "int", "--data", data.path()}).exitCode, 0);
    // The game keeps them across a run.
    ASSERT_EQ(runProcess(kGame, {"--headless", "--frames", "5", "--data", data.path(), "--content", kContent}).exitCode, 0);
    // A new process does the reading, so the value can only have come from the disk, after a game
    // run that could have overwritten it.
    ProcessResult get = runProcess(kTool, {"settings", "get", "CurrentLanguage", "--data", data.path()});
    EXPECT_EQ(get.exitCode, 0);
    EXPECT_EQ(get.output, "English\n");
    ProcessResult list = runProcess(kTool, {"settings", "list", "--data", data.path()});
    EXPECT_NE(list.output.find("MusicOn\tint\t1"), std::string::npos) << list.output;
    EXPECT_EQ(runProcess(kTool, {"settings", "delete", "MusicOn", "--data", data.path()}).exitCode, 0);
    // A key that is gone is told by the status, so a script need not guess from the output.
    EXPECT_EQ(runProcess(kTool, {"settings", "get", "MusicOn", "--data", data.path()}).exitCode, 1);
}

TEST(ExecutableTest, ContentCheckPassesOnTheShippedContentAndFailsOnBadContent) {
    ProcessResult good = runProcess(kTool, {"content", "check", "--content", kContent});
    EXPECT_EQ(good.exitCode, 0) << good.output;

    TempDir bad;
    // fopen makes no folders, so "scenes" has to exist before the scene file is written.
    std::filesystem::create_directories(std::filesystem::path(bad.path()) / "scenes");
    {
        std::FILE* f = std::fopen((bad / "catalogue.json").c_str(), "w");
        // The catalogue is well formed and names a file that exists, so the check gets as far as
        // the scene, whose component type is unknown.
        std::fputs(R"({"entries": [{"address": "Broken", "file": "scenes/Broken.json", "type": "scene"}]})", f);
        std::fclose(f);
        f = std::fopen((bad / "scenes/Broken.json").c_str(), "w");
        std::fputs(R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})", f);
        std::fclose(f);
    }
    ProcessResult r = runProcess(kTool, {"content", "check", "--content", bad.path()});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    // Status 1 alone could come from another failure; the type's name in the output shows that the
    // check found this one.
    EXPECT_NE(r.output.find("NoSuchType"), std::string::npos) << r.output;
}

TEST(ExecutableTest, HeadlessScreenshotShowsTheStartScene) {
    TempDir data;
    std::string shot = (data / "start.png").string();
    // Two seconds: Room A1 has loaded behind the lifted loading panel.
    ProcessResult r = runProcess(kGame, {"--headless", "--frames", "120", "--data", data.path(), "--content", kContent,
                                         "--screenshot", shot});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto image = engine::PngIO::read(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 1920);
    EXPECT_EQ(image->height(), 1080);
    // Room A1's placeholder door (world x -5..-3, y -2.5..1.5) over the background.
    engine::Rgba8 door = image->pixel(520, 700), background = image->pixel(100, 900);
    // The two colours are compared with each other, not with fixed values, so new art does not
    // break the test. One differing channel is enough, and alpha is left out.
    EXPECT_FALSE(door.r == background.r && door.g == background.g && door.b == background.b);
}

TEST(ExecutableTest, ToolKeepsAStoreItCannotOpenUnderADescriptorLimit) {
    TempDir data;
    // Stores the value without a limit first, so the limited run meets a good store that it merely
    // has trouble opening.
    ASSERT_EQ(runProcess(kTool, {"settings", "set", "k", "v", "--data", data.path()}).exitCode, 0);
    ProcessResult limited = runProcess(kTool, {"settings", "get", "k", "--data", data.path()}, [] {
        // Descriptor numbers must stay below 5. With the three standard streams open, that leaves
        // 3 and 4 for the tool's own files. The hard limit is set too, so an ordinary process
        // cannot raise it again.
        const rlimit five{5, 5};
        return setrlimit(RLIMIT_NOFILE, &five) == 0 ? std::string() : std::string("setrlimit failed");
    });
    // It reads the value read-only, or says it could not read the store.
    EXPECT_TRUE(limited.exitCode == 1 || (limited.exitCode == 0 && limited.output.find("v\n") != std::string::npos))
        << limited.exitCode << ": " << limited.output;
    // Reading again without the limit shows that the limited run neither emptied nor replaced the
    // store.
    ProcessResult get = runProcess(kTool, {"settings", "get", "k", "--data", data.path()});
    EXPECT_EQ(get.exitCode, 0) << get.output;
    EXPECT_EQ(get.output, "v\n");
    // Running out of descriptors is not corruption, so the store must not have been renamed.
    EXPECT_FALSE(anyMovedAside(data.path()));
}

struct UndurableFolder {
    const char* name;
    // Called in the test process before the game starts. It either changes the folder at once and
    // returns an empty function, or returns the step to run as the child's set-up.
    ChildSetup (*setup)(const TempDir& top, const std::filesystem::path& data);
};

TEST(ExecutableTest, HeadlessRunWhoseSavesAreNotDurableEndsWithItsOwnStatus) {
    // The first case's returned function holds a reference to top, which the loop body keeps alive
    // until the run is over. In the second, a folder takes the store's name, so no database file
    // can be opened there.
    const UndurableFolder cases[] = {
        {"a read-only data folder",
         [](const TempDir& top, const std::filesystem::path& data) -> ChildSetup {
             return [&top, data] { return test_support::makeFolderReadOnly(data, top.path()); };
         }},
        {"a folder where the store should be",
         [](const TempDir&, const std::filesystem::path& data) -> ChildSetup {
             std::filesystem::create_directory(data / "settings.sqlite");
             return {};
         }},
    };
    for (const UndurableFolder& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir top;
        const std::filesystem::path data = top / "data";
        std::filesystem::create_directories(data);
        ChildSetup setup = c.setup(top, data);
        ProcessResult r = runProcess(kGame, {"--headless", "--frames", "30", "--data", data.string(), "--content", kContent},
                                     setup);
        // Comes before the skip and the checks, so the folder is writable again on every path when
        // top is cleaned up.
        test_support::restoreWritable(data);
        // A child whose set-up failed reports this status, with the reason in its output. Moving
        // on to the next case, instead of skipping the whole test, still runs the case that needs
        // no read-only folder.
        if (r.exitCode == test_support::kChildCannotSetUp) {
            std::printf("skipped %s: cannot make a folder read-only here: %s\n", c.name, r.output.c_str());
            continue;
        }
        // The status differs from 1, so a caller can tell a finished run with lost saves from one
        // that failed to start.
        EXPECT_EQ(r.exitCode, kExitSavesFailed) << r.output;
        EXPECT_NE(r.output.find("settings save(s) failed (last: "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("progress is not durable"), std::string::npos) << r.output;
    }
}

namespace {

// The option lines each --help must show, one each; the usage's first line.
struct HelpCase {
    std::string exe;
    std::vector<std::string> args;
    // Compared with the whole first line of the output, not just its start.
    std::string usage;
    // Leaves out --help and --version, which the test adds to each case.
    std::vector<std::string> options;
};

// A new option must be added here as well as to the program, because the test also counts the
// option lines. The "--headless -h" case shows that help is given even after another option.
std::vector<HelpCase> helpCases() {
    const std::vector<std::string> game = {
        "--headless", "--frames N", "--fps N", "--fixed-step", "--data DIR", "--content DIR", "--screenshot FILE.png",
        "--device-profile FILE", "--test-server[=PORT]", "--test-server-address ADDR", "--cheats",
        "--pack-source DIR|URL", "--all-packs", "--opened-from-notification ID", "--screen WxH", "--verbose",
        "--log-level LEVEL"};
    return {
        {kGame, {"--help"}, "usage: deskbound [options]", game},
        {kGame, {"--headless", "-h"}, "usage: deskbound [options]", game},
        {kTool, {"--help"}, "usage: deskbound-tool settings list|get|set|delete ... --data DIR", {}},
        {kTool, {"settings", "--help"}, "usage: deskbound-tool settings list --data DIR", {"--data DIR", "--type TYPE"}},
        {kTool, {"content", "check", "--help"}, "usage: deskbound-tool content check --content DIR", {"--content DIR"}},
        {kTool, {"analytics", "--help"}, "usage: deskbound-tool analytics tail --data DIR [--lines N]",
         {"--data DIR", "--lines N"}},
        {kTool, {"save", "-h"}, "usage: deskbound-tool save show FILE", {}},
        {kTool, {"notifications", "--help"}, "usage: deskbound-tool notifications list --data DIR", {"--data DIR"}},
    };
}

} // namespace

TEST(ExecutableTest, HelpListsEveryOptionOnALineOfItsOwnOnStdout) {
    // Taken by value because the next lines add the two common options to the list.
    for (HelpCase c : helpCases()) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        c.options.insert(c.options.end(), {"--help, -h", "--version"});
        const ProcessResult r = runProcess(c.exe, c.args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        const std::vector<std::string> lines = linesOf(r.out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.usage);
        size_t optionLines = 0;
        // An option line starts with two spaces and a dash; each comparison adds 0 or 1 to the
        // count.
        for (const std::string& line : lines) optionLines += line.rfind("  -", 0) == 0;
        // Catches an option that is printed but not expected, which the search below would miss.
        // For "settings --help" the count is 2 + 2 = 4.
        EXPECT_EQ(optionLines, c.options.size()) << r.out;
        for (const std::string& option : c.options) {
            // Brackets, bars and dots are escaped so that they match themselves:
            // "--test-server[=PORT]" becomes "--test-server\[=PORT\]". After the option come at
            // least one space and the start of a description.
            const std::regex row("  " + std::regex_replace(option, std::regex(R"([\[\]|.])"), R"(\$&)") + R"( +\S.*)");
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return std::regex_match(l, row); }),
                      1)
                << option << " with a description, once:\n" << r.out;
        }
    }
}

TEST(ExecutableTest, VersionIsTheAppVersionOfTheDeviceProfile) {
    // The expected version is read from the shipped profile, so raising it there needs no change
    // here.
    const nlohmann::json shipped =
        nlohmann::json::parse(readText(std::filesystem::path(kContent) / "config" / "device-profile.json"))["device"];
    // The space in front follows the program's name: version name 4.2.0 and code 42 give " 4.2.0
    // (42)" and a newline.
    const std::string version =
        " " + shipped["appVersionName"].get<std::string>() + " (" + std::to_string(shipped["appVersionCode"].get<int>()) + ")\n";
    const ProcessResult game = runProcess(kGame, {"--version"});
    EXPECT_EQ(game.exitCode, 0);
    EXPECT_EQ(game.out, "deskbound" + version);
    EXPECT_EQ(game.err, "");
    // --version must also work after a command or subcommand, even where the command's own
    // arguments, such as --data, are absent.
    const std::vector<std::string> toolCalls[] = {{"--version"},           {"settings", "--version"},
                                                  {"content", "--version"}, {"analytics", "tail", "--version"},
                                                  {"save", "--version"},    {"notifications", "--version"}};
    for (const std::vector<std::string>& args : toolCalls) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ProcessResult tool = runProcess(kTool, args);
        EXPECT_EQ(tool.exitCode, 0);
        EXPECT_EQ(tool.out, "deskbound-tool" + version);
    }

    TempDir dir;
    // The unnamed stream closes at the end of the statement, so the profile is complete on disk
    // before the game reads it.
    std::ofstream(dir / "profile.json") << R"({"device": {"appVersionName": "4.2.0", "appVersionCode": 42}})";
    // These values are the test's own, so the output shows that the version comes from the given
    // profile and is not built in.
    const ProcessResult other = runProcess(kGame, {"--device-profile=" + (dir / "profile.json").string(), "--version"});
    EXPECT_EQ(other.exitCode, 0);
    EXPECT_EQ(other.out, "deskbound 4.2.0 (42)\n");
}

TEST(ExecutableTest, AValueComesAsTheNextWordOrAfterAnEqualsSign) {
    for (const bool joined : {true, false}) {
        SCOPED_TRACE(joined ? "--frames=10" : "--frames 10");
        // A new folder for each form, so the store made by the first run cannot satisfy the check
        // in the second.
        TempDir data;
        const std::vector<std::string> args =
            joined ? std::vector<std::string>{"--headless", "--frames=10", "--data=" + data.string(), "--content=" + kContent}
                   : std::vector<std::string>{"--headless", "--frames", "10", "--data", data.string(), "--content", kContent};
        const ProcessResult r = runProcess(kGame, args);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_TRUE(std::filesystem::exists(data / "settings.sqlite")) << "the data folder was the one given";
    }
}

TEST(ExecutableTest, BadCommandLinesPrintOneErrorAndTheUsageOnStderr) {
    struct Case {
        std::string exe;
        std::vector<std::string> args;
        // The message without its newline, which the comparison adds.
        std::string error;
        std::vector<std::string> help; // prints the usage that follows the error
    };
    // A value that is absent and one that is wrong give different messages: "--frames" alone ends
    // at ">= 0", while "--frames=many" adds "got 'many'". Errors after a tool command name that
    // command and show its own usage.
    const Case cases[] = {
        {kGame, {"--bogus"}, "deskbound: unknown option --bogus", {"--help"}},
        {kGame, {"--headless", "--frames"}, "deskbound: --frames needs a whole number >= 0", {"--help"}},
        {kGame, {"--frames=many"}, "deskbound: --frames needs a whole number >= 0, got 'many'", {"--help"}},
        {kGame, {"--log-level", "loud"}, "deskbound: --log-level needs info, warning or error, got 'loud'", {"--help"}},
        {kGame, {"--verbose=yes"}, "deskbound: --verbose takes no value", {"--help"}},
        {kTool, {}, "deskbound-tool: no command given", {"--help"}},
        {kTool, {"--bogus"}, "deskbound-tool: unknown option --bogus", {"--help"}},
        {kTool, {"frobnicate"}, "deskbound-tool: unknown command 'frobnicate'", {"--help"}},
        {kTool, {"settings", "list", "--bogus", "--data", "/tmp"}, "deskbound-tool settings: unknown option --bogus",
         {"settings", "--help"}},
        {kTool, {"analytics", "tail", "--lines=x", "--data", "/tmp"},
         "deskbound-tool analytics: --lines needs a whole number, got 'x'", {"analytics", "--help"}},
        {kTool, {"notifications", "list", "--data"}, "deskbound-tool notifications: --data needs a folder",
         {"notifications", "--help"}},
        {kTool, {"save", "show"}, "deskbound-tool save: expected show FILE or check FILE", {"save", "--help"}},
        {kTool, {"content", "check", "--content"}, "deskbound-tool content: --content needs a folder", {"content", "--help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ProcessResult r = runProcess(c.exe, c.args);
        EXPECT_EQ(r.exitCode, 2);
        // Nothing goes to stdout, so a script reading it cannot take the usage text for a result.
        EXPECT_EQ(r.out, "");
        // The expected usage comes from running the help command, so the two texts must agree
        // exactly and a change to the usage needs no edit here.
        EXPECT_EQ(r.err, c.error + "\n" + runProcess(c.exe, c.help).out);
    }
}

TEST(ExecutableTest, ReadingCommandsRefuseAMissingFolderOrAFileAndMakeNothing) {
    TempDir top;
    const std::filesystem::path missing = top / "missing", file = top / "a-file";
    std::ofstream(file) << "some text";
    struct Case {
        std::vector<std::string> args; // the path follows
        std::string prefix;            // of the message
        // Picks the path of the wrong kind: the file for a command that wants a folder, the top
        // folder for one that wants a file.
        bool wantsFolder;
    };
    const Case cases[] = {
        {{"settings", "list", "--data"}, "deskbound-tool settings: data folder ", true},
        {{"settings", "get", "k", "--data"}, "deskbound-tool settings: data folder ", true},
        {{"analytics", "tail", "--data"}, "deskbound-tool analytics: data folder ", true},
        {{"notifications", "list", "--data"}, "deskbound-tool notifications: data folder ", true},
        {{"notifications", "icons", "--data"}, "deskbound-tool notifications: data folder ", true},
        {{"content", "check", "--content"}, "deskbound-tool content: content folder ", true},
        {{"save", "show"}, "deskbound-tool save: save file ", false},
        {{"save", "check"}, "deskbound-tool save: save file ", false},
    };
    for (const Case& c : cases) {
        // Each command runs twice, once with a path that does not exist and once with one of the
        // wrong kind: 8 commands, 16 runs.
        const std::pair<std::filesystem::path, std::string> paths[] = {
            {missing, "does not exist"},
            c.wantsFolder ? std::pair{file, std::string("is a file, not a folder")}
                          : std::pair{top.path(), std::string("is a folder, not a file")}};
        for (const auto& [path, problem] : paths) {
            std::vector<std::string> args = c.args;
            args.push_back(path.string());
            SCOPED_TRACE(testing::PrintToString(args));
            const ProcessResult r = runProcess(kTool, args);
            // Status 1, not 2: the command line is well formed and only the path is unusable. That
            // is also why no usage follows the message.
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, c.prefix + path.string() + " " + problem + "\n");
        }
    }
    // Checked after all the runs, so a folder or store made by any of them would show.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(readText(file), "some text");
    // The one entry is a-file; anything a command left beside it would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(top.path()), std::filesystem::directory_iterator()), 1);
}

TEST(ExecutableTest, TheConsoleShowsWarningsUnlessAskedAndTheLogFileEverything) {
    const std::string started = "I [GameApp] started with scene Start";
    // A line in the file has a UTC time with milliseconds before the text the console shows. The
    // \b accepts more text after "Start" but not a longer word such as "Started".
    const std::regex fileLine(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z I \[GameApp\] started with scene Start\b.*)");
    struct Case {
        std::vector<std::string> options;
        bool infoOnConsole;
    };
    // The last case gives --log-level warning after --verbose, and the info line is hidden again.
    const Case cases[] = {
        {{}, false},
        {{"--verbose"}, true},
        {{"--log-level=info"}, true},
        {{"--verbose", "--log-level", "warning"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.options));
        TempDir data;
        std::vector<std::string> args{"--headless", "--frames", "10", "--data", data.string(), "--content", kContent};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProcessResult r = runProcess(kGame, args);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        // Comparing with the flag checks both ways: the line must be there when asked for and
        // absent when not.
        EXPECT_EQ(r.err.find(started) != std::string::npos, c.infoOnConsole) << r.err;
        EXPECT_EQ(r.out, "") << "log lines stay off stdout";
        const std::vector<std::string> logged = linesOf(readText(data / "logs" / "deskbound.log"));
        // The same count holds for every case, so the console's level has no effect on what the
        // file records.
        EXPECT_EQ(std::count_if(logged.begin(), logged.end(), [&](const std::string& l) { return std::regex_match(l, fileLine); }),
                  1);
    }
}

TEST(ExecutableTest, ALogFileThatCannotBeOpenedIsOneWarning) {
    TempDir data;
    // A plain file with the folder's name keeps the game from making logs/deskbound.log.
    std::ofstream(data / "logs") << "a file where the log folder goes";
    // Both runs use the same data folder, so the blocking file has to survive the first one.
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "--log-level error" : "the default level");
        std::vector<std::string> args{"--headless", "--frames", "5", "--data", data.string(), "--content", kContent};
        if (quiet) args.insert(args.end(), {"--log-level", "error"});
        const ProcessResult r = runProcess(kGame, args);
        // Logging to a file is not essential: the run still succeeds without it.
        EXPECT_EQ(r.exitCode, 0) << r.output;
        const std::vector<std::string> lines = linesOf(r.err);
        // The message is a warning, so it appears once by default and not at all when only errors
        // are shown.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("W [Log] no log file: ", 0) == 0; }),
                  quiet ? 0 : 1)
            << r.err;
    }
    EXPECT_EQ(readText(data / "logs"), "a file where the log folder goes");
}
