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
};

} // namespace platform
