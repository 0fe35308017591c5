// The game's command line: numbers are range-checked before use, and a bad
// one is a usage error naming the option.
#include "app/common/AppOptions.h"

#include <gtest/gtest.h>

TEST(AppOptions, NumbersInRangeAreTaken) {
    std::string error;
    auto o = app::AppOptions::parse({"--fps", "30", "--frames", "600"}, &error);
    // Stops the test when parsing failed, since the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->fps, 30);
    EXPECT_EQ(o->frames, 600);
    // The rate's accepted edges: 0 is allowed, as are fractions and 10000 itself; the next test
    // refuses 10001.
    for (const char* rate : {"0", "0.01", "10000", "59.94"}) {
        SCOPED_TRACE(rate);
        EXPECT_TRUE(app::AppOptions::parse({"--fps", rate}, &error)) << error;
    }
}

TEST(AppOptions, BadNumbersAreUsageErrorsNamingTheOption) {
    struct Case {
        const char* option;
        const char* value;
    };
    // The rows cover different ways to be wrong: not finite, negative, too small (1e-300), too
    // large for the type (1e400), just past the limit (10001, 16385), trailing text (30fps), and
    // no text at all. A frame count refuses even 1e3, and a screen size needs both sides joined by
    // a lower-case x.
    const Case cases[] = {
        {"--fps", "nan"},    {"--fps", "inf"},     {"--fps", "-inf"},   {"--fps", "-1"},
        {"--fps", "1e-300"}, {"--fps", "1e400"},   {"--fps", "10001"},  {"--fps", "fast"},
        {"--fps", ""},       {"--fps", "30fps"},   {"--frames", "-1"},  {"--frames", "1e3"},
        {"--frames", "nan"}, {"--frames", "99999999999999999999"},
        {"--screen", "1350"}, {"--screen", "0x1080"}, {"--screen", "1350x"}, {"--screen", "16385x1080"},
        {"--screen", "1350x-1"}, {"--screen", "1350X1080"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        // Declared inside the loop, so a message left by an earlier row cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(app::AppOptions::parse({c.option, c.value}, &error));
        // rfind with position 0 matches only at the start, so the message has to begin with the
        // option's name.
        EXPECT_EQ(error.rfind(c.option, 0), 0u) << error;
        // The value must be quoted as typed. For "-1" and "-inf" this also shows that a word
        // starting with a dash is taken as the option's value, not as another option.
        EXPECT_NE(error.find(std::string("got '") + c.value + "'"), std::string::npos) << error;
    }
    std::string error;
    // With no word after it the option has no value to quote, so the message says what is needed
    // instead.
    EXPECT_FALSE(app::AppOptions::parse({"--fps"}, &error));
    EXPECT_EQ(error.rfind("--fps needs a rate", 0), 0u) << error;
}

TEST(AppOptions, CheatsAndTheFixedStepClockAreOffUnlessAsked) {
    std::string error;
    auto plain = app::AppOptions::parse({"--headless"}, &error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->cheats);
    EXPECT_FALSE(plain->fixedStep);
    auto asked = app::AppOptions::parse({"--cheats", "--fixed-step"}, &error);
    ASSERT_TRUE(asked) << error;
    EXPECT_TRUE(asked->cheats);
    EXPECT_TRUE(asked->fixedStep);
    // Asking for the fixed step must not set a rate as a side effect; fps stays 0.
    EXPECT_EQ(asked->fps, 0) << "the fixed step leaves the frames unpaced";
    // A switch refuses an attached value, even one that looks like "on".
    EXPECT_FALSE(app::AppOptions::parse({"--fixed-step=1"}, &error));
    EXPECT_NE(app::AppOptions::usage().find("--fixed-step"), std::string::npos);
}

// Every option taking a value takes it as the next word and after "=".
TEST(AppOptions, EveryValueComesEitherWay) {
    using app::AppOptions;
    struct Case {
        const char* option;
        const char* value;
        // A captureless lambda converts to this plain function pointer, so each row carries its
        // own check of the field it should have set.
        bool (*took)(const AppOptions&);
    };
    const Case cases[] = {
        {"--frames", "10", [](const AppOptions& o) { return o.frames == 10; }},
        {"--fps", "59.94", [](const AppOptions& o) { return o.fps == 59.94; }},
        {"--data", "/d", [](const AppOptions& o) { return o.dataDir == "/d"; }},
        {"--content", "/c", [](const AppOptions& o) { return o.contentDir == "/c"; }},
        {"--screenshot", "s.png", [](const AppOptions& o) { return o.screenshot == "s.png"; }},
        {"--device-profile", "p.json", [](const AppOptions& o) { return o.deviceProfile == "p.json"; }},
        {"--test-server", "0", [](const AppOptions& o) { return o.testServerPort == 0; }},
        {"--test-server-address", "10.0.0.2", [](const AppOptions& o) { return o.testServerAddress == "10.0.0.2"; }},
        {"--pack-source", "http://host/packs", [](const AppOptions& o) { return o.packSource == "http://host/packs"; }},
        {"--opened-from-notification", "7", [](const AppOptions& o) { return o.openedFromNotification == 7; }},
        {"--screen", "1350x1080", [](const AppOptions& o) { return o.screenWidth == 1350 && o.screenHeight == 1080; }},
        {"--log-level", "error", [](const AppOptions& o) { return o.logLevel == engine::LogLevel::Error; }},
    };
    for (const Case& c : cases) {
        // Builds both spellings from one row: {"--frames", "10"} and {"--frames=10"} must set the
        // same field.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{c.option, c.value}, std::vector<std::string>{std::string(c.option) + "=" + c.value}}) {
            SCOPED_TRACE(testing::PrintToString(args));
            std::string error;
            auto o = AppOptions::parse(args, &error);
            ASSERT_TRUE(o) << error;
            EXPECT_TRUE(c.took(*o));
        }
    }
    // The test server's port may be left out: then the default port, and
    // what follows is read as options.
    std::string error;
    // The next word begins with a dash, so it is not consumed as the port: the headless switch
    // must still take effect. An explicit port 0, in the table above, stays 0 and does not turn
    // into the default.
    auto bare = AppOptions::parse({"--test-server", "--headless"}, &error);
    ASSERT_TRUE(bare) << error;
    EXPECT_EQ(bare->testServerPort, 7654);
    EXPECT_TRUE(bare->headless);
}

