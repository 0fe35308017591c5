#include "game/startup/GameDetails.h"

#include "engine/log/Log.h"
#include "platform/Services.h"

namespace game {

namespace {

void open(const std::string& url, const char* what) {
    const platform::LinkResult result = platform::services().links->openLink(url, platform::CallOrigin::UserAction);
    if (result == platform::LinkResult::Refused || result == platform::LinkResult::Failed)
        engine::Log::warning("GameDetails", std::string(what) + " link did not open: " + url);
}

} // namespace

void GameDetails::RateTheGame(platform::ReviewFlow& flow, bool fromSettings) const {
    flow.start(packageName, fromSettings, platform::CallOrigin::UserAction);
}

void GameDetails::OpenPrivacy() const { open(privacyUrl, "privacy"); }

void GameDetails::MoreGames() const { open(moreGamesUrl, "more games"); }

void GameDetails::GiveFeedback() const { open(feedbackUrl, "feedback"); }

} // namespace game
