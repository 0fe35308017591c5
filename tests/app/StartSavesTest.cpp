// Start-up and the settings file: a start that changes nothing but its own
// session bookkeeping rewrites no other value, and a start that changes a
// value still saves it.
#include "support/TempDir.h"

#include "app/common/GameApp.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace fs = std::filesystem;

namespace {

// What every start counts for itself: the session number (the game's and
// the offers' own) and its times.
const std::set<std::string> kSessionKeys = {"SessionsCount",          "StartSessionTimestamp", "EndSessionTimestamp",
                                            "TimeSpentInApplication", "totalTimeInGame",       "user_session_count"};

std::map<std::string, engine::SettingsValue> valuesIn(const fs::path& data) {
    engine::SettingsStore store;
    EXPECT_TRUE(store.open(data));
    std::map<std::string, engine::SettingsValue> values;
    for (const std::string& key : store.keys()) values.emplace(key, *store.entry(key));
    return values;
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

TEST(StartSaves, NothingChangedRewritesOnlyTheSessionAndAChangeIsSaved) {
    test_support::TempDir data;
    const fs::path file = data.path() / engine::SettingsStore::kFileName;
    EXPECT_GT(playOnce(data.path()), 0) << "the first start stores the level states";

    const auto before = valuesIn(data.path());
    playOnce(data.path());
    const auto after = valuesIn(data.path());
    for (const auto& [key, value] : after) {
        if (kSessionKeys.count(key)) continue;
        const auto was = before.find(key);
        EXPECT_TRUE(was != before.end() && was->second == value) << key << " was written again";
    }
    for (const auto& [key, value] : before)
        EXPECT_TRUE(after.count(key)) << key << " was lost";
    EXPECT_EQ(std::get<std::int32_t>(after.at("SessionsCount")), std::get<std::int32_t>(before.at("SessionsCount")) + 1);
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
