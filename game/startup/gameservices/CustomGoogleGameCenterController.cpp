/*
 * Keeps the sign-in state in front of the platform's game services and sends reports only while
 * signed in. Initialize decides whether to sign in, LogIn makes the request, and a success,
 * whether answered directly, found by the retry checks or asked for by a screen, ends in
 * LogInCallback, which stores the player's data and starts the achievement re-sync. isLoggedIn is
 * this object's own view and gates the reports, while IsUserLoggedIn asks the service.
 */
#include "game/startup/gameservices/CustomGoogleGameCenterController.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/Constants.h"
#include "game/startup/GameServicesController.h"
#include "platform/Services.h"

#include <utility>

namespace game {

namespace {

constexpr const char* kTag = "CustomGoogleGameCenterController";

platform::GameServices& service() { return *platform::services().gameServices; }

void markWaiting() { settingsStore().setString(Constants::updateAchivementFlag, "sss"); }

} // namespace

void CustomGoogleGameCenterController::awake() { instance = this; }

void CustomGoogleGameCenterController::Initialize() {
    if (isLoggedIn || currentlyLoggingIn) {
        engine::Log::warning(kTag, "Initialize: already signed in or signing in");
        return;
    }
    engine::Log::info(kTag, "game services debug log on; activated as the social platform");
    // Before the sign-in: one that answers at once re-syncs the achievements,
    // whose reports need the client initialised.
    initialized = true;
    engine::SettingsStore& store = settingsStore();
    if (!store.hasKey(kTriedFirstKey)) {
        store.setString(kTriedFirstKey, "aaa");
        LogIn(false);
    }
    // Only LogInCallback writes this key, so a player who never got signed in is not asked again
    // on later starts.
    if (store.hasKey(kDidLogInKey)) LogIn(false);
}

void CustomGoogleGameCenterController::LogIn(bool save) {
    if (IsUserLoggedIn()) {
        LogInCallback();
        return;
    }
    // A save request joins a sign-in already under way: LogIn(false) followed by LogIn(true) makes
    // one request, and its success still raises saveSelectionRequested.
    saveAfterSignIn_ = saveAfterSignIn_ || save;
    if (currentlyLoggingIn) return; // one sign-in at a time; its answer serves this call too
    currentlyLoggingIn = true;
    engine::Handle<CustomGoogleGameCenterController> self(this);
    service().signIn([self](bool ok) {
        CustomGoogleGameCenterController* client = self.get();
        if (!client) return;
        // Clears the wish on failure too, so a later sign-in without save does not open the save
        // selection.
        const bool forSave = std::exchange(client->saveAfterSignIn_, false);
        if (ok) {
            client->LogInCallback();
            if (forSave) client->saveSelectionRequested.raise();
            return;
        }
        engine::Log::info(kTag, "sign-in failed");
        // In case the service still ends up signed in after a failed answer, the routine looks 10
        // times, 0.5 s apart, for about 5 s.
        client->currentlyLoggingIn = false;
        client->startRoutine(client->CheckLogInWithDelay(), "CheckLogInWithDelay");
    });
}

bool CustomGoogleGameCenterController::IsUserLoggedIn() const { return service().signedIn(); }

void CustomGoogleGameCenterController::LogInCallback() {
    // Must be true before UpdateAchivements below: while it is false, UnlockAchievement and
    // IncrementAchievement answer false without asking the service.
    isLoggedIn = true;
    engine::SettingsStore& store = settingsStore();
    store.setString(kDidLogInKey, "aaa");
    currentlyLoggingIn = false;
    Constants::myPlayerName = service().playerName();
    Constants::myAvatarUrl = service().playerAvatarUrl();
    store.setString(kPlayerNameKey, Constants::myPlayerName);
    store.setString(kPlayerAvatarKey, Constants::myAvatarUrl);
    if (GameServicesController* facade = GameServicesController::instance.get()) {
        facade->SuccessfulLogIn();
        facade->UpdateAchivements();
    }
    store.deleteKey(Constants::updateAchivementFlag);
}

engine::Routine CustomGoogleGameCenterController::CheckLogInWithDelay() {
    for (int check = 0; check < kRetryChecks; ++check) {
        if (IsUserLoggedIn()) {
            LogInCallback();
            co_return;
        }
        co_await engine::WaitSeconds{kRetryInterval};
    }
    currentlyLoggingIn = false;
}

void CustomGoogleGameCenterController::LogOut() {
    isLoggedIn = false;
    // Without this key the next Initialize does not sign in by itself; kTriedFirstKey stays, so
    // the first-start attempt is not repeated either.
    settingsStore().deleteKey(kDidLogInKey);
}

void CustomGoogleGameCenterController::PublishScoreToLeaderboard(int score) {
    // A dropped score leaves no waiting flag, unlike an achievement report, so nothing here sends
    // it later.
    if (!initialized || !isLoggedIn) {
        engine::Log::info(kTag, "score " + std::to_string(score) + " dropped: not signed in");
        return;
    }
    service().reportScore(gpgLeaderboardId, score, [score](bool ok) {
        engine::Log::info(kTag, "score " + std::to_string(score) + (ok ? " published" : " not published"));
    });
}

void CustomGoogleGameCenterController::signInThenShow(const char* delayedCall) {
    engine::Handle<CustomGoogleGameCenterController> self(this);
    // The method name is copied into the callback, which may run after the caller has returned. A
    // failed sign-in opens no screen.
    service().signIn([self, call = std::string(delayedCall)](bool ok) {
        CustomGoogleGameCenterController* client = self.get();
        if (!client || !ok) return;
        client->isLoggedIn = true;
        client->LogInCallback();
        client->invoke(call, kScreenDelay);
    });
}

void CustomGoogleGameCenterController::ShowLeaderBoard() {
    if (!initialized) Initialize();
    if (isLoggedIn) ShowLeaderBoardWithDelay();
    else signInThenShow("ShowLeaderBoardWithDelay");
}

void CustomGoogleGameCenterController::ShowLeaderBoardWithDelay() { service().showLeaderboard(gpgLeaderboardId); }

void CustomGoogleGameCenterController::ShowAchievements() {
    if (!initialized) Initialize();
    if (isLoggedIn) ShowAchievementsWithDelay();
    else signInThenShow("ShowAchievementsWithDelay");
}

void CustomGoogleGameCenterController::ShowAchievementsWithDelay() { service().showAchievements(); }

void CustomGoogleGameCenterController::UnlockAchievement(const std::string& id, std::function<void(bool)> done) {
    if (!initialized || !isLoggedIn) {
        markWaiting();
        // done can run before this method returns, so a caller must set up its own state first, as
        // SingleAchievement does with unlockInFlight_.
        if (done) done(false);
        return;
    }
    service().reportAchievementUnlock(id, [id, done = std::move(done)](bool ok) {
        if (!ok) {
            engine::Log::warning(kTag, "unlock of " + id + " failed");
            markWaiting();
        }
        if (done) done(ok);
    });
}

void CustomGoogleGameCenterController::IncrementAchievement(const std::string& id, int steps, std::function<void(bool)> done) {
    if (!initialized || !isLoggedIn) {
        markWaiting();
        if (done) done(false);
        return;
    }
    // steps is the amount to add, not a total. A failure leaves just the flag here; the caller
    // keeps the count of what is still owed.
    service().reportAchievementSteps(id, steps, [id, steps, done = std::move(done)](bool ok) {
        if (!ok) {
            engine::Log::warning(kTag, "increment of " + id + " by " + std::to_string(steps) + " failed");
            markWaiting();
        }
        if (done) done(ok);
    });
}

} // namespace game
