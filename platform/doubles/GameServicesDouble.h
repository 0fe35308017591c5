#pragma once
// Game services for tests: sign-in and saves are scripted; scores,
// achievement unlocks and steps are recorded. Saved games are kept in memory;
// the picker answers `pickerStatus` with the game named `pickerChoice`
// (empty: "create new"), and every picker, open and commit is recorded.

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
    Scripted pickerAnswer, openAnswer, readAnswer, commitAnswer;
    SavedGameStatus pickerStatus = SavedGameStatus::SavedGameSelected;
    std::string pickerChoice;
    std::string name = "Test Player";
    // Record.
    int signInCalls = 0;
    std::vector<std::pair<std::string, long long>> scores; // leaderboard, score
    std::vector<std::string> unlocked;
    std::map<std::string, int> steps;
    std::map<std::string, SavedGame> saves;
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
