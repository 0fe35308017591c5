// The log file: every line with its time and level whatever the console
// shows, and a size bound kept by moving the full file to "<file>.1".
#include "engine/log/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The line ends are dropped, so size checks have to add one byte a line. A file that cannot be
// opened gives an empty list.
std::vector<std::string> linesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Puts the file and the console level back as they were.
class LogFile : public ::testing::Test {
protected:
    // The level is shared by the whole process, so a test that changed it would otherwise affect
    // the ones after it.
    void SetUp() override { level_ = engine::Log::stderrLevel(); }
    // Runs before the members are destroyed, so setFile() is called while the temporary folder
    // still exists.
    void TearDown() override {
        engine::Log::setFile("");
        engine::Log::setStderrLevel(level_);
    }
    test_support::TempDir dir;

private:
    engine::LogLevel level_ = engine::LogLevel::Warning;
};

TEST_F(LogFile, EveryLineGoesToTheFileWithItsTimeAndLevel) {
    const fs::path file = dir / "logs" / "game.log"; // the folder is made
    std::string error;
    ASSERT_TRUE(engine::Log::setFile(file.string(), engine::Log::kDefaultFileLimit, &error)) << error;
    engine::Log::setStderrLevel(engine::LogLevel::Error); // the console shows less; the file everything
    engine::LogCapture capture;
    engine::Log::info("Tag", "an information line");
    engine::Log::warning("Tag", "a warning");
    engine::Log::error("", "an error of its own tag");
    engine::Log::setFile("");
    EXPECT_EQ(capture.entries().size(), 3u) << "captures still see every line";

    const std::vector<std::string> lines = linesOf(file);
    ASSERT_EQ(lines.size(), 3u);
    // The stamp takes 25 characters, the space at its end included.
    const std::regex stamp(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z )");
    const char* expected[] = {"I [Tag] an information line", "W [Tag] a warning", "E an error of its own tag"};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        std::smatch m;
        // match_continuous ties the stamp to the start of the line, so the rest can be compared
        // exactly from where the match ends.
        ASSERT_TRUE(std::regex_search(lines[i], m, stamp, std::regex_constants::match_continuous));
        EXPECT_EQ(lines[i].substr(static_cast<size_t>(m.length())), expected[i]);
    }

    // Opened again, it is appended to.
    ASSERT_TRUE(engine::Log::setFile(file.string()));
    engine::Log::warning("Tag", "after reopening");
    engine::Log::setFile("");
    // Three lines from before and the new one. Opening the file must not empty it.
    EXPECT_EQ(linesOf(file).size(), 4u);
}

TEST_F(LogFile, StaysWithinItsLimitKeepingOneOlderFile) {
    constexpr std::uintmax_t kLimit = 1000;
    const fs::path file = dir / "game.log";
    ASSERT_TRUE(engine::Log::setFile(file.string(), kLimit));
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    std::uintmax_t largestSeen = 0;
    for (int i = 0; i < 400; ++i) {
        // The padding varies from 0 to 36 characters, so the limit is met at different points
        // within a line. Even the shortest line takes 43 bytes, so 400 of them fill 1000 bytes
        // many times over.
        engine::Log::info("Bound", "line " + std::to_string(i) + " " + std::string(static_cast<size_t>(i % 37), 'x'));
        // Measured after every line, because a check at the end would miss a file that was too
        // large for a while.
        largestSeen = std::max(largestSeen, fs::file_size(file));
    }
    engine::Log::setFile("");
    EXPECT_LE(largestSeen, kLimit);
    ASSERT_TRUE(fs::exists(file.string() + ".1"));
    EXPECT_LE(fs::file_size(file.string() + ".1"), kLimit);
    EXPECT_FALSE(fs::exists(file.string() + ".2"));
    // The log and its one older file, with nothing else left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);

    // The two files hold the newest lines, in order and without a gap.
    std::vector<std::string> lines = linesOf(file.string() + ".1");
    for (const std::string& line : linesOf(file)) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    // The newest line is number 399. If 30 lines are left, they must be 370 to 399.
    const int first = 400 - static_cast<int>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string number = "[Bound] line " + std::to_string(first + static_cast<int>(i)) + " ";
        EXPECT_NE(lines[i].find(number), std::string::npos) << lines[i];
    }
    EXPECT_GT(lines.size(), 20u) << "rotation kept the older file's lines";
}

