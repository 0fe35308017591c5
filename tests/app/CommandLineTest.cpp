// The command-line rules the game and every tool command share: words and
// options in any order, "--" ending the options, help and version answered
// on stdout, errors with the usage on stderr, and the path checks of the
// read-only commands.
#include "app/common/CommandLine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Runs whole argument lists through an app::CommandLine and checks the exit status, both output
// texts and the variables the options write to. The fixture registers the options once, parse()
// runs the line on string streams and packs the result, and the tests then read the fixture's
// fields and the line's words. An empty status means the command should carry on, 0 means help or
// version was answered, and kExitUsage means the arguments were refused. Two tests go past
// parse(): one builds a second line that takes no words, the other calls the path checks on a
// temporary folder.
struct Parsed {
    std::optional<int> done;
    std::string out, err;
};

// A command with words, a text option and a number option.
class CommandLineTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the variables start from their defaults and
    // versionsAsked counts the calls of one test. The options are registered in the constructor
    // body, when the fields they write to are already initialised.
    CommandLineTest()
        : line("tool thing", {"list --data DIR", "set KEY VALUE --data DIR"}, [this] {
              ++versionsAsked;
              return std::string("tool 9.9 (99)");
          }) {
        line.takesWords()
            .about("commands:\n  list   lists")
            .text("--data", "DIR", "the data folder", "a folder", data)
            .value("--count", "N", "how many", "a number from 1 to 9",
                   [this](const std::string& v) {
                       // The length is tested first, so "12" and the empty text are refused before
                       // a digit is looked at. "3" passes and gives '3' - '0' = 3. Returning false
                       // leaves count as it was and leads to the "needs a number from 1 to 9"
                       // error.
                       if (v.size() != 1 || v[0] < '1' || v[0] > '9') return false;
                       count = v[0] - '0';
                       return true;
                   })
            .flag("--all", "all of them", all)
            .notes("Exit 1 when it fails.");
    }

    Parsed parse(const std::vector<std::string>& args) {
        // New streams for each call keep one run's output out of the next. The option variables
        // are not reset here.
        std::ostringstream out, err;
        std::optional<int> done = line.parse(args, out, err);
        return {done, out.str(), err.str()};
    }

    std::string data;
    int count = 0;
    bool all = false;
    int versionsAsked = 0;
    app::CommandLine line;
};

TEST_F(CommandLineTest, WordsAndOptionsInAnyOrder) {
    // "--data=/a=b" is split at its first '=', so the value keeps the second one. "-12" stays a
    // word because this line takes words, and "3" is used up as the value of --count. After "--"
    // even "-h" is a word, so no help is printed.
    Parsed p = parse({"set", "--data=/a=b", "k", "-12", "--count", "3", "--all", "--", "--not-an-option", "-h"});
    EXPECT_FALSE(p.done) << p.err;
    EXPECT_EQ(p.out + p.err, "");
    EXPECT_EQ(line.words(), (std::vector<std::string>{"set", "k", "-12", "--not-an-option", "-h"}));
    EXPECT_EQ(data, "/a=b");
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(all);
    EXPECT_EQ(versionsAsked, 0) << "the version is made only when asked for";
}

TEST_F(CommandLineTest, HelpAndVersionGoToStdout) {
    for (const char* help : {"--help", "-h"}) {
        Parsed p = parse({"list", help});
        // An empty optional never equals 0, so this also fails if the command would have carried
        // on.
        EXPECT_EQ(p.done, 0);
        EXPECT_EQ(p.err, "");
        EXPECT_EQ(p.out, line.usage());
    }
    // The options come in the order they were registered, with help and version added at the end.
    // The descriptions line up two spaces after the longest names, "--data DIR" and "--help, -h",
    // at ten characters each.
    EXPECT_EQ(line.usage(), "usage: tool thing list --data DIR\n"
                            "       tool thing set KEY VALUE --data DIR\n"
                            "commands:\n"
                            "  list   lists\n"
                            "options (a value follows as --name VALUE or --name=VALUE):\n"
                            "  --data DIR  the data folder\n"
                            "  --count N   how many\n"
                            "  --all       all of them\n"
                            "  --help, -h  print this help and exit\n"
                            "  --version   print the version and exit\n"
                            "Exit 1 when it fails.\n");
    Parsed version = parse({"--version"});
    EXPECT_EQ(version.done, 0);
    EXPECT_EQ(version.out, "tool 9.9 (99)\n");
    // Exactly one call, although usage() and help ran before it: neither of them asks for the
    // version.
    EXPECT_EQ(versionsAsked, 1);
}

