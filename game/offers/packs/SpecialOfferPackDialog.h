#pragma once
// The dialog of one paid pack (starter, standard or temporary): its
// contents laid out in slots by what the pack holds, new and old price, the
// discount badge and the time left. Opened while its pack runs it shows
// that pack and counts one showing. Buy closes it and buys the pack; closed
// anywhere but over the main menu or the story it returns to the HUD.

#include "game/offers/packs/OfferPackItem.h"
#include "game/offers/packs/SpecialOfferType.h"
#include "game/ui/DialogIDs.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

#include <array>
#include <vector>

namespace game {

class SpecialOfferPackDialog : public engine::Behaviour {
public:
    // Slots of the hints, skips and ad-removal boxes; -1 hides a box.
    using Layout = std::array<int, 3>;

    SpecialOfferType packType = SpecialOfferType::StarterPack;
    OfferPackItem currentSpecialOffer;
    PurchasableItem oldItem;     // its amount is the crossed-out coins while the pack does not run
    PurchasableItem oldItemPack; // the same while it runs
    std::vector<engine::Handle<engine::GameObject>> titles;
    engine::Handle<engine::GameObject> ownTitle;
    engine::Handle<engine::UiText> newPriceText, oldPriceText, timeText, badgeText;
    engine::Handle<engine::GameObject> coinsRewardObject, hintsRewardObject, skipsRewardObject, removeAdsRewardObject;
    engine::Handle<engine::UiText> hintsCount, skipsCount, oldCoinText, newCointText;
    std::vector<engine::Handle<engine::RectTransform>> rewardsTransforms; // 0 hints, 1 skips, 2 ad removal
    std::vector<engine::Vec2> positions;                                 // slots 0..5

    static Layout LayoutFor(bool hints, bool skips, bool noAds);

    void onEnable() override;
    void onDisable() override;
    void SetSpecialOffer();
    void SetTimer();
    void DisablePositions();
    void SetHintsOnPosition(int slot) { place(0, slot); }
    void SetSkipsOnPosition(int slot) { place(1, slot); }
    void SetRemoveAdsOnPosition(int slot) { place(2, slot); }
    void BuyButton();
    DialogIDs dialogId() const;

private:
    void place(std::size_t box, int slot);
    bool ownPackShown() const;
};

} // namespace game
