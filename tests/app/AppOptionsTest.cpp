// The game's command line: numbers are range-checked before use, and a bad
// one is a usage error naming the option.
#include "app/common/AppOptions.h"

#include <gtest/gtest.h>

TEST(AppOptions, NumbersInRangeAreTaken) {
    std::string error;
    auto o = app::AppOptions::parse({"--fps", "30", "--frames", "600"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->fps, 30);
    EXPECT_EQ(o->frames, 600);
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
    const Case cases[] = {
        {"--fps", "nan"},    {"--fps", "inf"},     {"--fps", "-inf"},   {"--fps", "-1"},
        {"--fps", "1e-300"}, {"--fps", "1e400"},   {"--fps", "10001"},  {"--fps", "fast"},
        {"--fps", ""},       {"--fps", "30fps"},   {"--frames", "-1"},  {"--frames", "1e3"},
        {"--frames", "nan"}, {"--frames", "99999999999999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        std::string error;
        EXPECT_FALSE(app::AppOptions::parse({c.option, c.value}, &error));
        EXPECT_EQ(error.rfind(c.option, 0), 0u) << error;
        EXPECT_NE(error.find(std::string("got '") + c.value + "'"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(app::AppOptions::parse({"--fps"}, &error));
    EXPECT_EQ(error.rfind("--fps needs a rate", 0), 0u) << error;
}

TEST(AppOptions, CheatsAreOffUnlessAsked) {
    std::string error;
    auto plain = app::AppOptions::parse({"--headless"}, &error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->cheats);
    auto asked = app::AppOptions::parse({"--cheats"}, &error);
    ASSERT_TRUE(asked) << error;
    EXPECT_TRUE(asked->cheats);
}
