#pragma once
// The game's outside links and its review call, as dialogs hold them in
// their data: the app's package (for the store page), the privacy page,
// the maker's other games, the credits, the feedback link and the short
// store link of the share text. Each opens only as the player's own
// action. Every action that leaves the app but feedback first tells the
// app-open ad to skip the next return. RateTheGame runs the store's in-app
// review (GPlayAppReview when the scene has one, else on the caller's
// flow); from the settings it falls back to the store page.

#include "platform/device/ReviewFlow.h"

#include <string>

namespace game {

struct GameDetails {
    static constexpr const char* kShareTitle = "Playing Hatchwell: Deskbound";
    static constexpr const char* kShareTags = "#corvane #escapegames #escaperoom #hatchwell #deskbound #logicpuzzlegames";

    std::string packageName = "com.deskbound.game";
    std::string privacyUrl = "https://deskbound.example/privacy";
    std::string moreGamesUrl = "https://deskbound.example/games";
    std::string feedbackUrl = "https://deskbound.example/feedback";
    std::string creditsUrl = "https://deskbound.example/credits";
    std::string shareShortLink = "https://deskbound.example/get";

    void RateTheGame(platform::ReviewFlow& flow, bool fromSettings) const;
    void OpenPrivacy() const;
    void MoreGames() const;
    void OpenCreditsLink() const;
    void GiveFeedback() const;
    void OpenGamePage() const;
    void ShareGame() const;
    // The text ShareGame hands to the share sheet.
    std::string ShareText() const;

    bool operator==(const GameDetails&) const = default;
};

} // namespace game
