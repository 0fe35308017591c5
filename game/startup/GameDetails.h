#pragma once
// The game's outside links and its review call, as dialogs hold them in
// their data: the app's package (for the store page), the privacy page,
// the maker's other games and the feedback link. Each opens only as the
// player's own action. RateTheGame runs the store's in-app review on the
// flow the caller keeps; from the settings it falls back to the store page.

#include "platform/device/ReviewFlow.h"

#include <string>

namespace game {

struct GameDetails {
    std::string packageName = "com.deskbound.game";
    std::string privacyUrl = "https://deskbound.example/privacy";
    std::string moreGamesUrl = "https://deskbound.example/games";
    std::string feedbackUrl = "https://deskbound.example/feedback";

    void RateTheGame(platform::ReviewFlow& flow, bool fromSettings) const;
    void OpenPrivacy() const;
    void MoreGames() const;
    void GiveFeedback() const;

    bool operator==(const GameDetails&) const = default;
};

} // namespace game
