#pragma once
// The client of the platform's game services: the sign-in rules (the first
// start ever signs in, later starts only for a player who signed in once),
// the retry window after a failed sign-in, the player's name and picture,
// the leaderboard score, achievement unlocks and increments, and the
// service's own screens. Reports while not initialised or signed out are not
// sent: they set the waiting flag key (Constants::updateAchivementFlag) and
// answer false. `newMethods` picks the sign-in call with a status or the one
// with a success flag; both reach the same service here.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace game {

class CustomGoogleGameCenterController : public engine::Behaviour {
public:
    static inline engine::Handle<CustomGoogleGameCenterController>& instance = startupStatics.customGoogleGameCenterController;

    static constexpr const char* kTriedFirstKey = "TriedToLogInFirstTimeGPG";
    static constexpr const char* kDidLogInKey = "DidLogInGPG";
    static constexpr const char* kPlayerNameKey = "playerName";
    static constexpr const char* kPlayerAvatarKey = "playerAvatarURL";
    static constexpr int kRetryChecks = 10;
    static constexpr float kRetryInterval = 0.5f;
    static constexpr float kScreenDelay = 1.0f;

    bool isLoggedIn = false;
    bool currentlyLoggingIn = false;
    bool initialized = false;
    bool newMethods = true;
    std::string gpgLeaderboardId = "leaderboard_total_score";
    // Raised when a sign-in asked for saving succeeds: the cloud save opens
    // its save selection.
    engine::Event<> saveSelectionRequested;

    void awake() override;

    void Initialize();
    void LogIn(bool save);
    bool IsUserLoggedIn() const;
    void LogInCallback();
    engine::Routine CheckLogInWithDelay();
    void LogOut();
    void PublishScoreToLeaderboard(int score);
    void ShowLeaderBoard();
    void ShowLeaderBoardWithDelay();
    void ShowAchievements();
    void ShowAchievementsWithDelay();
    void NotLogInCallback() {}
    void UnlockAchievement(const std::string& id, std::function<void(bool)> done = {});
    void IncrementAchievement(const std::string& id, int steps, std::function<void(bool)> done = {});

private:
    // Signs in for a service screen, which opens 1 s after a success.
    void signInThenShow(const char* delayedCall);

    bool saveAfterSignIn_ = false;
};

} // namespace game