TEST(AppOptions, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Messages are compared whole, so rewording one means changing its row. An unknown option is
    // reported without its "=1" part, a missing value differs from an empty one (got ''), and the
    // last row shows that asking for the version does not keep a later bad option from being
    // reported.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--bogus=1"}, "unknown option --bogus"},
        {{"-x"}, "unknown option -x"},
        {{"stray"}, "unknown option stray"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--help=me"}, "--help takes no value"},
        {{"--data"}, "--data needs a folder"},
        {{"--data="}, "--data needs a folder, got ''"},
        {{"--log-level", "debug"}, "--log-level needs info, warning or error, got 'debug'"},
        {{"--test-server=70000"}, "--test-server needs a port from 0 to 65535 (0: any free one), got '70000'"},
        {{"--version", "--frames=many"}, "--frames needs a whole number >= 0, got 'many'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::string error;
        EXPECT_FALSE(app::AppOptions::parse(c.args, &error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppOptions, HelpVersionAndTheConsoleLevel) {
    struct Case {
        std::vector<std::string> args;
        bool help, version;
        engine::LogLevel console;
    };
    using engine::LogLevel;
    // Columns are the arguments, help, version and the console level. With no arguments the level
    // is Warning, and the verbose switch lowers it to Info. Help and version parse as successes
    // that set a flag, and other switches beside them still count.
    const Case cases[] = {
        {{}, false, false, LogLevel::Warning},
        {{"--verbose"}, false, false, LogLevel::Info},
        {{"--log-level", "error"}, false, false, LogLevel::Error},
        {{"--log-level=info"}, false, false, LogLevel::Info},
        {{"--log-level", "warning", "--verbose"}, false, false, LogLevel::Warning}, // the exact level wins
        {{"--headless", "-h"}, true, false, LogLevel::Warning},
        {{"--help"}, true, false, LogLevel::Warning},
        {{"--version", "--verbose"}, false, true, LogLevel::Info},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::string error;
        auto o = app::AppOptions::parse(c.args, &error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->help, c.help);
        EXPECT_EQ(o->version, c.version);
        // Checks the level worked out from the options together, not one field, since an exact
        // level and the verbose switch may both be given.
        EXPECT_EQ(o->consoleLevel(), c.console);
    }
}
