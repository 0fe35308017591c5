#pragma once
// The game-services account: sign-in, a leaderboard, achievements and saved
// games by name. Results come back on the main thread, never inside the call.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The store's answer about a newer build of the app.
struct AppUpdateInfo {
    bool ok = false;          // the check itself worked
    std::string error;        // the error's name when it did not
    bool updateAvailable = false;
};

struct SavedGame {
    std::string name;
    std::string description;
    std::string data; // the payload's bytes
};

// Saved games through the service's own picker: choose, open, read, commit.
enum class SavedGameStatus { Success, SavedGameSelected, UserCancelled, NotSignedIn, NotFound, InternalError };

inline const char* savedGameStatusName(SavedGameStatus status) {
    switch (status) {
    case SavedGameStatus::Success: return "Success";
    case SavedGameStatus::SavedGameSelected: return "SavedGameSelected";
    case SavedGameStatus::UserCancelled: return "UserCancelled";
    case SavedGameStatus::NotSignedIn: return "NotSignedIn";
    case SavedGameStatus::NotFound: return "NotFound";
    case SavedGameStatus::InternalError: break;
    }
    return "InternalError";
}

enum class SavedGameSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class SavedGameConflict { UseLongestPlaytime, UseMostRecentlySaved };

struct SavedGameMetadata {
    std::string name; // empty: the picker's "create new" entry
    std::string description;
    double playedSeconds = 0;
    long long savedAtUnixMs = 0;
    bool hasCover = false;

    static SavedGameMetadata named(std::string name, std::string description = {}, double playedSeconds = 0) {
        SavedGameMetadata meta;
        meta.name = std::move(name);
        meta.description = std::move(description);
        meta.playedSeconds = playedSeconds;
        return meta;
    }
};

struct SavedGamePicker {
    std::string title;
    int maxShown = 1;
    bool allowCreate = false;
    bool allowDelete = true;
};

struct SavedGameUpdate {
    double playedSeconds = 0;
    std::string description;
    std::string coverPng; // empty: no cover
};

using SavedGameAnswer = std::function<void(SavedGameStatus, SavedGameMetadata)>;
using SavedGameBytes = std::function<void(SavedGameStatus, std::string)>;

class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void signIn(std::function<void(bool)> done) = 0;
    virtual bool signedIn() const = 0;
    virtual std::string playerName() const = 0;

    virtual void submitScore(const std::string& leaderboardId, long long score) = 0;
    virtual void unlockAchievement(const std::string& achievementId) = 0;
    virtual void incrementAchievement(const std::string& achievementId, int steps) = 0;

    virtual void saveGame(const SavedGame& game, std::function<void(bool)> done) = 0;
    // nullopt when there is no such save or it cannot be read.
    virtual void loadGame(const std::string& name, std::function<void(std::optional<SavedGame>)> done) = 0;
    virtual std::vector<std::string> savedGameNames() const = 0;

    // The signed-in player's picture link; empty when signed out.
    virtual std::string playerAvatarUrl() const = 0;
    // Reports that the service answers: true when it confirmed them. A
    // report while signed out is refused.
    virtual void reportScore(const std::string& leaderboardId, long long score, std::function<void(bool)> done) = 0;
    virtual void reportAchievementUnlock(const std::string& achievementId, std::function<void(bool)> done) = 0;
    virtual void reportAchievementSteps(const std::string& achievementId, int steps, std::function<void(bool)> done) = 0;
    // The service's own screens.
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void showAchievements() = 0;
    // The store's in-app update information for this app.
    virtual void checkAppUpdate(std::function<void(AppUpdateInfo)> done) = 0;
    // The picker answers SavedGameSelected with the chosen game (an empty
    // name for "create new"), or another status.
    virtual void showSavedGamePicker(const SavedGamePicker& picker, SavedGameAnswer done) = 0;
    // Opens (creating when absent) the saved game of that name.
    virtual void openSavedGame(const std::string& name, SavedGameSource source, SavedGameConflict conflict,
                               SavedGameAnswer done) = 0;
    virtual void readSavedGame(const SavedGameMetadata& game, SavedGameBytes done) = 0;
    virtual void commitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate& update, const std::string& data,
                                 SavedGameAnswer done) = 0;
};

} // namespace platform
