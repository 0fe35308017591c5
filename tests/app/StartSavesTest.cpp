// Start-up and the settings file: a start that changes nothing writes
// nothing, and a start that changes a value still saves it.
#include "support/TempDir.h"

#include "app/common/GameApp.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

struct FileState {
    std::string bytes;
    fs::file_time_type written;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, fs::last_write_time(file)};
}

// Starts the game on `data`, runs a few frames and quits; returns the saves written.
int playOnce(const fs::path& data) {
    app::AppOptions options;
    options.headless = true;
    options.frames = 10;
    options.dataDir = data;
    options.contentDir = std::string(DESKBOUND_SOURCE_DIR) + "/content";
    engine::FakeClock clock;
    app::GameApp game(options, &clock);
    EXPECT_TRUE(game.start());
    EXPECT_EQ(game.run(), app::GameApp::kExitOk);
    return game.engine().settings().savesWritten();
}

} // namespace

TEST(StartSaves, NothingChangedWritesNothingAndAChangeIsSaved) {
    test_support::TempDir data;
    const fs::path file = data.path() / engine::SettingsStore::kFileName;
    EXPECT_GT(playOnce(data.path()), 0) << "the first start stores the level states";

    const FileState before = stateOf(file);
    EXPECT_EQ(playOnce(data.path()), 0);
    EXPECT_EQ(stateOf(file), before);
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));

    // A value the start sets again, taken away (as the command-line tool would).
    {
        engine::SettingsStore store;
        ASSERT_TRUE(store.open(data.path()));
        ASSERT_TRUE(store.hasKey("introShown"));
        store.deleteKey("introShown");
        ASSERT_TRUE(store.save());
    }
    EXPECT_GT(playOnce(data.path()), 0);
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(data.path()));
    EXPECT_EQ(store.getString("introShown"), "introShown");
}
