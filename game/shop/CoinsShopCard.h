#pragma once
// A card of the coins page: coin bundles for money or a video, durable
// items such as ad removal (hidden once ads are removed), and the starter
// or standard pack (hidden while its pack does not run, with the pack's
// ends-in timer while it does). Pressing it buys the item.

#include "game/offers/packs/SpecialOfferType.h"
#include "game/shop/ShopCardBase.h"

#include <vector>

namespace game {

class CoinsShopCard : public ShopCardBase {
public:
    static constexpr const char* kVideoPlacement = "ShopItemCoins";

    engine::Handle<engine::UiText> oldPriceText, oldRewardText, discountText, endsInText;
    int endsInTextId = 0; // the localised "ends in #"; 0 keeps the label's text
    std::vector<engine::Handle<engine::GameObject>> ribbons; // 0 best value, 1 most popular
    PurchasableItem oldPurchasableItem;
    bool hasOldItem = false;
    engine::Handle<engine::GameObject> noAdsIcon;

    void onEnable() override;
    void onDestroy() override;
    void SetCard() override;
    void CardClicked() override;
    void RewardedWatched(std::string placement);
    void TimerTick();
    SpecialOfferType specialOfferType() const { return specialOfferType_; }

    // "ends in #" with the time in place of "#"; in Arabic the time first,
    // then the text without its last character.
    static std::string endsIn(const std::string& localised, const std::string& time, bool arabic);

private:
    bool videoMissing();
    SpecialOfferType specialOfferType_ = SpecialOfferType::StarterPack;
    bool specialOfferActive_ = false;
    bool listening_ = false;
    std::string endsInTemplate_;
};

} // namespace game