TEST_F(CommandLineTest, ErrorsAreOneLineAndTheUsageOnStderr) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // "--data" at the end has no value at all, while "--data=" has an empty one, hence the two
    // wordings. In the last case the bad count comes before --help and wins, so the help is not
    // answered.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"list", "--all=yes"}, "--all takes no value"},
        {{"--version=2"}, "--version takes no value"},
        {{"list", "--data"}, "--data needs a folder"},
        {{"list", "--data="}, "--data needs a folder, got ''"},
        {{"--count", "0"}, "--count needs a number from 1 to 9, got '0'"},
        {{"--count=12", "--help"}, "--count needs a number from 1 to 9, got '12'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        Parsed p = parse(c.args);
        EXPECT_EQ(p.done, app::CommandLine::kExitUsage);
        EXPECT_EQ(p.out, "");
        EXPECT_EQ(p.err, "tool thing: " + std::string(c.error) + "\n" + line.usage());
    }
}

TEST_F(CommandLineTest, WithoutWordsEveryWordIsAnUnknownOption) {
    // No takesWords() call, no usage forms and no version maker: the usage falls back to
    // "[options]" and the version to the name.
    app::CommandLine strict("game", {}, {});
    bool headless = false;
    strict.flag("--headless", "no window", headless);
    // "-12" was accepted as a word by the fixture's line; here it is refused like the others.
    for (const char* word : {"stray", "-x", "-12"}) {
        EXPECT_EQ(strict.read({"--headless", word}), app::CommandLine::Outcome::Error);
        EXPECT_EQ(strict.error(), std::string("unknown option ") + word);
    }
    // rfind with position 0 can match only at the start, so this is a "starts with" test.
    EXPECT_EQ(strict.usage().rfind("usage: game [options]\n", 0), 0u) << strict.usage();
    EXPECT_EQ(strict.version(), "game") << "no version maker: the program's name";
}

TEST_F(CommandLineTest, PathChecksSayWhichAndMakeNothing) {
    test_support::TempDir dir;
    const std::filesystem::path file = dir / "file.txt", missing = dir / "missing";
    // The temporary stream is destroyed at the end of the statement, so the text is on disk before
    // the checks run.
    std::ofstream(file) << "text";
    struct Case {
        bool folderWanted;
        std::filesystem::path path;
        const char* problem; // nullptr: accepted
    };
    // The last case asks for a path below a regular file, which must be reported as missing like
    // any other absent path.
    const Case cases[] = {
        {true, dir.path(), nullptr},          {true, missing, "does not exist"},
        {true, file, "is a file, not a folder"}, {false, file, nullptr},
        {false, missing, "does not exist"},   {false, dir.path(), "is a folder, not a file"},
        {true, file / "below", "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::ostringstream err;
        const bool ok = c.folderWanted ? line.requireFolder("data folder", c.path, err)
                                       : line.requireFile("save file", c.path, err);
        EXPECT_EQ(ok, c.problem == nullptr);
        // Just the start of the message is compared, so more text may follow the problem.
        if (c.problem)
            EXPECT_EQ(err.str().rfind("tool thing: " + std::string(c.folderWanted ? "data folder " : "save file ") +
                                          c.path.string() + " " + c.problem,
                                      0),
                      0u)
                << err.str();
        else
            EXPECT_EQ(err.str(), "");
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
