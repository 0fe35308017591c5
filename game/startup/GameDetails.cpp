/*
 * Opens links and the store page, shares the text and asks for a review, all through the platform
 * services. A link or page that is refused or fails, and a share that is not handed over, end in a
 * logged warning and nothing else. Apart from feedback, the actions set the app-open ad's skip
 * flag before the platform call, because the player may leave as soon as that call runs.
 */
#include "game/startup/GameDetails.h"

#include "engine/log/Log.h"
#include "game/ads/AppOpenController.h"
#include "game/startup/GPlayAppReview.h"
#include "platform/Services.h"

namespace game {

namespace {

void open(const std::string& url, const char* what, bool leavesApp = true) {
    if (leavesApp) AppOpenController::skipNextAppOpenOnResume = true;
    const platform::LinkResult result = platform::services().links->openLink(url, platform::CallOrigin::UserAction);
    if (result == platform::LinkResult::Refused || result == platform::LinkResult::Failed)
        engine::Log::warning("GameDetails", std::string(what) + " link did not open: " + url);
}

} // namespace

void GameDetails::RateTheGame(platform::ReviewFlow& flow, bool fromSettings) const {
    AppOpenController::skipNextAppOpenOnResume = true;
    // With a component in the scene the caller's flow stays untouched and the component's own
    // packageName counts; this object's name serves just the fallback.
    if (GPlayAppReview* review = GPlayAppReview::instance.get()) review->CallAppRate(fromSettings);
    else flow.start(packageName, fromSettings, platform::CallOrigin::UserAction);
}

void GameDetails::OpenPrivacy() const { open(privacyUrl, "privacy"); }

void GameDetails::MoreGames() const { open(moreGamesUrl, "more games"); }

void GameDetails::OpenCreditsLink() const { open(creditsUrl, "credits"); }

// Passing false leaves the skip flag as it was; it does not clear it.
void GameDetails::GiveFeedback() const { open(feedbackUrl, "feedback", false); }

void GameDetails::OpenGamePage() const {
    AppOpenController::skipNextAppOpenOnResume = true;
    const platform::LinkResult result =
        platform::services().links->openStorePage(packageName, platform::CallOrigin::UserAction);
    if (result == platform::LinkResult::Refused || result == platform::LinkResult::Failed)
        engine::Log::warning("GameDetails", "store page did not open: " + packageName);
}

std::string GameDetails::ShareText() const { return std::string(kShareTitle) + " " + shareShortLink + " " + kShareTags; }

void GameDetails::ShareGame() const {
    AppOpenController::skipNextAppOpenOnResume = true;
    // The callback captures nothing, so it may run after this object is gone.
    platform::services().share->share(ShareText(), "", [](bool handed) {
        if (!handed) engine::Log::warning("GameDetails", "the share text was not handed over");
    });
}

} // namespace game
