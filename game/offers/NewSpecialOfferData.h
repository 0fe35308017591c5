#pragma once
// One remote-configured special offer: its configuration (from the authored
// catalogue or a remote document) and its run-time state, which the offers
// manager fills and which is never written to a document. The catalogue
// owns the records; the manager's active list and the dialogs point at them.

#include "engine/render/Texture.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace game {

struct NewSpecialOfferData {
    // Where the offer shows by itself.
    enum class PlacementType { None = 0, LevelComplete = 1, MainScreen = 2, MissingBalance = 3 };
    // How the offer is obtained, and so which dialog button it shows.
    enum class OfferButtonType { Billing = 0, RewardedVideo = 1, CollectResources = 2, Close = 3 };

    std::string offerID;
    float durationInHours = 0; // <= 0: lasts for the run only
    PlacementType autoTriggerType = PlacementType::None;
    int triggerCount = 0; // shows on every Nth trigger call; 0 or 1: every call
    OfferButtonType offerButtonType = OfferButtonType::Billing;
    std::string iapProductId;
    std::string discountIapProductId;
    int coins = 0;
    int hints = 0;
    int skips = 0;
    bool removeAds = false;
    std::string backgroundImageUrl;
    std::string characterImageUrl;
    std::string iconImageUrl;
    std::string titleText;
    std::string descriptionText;
    std::string finePrintText;
    int maxTimesToShow = 1; // per run; 0 unlimited

    // Run-time state.
    bool isActive = false;
    bool isReady = false;
    int64_t activationTimestamp = 0; // Unix seconds; 0 none
    int64_t expirationTimestamp = 0;
    int timesShown = 0;
    int triggerCallCounter = 0;
    bool wasPurchased = false;
    std::shared_ptr<const engine::Texture> loadedBackgroundSprite;
    std::shared_ptr<const engine::Texture> loadedCharacterSprite;
    std::shared_ptr<const engine::Texture> loadedIconSprite;

    // Clears every run-time field.
    void ResetRuntimeState();
    // Under its show limit (any value <= 0 is unlimited).
    bool UnderShowLimit() const { return maxTimesToShow <= 0 || timesShown < maxTimesToShow; }
    bool GrantsSomething() const { return coins > 0 || hints > 0 || skips > 0 || removeAds; }
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::NewSpecialOfferData::PlacementType, None, LevelComplete, MainScreen, MissingBalance);

DESKBOUND_ENUM_NAMES(game::NewSpecialOfferData::OfferButtonType, Billing, RewardedVideo, CollectResources, Close);
