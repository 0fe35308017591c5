#pragma once
// Game services for tests: sign-in, reports, the update check and saves are
// scripted; scores, achievement unlocks and steps the service accepted are
// recorded (a refused report records nothing), and so are the screens
// opened. Saved games are kept in memory. A signed-in player stays signed in
// until a failed sign-in or setSignedIn(false), so a restart in a test finds
// the account as a phone would. The saved-game picker answers
// `pickerStatus` with the game named `pickerChoice` (empty: "create new"),
// and every picker, open and commit is recorded.

#include "platform/doubles/Scripted.h"
#include "platform/gameservices/GameServices.h"

#include <map>
#include <utility>

namespace platform {

class GameServicesDouble : public GameServices {
public:
    // Script.
    Scripted signInAnswer;
    Scripted saveAnswer;
    Scripted loadAnswer;
    Scripted reportAnswer; // scores, unlocks and steps
    AppUpdateInfo updateAnswer{true, "", false};
    Scripted pickerAnswer, openAnswer, readAnswer, commitAnswer;
    SavedGameStatus pickerStatus = SavedGameStatus::SavedGameSelected;
    std::string pickerChoice;
    std::string name = "Test Player";
    std::string avatarUrl = "https://players.example/test.png";
    // Record.
    int signInCalls = 0;
    std::vector<std::pair<std::string, long long>> scores; // leaderboard, score
    std::vector<std::string> unlocked;
    std::map<std::string, int> steps;
    std::map<std::string, SavedGame> saves;
    int reportCalls = 0; // every report, accepted or not
    std::vector<std::string> screens; // "leaderboard:<id>" or "achievements"
    int updateChecks = 0;

    // The account as the service sees it, changed outside a sign-in call.
    void setSignedIn(bool on) { signedIn_ = on; }
    struct Opened {
        std::string name;
        SavedGameSource source;
        SavedGameConflict conflict;
    };
    struct Committed {
        std::string name;
        SavedGameUpdate update;
        std::string data;
    };
    std::vector<SavedGamePicker> pickers;
    std::vector<Opened> opened;
    std::vector<Committed> commits;
    std::map<std::string, double> playedSeconds; // by saved game

    long long lastScore() const { return scores.empty() ? 0 : scores.back().second; }
    bool isUnlocked(const std::string& id) const;
    int stepsOf(const std::string& id) const;

    void signIn(std::function<void(bool)> done) override;
    bool signedIn() const override { return signedIn_; }
    std::string playerName() const override { return signedIn_ ? name : std::string(); }
    void submitScore(const std::string& leaderboardId, long long score) override;
    void unlockAchievement(const std::string& achievementId) override;
    void incrementAchievement(const std::string& achievementId, int count) override;
    void saveGame(const SavedGame& game, std::function<void(bool)> done) override;
    void loadGame(const std::string& gameName, std::function<void(std::optional<SavedGame>)> done) override;
    std::vector<std::string> savedGameNames() const override;
    std::string playerAvatarUrl() const override { return signedIn_ ? avatarUrl : std::string(); }
    void reportScore(const std::string& leaderboardId, long long score, std::function<void(bool)> done) override;
    void reportAchievementUnlock(const std::string& achievementId, std::function<void(bool)> done) override;
    void reportAchievementSteps(const std::string& achievementId, int count, std::function<void(bool)> done) override;
    void showLeaderboard(const std::string& leaderboardId) override { screens.push_back("leaderboard:" + leaderboardId); }
    void showAchievements() override { screens.push_back("achievements"); }
    void checkAppUpdate(std::function<void(AppUpdateInfo)> done) override;
    void showSavedGamePicker(const SavedGamePicker& picker, SavedGameAnswer done) override;
    void openSavedGame(const std::string& name, SavedGameSource source, SavedGameConflict conflict,
                       SavedGameAnswer done) override;
    void readSavedGame(const SavedGameMetadata& game, SavedGameBytes done) override;
    void commitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate& update, const std::string& data,
                         SavedGameAnswer done) override;

private:
    SavedGameMetadata metadataOf(const std::string& gameName) const;
    bool signedIn_ = false;
};

} // namespace platform
