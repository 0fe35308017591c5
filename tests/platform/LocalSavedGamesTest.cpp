// The local game services' saved games through the picker: the choice the
// device profile makes, open, read and commit kept as files of the data
// folder that a later run reads back, with played time, save time and cover.
#include "PlatformTestUtil.h"

#include "platform/gameservices/LocalGameServices.h"

#include <optional>

using namespace platform_test;
using platform::SavedGameMetadata;
using platform::SavedGameStatus;

namespace {

struct Answer {
    SavedGameStatus status = SavedGameStatus::InternalError;
    SavedGameMetadata game;
    std::string bytes;
};

class LocalSavedGamesTest : public PlatformFixture {
protected:
    platform::LocalGameServices make(const char* profile = "{}", bool signIn = true) {
        platform::LocalGameServices s(Json::parse(profile), dataDir());
        if (signIn) {
            s.signIn({});
            frames();
        }
        return s;
    }
    Answer pick(platform::LocalGameServices& s, bool forSave) {
        Answer a;
        platform::SavedGamePicker picker{forSave ? "Save game progress" : "Select saved game to load", forSave ? 4 : 1, forSave, true};
        s.showSavedGamePicker(picker, [&](SavedGameStatus st, SavedGameMetadata g) { a = {st, g, {}}; });
        frames();
        return a;
    }
    Answer open(platform::LocalGameServices& s, const std::string& name) {
        Answer a;
        s.openSavedGame(name, platform::SavedGameSource::ReadCacheOrNetwork, platform::SavedGameConflict::UseLongestPlaytime,
                        [&](SavedGameStatus st, SavedGameMetadata g) { a = {st, g, {}}; });
        frames();
        return a;
    }
    Answer commit(platform::LocalGameServices& s, const SavedGameMetadata& game, const std::string& description, double played,
                  const std::string& data, const std::string& cover = {}) {
        Answer a;
        s.commitSavedGame(game, {played, description, cover}, data, [&](SavedGameStatus st, SavedGameMetadata g) { a = {st, g, {}}; });
        frames();
        return a;
    }
    Answer read(platform::LocalGameServices& s, const SavedGameMetadata& game) {
        Answer a;
        s.readSavedGame(game, [&](SavedGameStatus st, std::string b) { a = {st, {}, std::move(b)}; });
        frames();
        return a;
    }
};

TEST_F(LocalSavedGamesTest, CommittedGamesAreFilesThatALaterRunOpensAndReads) {
    {
        auto s = make();
        const Answer opened = open(s, "Autosave");
        ASSERT_EQ(opened.status, SavedGameStatus::Success);
        EXPECT_EQ(opened.game.name, "Autosave");
        EXPECT_EQ(read(s, opened.game).bytes, "") << "a new saved game holds nothing";
        const Answer written = commit(s, opened.game, "AutoSave_Device pc at 1/2/2026 Levels Completed 3", 95.5, std::string("\0\x01rec", 5), "\x89PNG");
        ASSERT_EQ(written.status, SavedGameStatus::Success);
        EXPECT_EQ(written.game.description, "AutoSave_Device pc at 1/2/2026 Levels Completed 3");
        EXPECT_GT(written.game.savedAtUnixMs, 0);
    }
    for (const char* file : {"Autosave.sav", "Autosave.json", "Autosave.png"}) EXPECT_TRUE(fs::exists(dataDir() / "savedgames" / file)) << file;
    auto later = make();
    const Answer opened = open(later, "Autosave");
    EXPECT_EQ(opened.game.playedSeconds, 95.5);
    EXPECT_TRUE(opened.game.hasCover);
    EXPECT_EQ(read(later, opened.game).bytes, std::string("\0\x01rec", 5));
    commit(later, opened.game, "again", 100, "rec2");
    EXPECT_FALSE(fs::exists(dataDir() / "savedgames" / "Autosave.png")) << "a commit without a cover drops the old one";
}

TEST_F(LocalSavedGamesTest, ThePickerChoosesAsTheDeviceProfileSays) {
    {
        auto s = make();
        EXPECT_EQ(pick(s, false).status, SavedGameStatus::UserCancelled) << "nothing to load and no create entry";
        const Answer fresh = pick(s, true);
        EXPECT_EQ(fresh.status, SavedGameStatus::SavedGameSelected);
        EXPECT_EQ(fresh.game.name, "") << "create new";
        commit(s, SavedGameMetadata::named("older"), "", 1, "a");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        commit(s, SavedGameMetadata::named("newer"), "", 1, "b");
        EXPECT_EQ(pick(s, false).game.name, "newer");
        EXPECT_EQ(pick(s, true).game.name, "newer");
    }
    auto creating = make(R"({"savedGamePicker": "new"})");
    EXPECT_EQ(pick(creating, true).game.name, "");
    EXPECT_EQ(pick(creating, false).status, SavedGameStatus::UserCancelled);
    auto cancelling = make(R"({"savedGamePicker": "cancel"})");
    EXPECT_EQ(pick(cancelling, true).status, SavedGameStatus::UserCancelled);
}

TEST_F(LocalSavedGamesTest, WithoutSignInEveryStepAnswersNotSignedIn) {
    auto s = make("{}", false);
    EXPECT_EQ(pick(s, true).status, SavedGameStatus::NotSignedIn);
    EXPECT_EQ(open(s, "Autosave").status, SavedGameStatus::NotSignedIn);
    EXPECT_EQ(read(s, SavedGameMetadata::named("Autosave")).status, SavedGameStatus::NotSignedIn);
    EXPECT_EQ(commit(s, SavedGameMetadata::named("Autosave"), "", 0, "x").status, SavedGameStatus::NotSignedIn);
    EXPECT_FALSE(fs::exists(dataDir() / "savedgames"));
    auto signedIn = make();
    EXPECT_EQ(open(signedIn, "").status, SavedGameStatus::InternalError) << "a saved game needs a name";
}

} // namespace