TEST_F(LogFile, AFullFileIsRotatedAtOnceAndALongLineIsCutBetweenCharacters) {
    // Two limits, so that the cut falls inside a two-byte character in one of them.
    for (const std::uintmax_t limit : {200u, 201u}) {
        SCOPED_TRACE(limit);
        const fs::path file = dir / ("game-" + std::to_string(limit) + ".log");
        // With its line end the file has limit - 9 bytes, 191 for a limit of 200. The 9 bytes left
        // cannot even hold a time stamp, so the next line needs a new file.
        std::ofstream(file) << std::string(limit - 10, 'o') << '\n';
        ASSERT_TRUE(engine::Log::setFile(file.string(), limit));
        engine::Log::setStderrLevel(engine::LogLevel::Error);
        std::string accents;
        // Each pair is one character in UTF-8. The 300 of them take 600 bytes, more than either
        // limit.
        for (int i = 0; i < 300; ++i) accents += "\xC3\xA9";
        engine::Log::info("Long", accents);
        engine::Log::setFile("");
        EXPECT_EQ(fs::file_size(file.string() + ".1"), limit - 9) << "the file found full moved aside whole";
        const std::vector<std::string> lines = linesOf(file);
        ASSERT_EQ(lines.size(), 1u);
        // The added byte is the line end that linesOf() dropped.
        EXPECT_LE(lines[0].size() + 1, limit);
        const size_t text = lines[0].find("I [Long] ");
        ASSERT_NE(text, std::string::npos) << lines[0];
        // 9 is the length of "I [Long] ", so only the accents are left.
        const std::string kept = lines[0].substr(text + 9);
        EXPECT_GT(kept.size(), 100u);
        // Stamp, prefix and line end take 35 bytes, which leaves 165 or 166 for the text. A cut by
        // bytes alone would split a character at 165.
        EXPECT_EQ(kept.size() % 2, 0u) << "no character is cut in half";
    }
}

TEST_F(LogFile, AFileThatCannotBeOpenedIsReportedAndLoggingGoesOn) {
    // With a plain file of that name in place, the folder for the log cannot be made.
    std::ofstream(dir / "logs") << "a file where the folder should be";
    std::string error;
    EXPECT_FALSE(engine::Log::setFile((dir / "logs" / "game.log").string(), engine::Log::kDefaultFileLimit, &error));
    EXPECT_NE(error.find((dir / "logs").string()), std::string::npos) << error;
    // The second way to fail: the log's own path is a folder.
    fs::create_directory(dir / "folder.log");
    // Emptied so that the check below cannot pass on the first failure's text.
    error.clear();
    EXPECT_FALSE(engine::Log::setFile((dir / "folder.log").string(), engine::Log::kDefaultFileLimit, &error));
    EXPECT_NE(error.find("folder.log"), std::string::npos) << error;

    engine::LogCapture capture;
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    // After both failures an information line must still reach captures, even though the console
    // is set to errors only.
    engine::Log::info("Tag", "still logged");
    EXPECT_TRUE(capture.contains(engine::LogLevel::Info, "[Tag] still logged"));
}

TEST(LogLevel, NamesOfTheLevels) {
    EXPECT_EQ(engine::Log::levelNamed("info"), engine::LogLevel::Info);
    EXPECT_EQ(engine::Log::levelNamed("warning"), engine::LogLevel::Warning);
    EXPECT_EQ(engine::Log::levelNamed("error"), engine::LogLevel::Error);
    // Names must match exactly: no capitals, no short forms and no extra letters.
    for (const char* bad : {"", "Info", "warn", "debug", "errors"}) EXPECT_FALSE(engine::Log::levelNamed(bad)) << bad;
}

} // namespace
