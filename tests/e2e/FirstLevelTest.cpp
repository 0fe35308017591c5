// A fresh install started as a player would: the level list is built, the
// first room becomes the active level and loads to the end of its set-up.
#include "ProcessRunner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

std::string setting(const std::string& data, const std::string& key) {
    ProcessResult r = runProcess(kTool, {"settings", "get", key, "--data", data});
    return r.exitCode == 0 ? r.output : "<missing: " + r.output + ">";
}

} // namespace

TEST(FirstLevelTest, FreshInstallStoresTheDefaultOrderAndLoadsRoomA1Once) {
    TempDir data;
    ProcessResult run =
        runProcess(kGame, {"--headless", "--verbose", "--frames", "120", "--data", data.path(), "--content", kContent});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(occurrences(run.output, "INVOKE_REACTION_TAG | Level Loaded comp = Normal"), 1u) << run.output;
    EXPECT_EQ(occurrences(run.output, "level loaded: Room A1"), 1u) << run.output;
    for (const char* tag : {"E [LevelOrder]", "E [LevelAssets]", "E [LevelManager]", "E [SingleLevel]", "E [SoundManager]"})
        EXPECT_EQ(run.output.find(tag), std::string::npos) << run.output;

    EXPECT_EQ(setting(data.path(), "LevelOrderVersion"), "default\n");
    EXPECT_EQ(setting(data.path(), "LevelStateRoomARoom A1"), "Active\n");
    EXPECT_NE(setting(data.path(), "LevelStateRoomARoom A2").rfind("<missing", 0), std::string::npos);

    // The next start finds Room A1 stored Active and plays it again.
    ProcessResult again =
        runProcess(kGame, {"--headless", "--verbose", "--frames", "120", "--data", data.path(), "--content", kContent});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(occurrences(again.output, "level loaded: Room A1"), 1u) << again.output;
    EXPECT_EQ(setting(data.path(), "LevelStateRoomARoom A1"), "Active\n");
}
