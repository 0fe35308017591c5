// Local game services: saved games as files in the data folder that a later
// run reads back, names that cannot leave the folder, and sign-in rules.
#include "PlatformTestUtil.h"

#include "platform/gameservices/LocalGameServices.h"

#include <optional>

using namespace platform_test;

// Checks saved games, sign-in and scores by making a request, running frames and then looking at
// what the callbacks brought. The save and load helpers turn those callbacks into plain return
// values, and the cases that expect a save to work call signIn first. A restart is played by
// letting one service object go out of scope and building another over the same data folder, so
// whatever the second one knows came from the files.
class LocalGameServicesTest : public PlatformFixture {
protected:
    void signIn(platform::LocalGameServices& s) {
        s.signIn({});
        frames();
    }
    // The callback writes to a local by reference, so the answer has to come during this one
    // frames() call. A missing answer and a refusal both return false.
    bool save(platform::LocalGameServices& s, const platform::SavedGame& game) {
        std::optional<bool> ok;
        s.saveGame(game, [&](bool r) { ok = r; });
        EXPECT_FALSE(ok) << "answered inside the call";
        frames();
        return ok.value_or(false);
    }
    // An empty optional is a valid answer here, meaning there is no such game, so a separate flag
    // tells it apart from a callback that never ran.
    std::optional<platform::SavedGame> load(platform::LocalGameServices& s, const std::string& name) {
        std::optional<platform::SavedGame> out;
        bool answered = false;
        s.loadGame(name, [&](std::optional<platform::SavedGame> g) {
            answered = true;
            out = std::move(g);
        });
        frames();
        EXPECT_TRUE(answered);
        return out;
    }
};

TEST_F(LocalGameServicesTest, SavedGamesAreFilesThatALaterRunReadsBack) {
    // The length is given because the text starts with a zero byte: built from the literal alone,
    // the string would be empty. The ten bytes are three escapes, a space and the six letters of
    // "binary".
    std::string payload("\x00\x01\xff binary", 10);
    {
        platform::LocalGameServices services(Json::object(), dataDir());
        signIn(services);
        ASSERT_TRUE(save(services, {"autosave", "Room A3, 120 coins", payload}));
        ASSERT_TRUE(save(services, {"slot 1", "first", "one"}));
        ASSERT_TRUE(save(services, {"slot 1", "second", "two"})); // replaces
    }
    EXPECT_TRUE(fs::exists(dataDir() / "savedgames" / "autosave.sav"));
    platform::LocalGameServices later(Json::object(), dataDir());
    signIn(later);
    EXPECT_EQ(later.savedGameNames(), (std::vector<std::string>{"autosave", "slot 1"}));
    auto game = load(later, "autosave");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->data, payload);
    EXPECT_EQ(game->description, "Room A3, 120 coins");
    EXPECT_EQ(load(later, "slot 1")->data, "two");
    EXPECT_FALSE(load(later, "never saved"));
    // Three saves ran, one of them over an existing game, and none may leave a temporary file
    // beside the results.
    for (const auto& entry : fs::directory_iterator(dataDir() / "savedgames"))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(LocalGameServicesTest, ANameCannotWriteOutsideTheFolder) {
    platform::LocalGameServices services(Json::object(), dataDir());
    signIn(services);
    ASSERT_TRUE(save(services, {"../../escape", "", "x"}));
    // Joined unchanged, savedgames/../../escape.sav climbs from savedgames to the data folder and
    // then to its parent, which is where this looks.
    EXPECT_FALSE(fs::exists(dataDir().parent_path() / "escape.sav"));
    // The odd name is still a working key: the same text finds the game again.
    EXPECT_EQ(load(services, "../../escape")->data, "x");
}

TEST_F(LocalGameServicesTest, ABrokenDescriptionKeepsThePayload) {
    platform::LocalGameServices services(Json::object(), dataDir());
    signIn(services);
    ASSERT_TRUE(save(services, {"autosave", "text", "progress"}));
    // The description lives in a .json file beside the .sav payload, so damage to one must not
    // lose the other.
    ASSERT_TRUE(engine::writeFileAtomic(dataDir() / "savedgames" / "autosave.json", "{ broken"));
    auto game = load(services, "autosave");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->data, "progress");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "saved game autosave: its description: not valid JSON: "));
}

TEST_F(LocalGameServicesTest, WithoutSignInNothingIsSavedOrLoaded) {
    platform::LocalGameServices refused(Json::parse(R"({"signIn": false, "playerName": "Ana"})"), dataDir());
    signIn(refused);
    EXPECT_FALSE(refused.signedIn());
    // The profile does name a player, but the name stays empty until sign-in succeeds.
    EXPECT_EQ(refused.playerName(), "");
    EXPECT_FALSE(save(refused, {"autosave", "", "x"}));
    EXPECT_FALSE(fs::exists(dataDir() / "savedgames" / "autosave.sav"));

    platform::LocalGameServices services(Json::parse(R"({"playerName": "Ana"})"), dataDir());
    signIn(services);
    EXPECT_EQ(services.playerName(), "Ana");
    services.submitScore("board", 120);
    services.submitScore("board", 80);
    services.incrementAchievement("COMPLETE_X_LEVELS", 1);
    services.incrementAchievement("COMPLETE_X_LEVELS", 2);
    services.unlockAchievement("TUTORIAL_COMPLETED");
    // The later, lower score of 80 does not replace 120, while achievement steps add up: 1 + 2 =
    // 3.
    EXPECT_EQ(services.bestScore("board"), 120);
    EXPECT_EQ(services.achievementSteps("COMPLETE_X_LEVELS"), 3);
    EXPECT_TRUE(services.achievementUnlocked("TUTORIAL_COMPLETED"));
}
