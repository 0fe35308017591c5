/*
 * Fills the dialog of one pack from the controller's offer and keeps its countdown going. onEnable
 * copies the running pack into currentSpecialOffer, SetSpecialOffer turns that copy into texts and
 * box positions, and SetTimer then asks the controller for the time left once a second until
 * onDisable. If the pack does not run, currentSpecialOffer keeps what it already held. BuyButton
 * buys from the same copy that the texts were made from.
 */
#include "game/offers/packs/SpecialOfferPackDialog.h"

#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/economy/ShopPurchase.h"
#include "game/ui/UIManager.h"
#include "game/shop/ShopUi.h"

namespace game {

namespace {
using shop_ui::setShown;
using shop_ui::setText;
// The result points into the controller, so it is used at once and not kept. It is null without a
// controller and for types that are not packs.
const OfferPackItem* ownPack(SpecialOfferType type) {
    SpecialOfferController* offers = SpecialOfferController::instance.get();
    if (!offers) return nullptr;
    switch (type) {
    case SpecialOfferType::StarterPack: return &offers->starterPack;
    case SpecialOfferType::StandardPack: return &offers->standard_pack;
    case SpecialOfferType::TempPack: return &offers->tempPack;
    default: return nullptr;
    }
}
bool open(DialogIDs id) {
    const UIManager* ui = UIManager::instance.get();
    return ui && ui->IsThisDialogActive(id);
}
} // namespace

// Slots 0 to 2 serve three boxes, 3 and 4 serve two, and 5 serves a single one. Hints with ad
// removal but no skips give {3, -1, 4}: hints in slot 3, ad removal in slot 4, skips hidden.
SpecialOfferPackDialog::Layout SpecialOfferPackDialog::LayoutFor(bool hints, bool skips, bool noAds) {
    if (hints && skips) return noAds ? Layout{0, 1, 2} : Layout{3, 4, -1};
    if (hints && noAds) return {3, -1, 4};
    if (skips && noAds) return {-1, 3, 4};
    if (hints) return {5, -1, -1};
    if (skips) return {-1, 5, -1};
    if (noAds) return {-1, -1, 5};
    return {-1, -1, -1};
}

DialogIDs SpecialOfferPackDialog::dialogId() const {
    switch (packType) {
    case SpecialOfferType::StandardPack: return DialogIDs::SpecialOfferDialog_StandardPack;
    case SpecialOfferType::TempPack: return DialogIDs::SpecialOfferDialog_Temp;
    default: return DialogIDs::SpecialOfferDialog;
    }
}

// Compares ids instead of the active flag, so the answer follows the contents on display and stays
// the same if the run ends while the dialog is open.
bool SpecialOfferPackDialog::ownPackShown() const {
    const OfferPackItem* own = ownPack(packType);
    return own && own->item.remoteConfigId == currentSpecialOffer.item.remoteConfigId;
}

void SpecialOfferPackDialog::onEnable() {
    for (const auto& title : titles) setShown(title, false);
    const OfferPackItem* own = ownPack(packType);
    if (own && own->active) {
        // A full copy, so later changes to the controller's pack do not reach the open dialog.
        currentSpecialOffer = *own;
        setShown(ownTitle, true);
        // The instance needs no test here, as ownPack returns null without a controller.
        SpecialOfferController::instance->PackDialogShown(packType);
    }
    SetSpecialOffer();
    // Clears a repeat that may still be pending, so that two do not run side by side.
    cancelInvoke("SetTimer");
    // Called directly because the repeat first fires after a second, and the old text would stand
    // until then.
    SetTimer();
    invokeRepeating("SetTimer", 1, 1);
}

void SpecialOfferPackDialog::onDisable() {
    // The repeat is tied to the method by its name, so renaming SetTimer means changing each of
    // these strings.
    cancelInvoke("SetTimer");
    if (!open(DialogIDs::StoryDialog) && !open(DialogIDs::MainMenu)) UIManager::Show(DialogIDs::GamePlayMenu);
}

void SpecialOfferPackDialog::SetSpecialOffer() {
    const EconomyManager* economy = EconomyManager::instance.get();
    // Without an economy the ads count as not removed, so a pack's ad removal is still offered.
    const bool noAds = !(economy && economy->inventory.adsAreRemoved);
    const bool own = ownPackShown();
    const PurchasableItem& pack = currentSpecialOffer.item;
    bool hints = false, skips = false;
    for (const RewardableItem::Reward& r : pack.rewards) {
        switch (r.itemType) {
        case EconomyItemType::Coins:
            // An amount of zero or less hides the reward instead of printing it; for hints and
            // skips it also leaves them out of the layout below.
            if (r.amount <= 0) setShown(coinsRewardObject, false);
            else setText(newCointText, std::to_string(r.amount));
            break;
        case EconomyItemType::Hints:
            if (r.amount <= 0) {
                setShown(hintsRewardObject, false);
            } else {
                setText(hintsCount, std::to_string(r.amount));
                hints = true;
            }
            break;
        case EconomyItemType::Skips:
            if (r.amount <= 0) {
                setShown(skipsRewardObject, false);
            } else {
                setText(skipsCount, std::to_string(r.amount));
                skips = true;
            }
            break;
        default: break;
        }
        setShown(removeAdsRewardObject, noAds && pack.removeAds);
        setText(oldCoinText, std::to_string(own ? oldItemPack.amount : oldItem.amount));
    }
    // Hides the boxes first, since place only switches on those that get a slot and a box from an
    // earlier layout would stay visible.
    DisablePositions();
    const Layout layout = LayoutFor(hints, skips, noAds && pack.removeAds);
    for (std::size_t box = 0; box < layout.size(); ++box)
        if (layout[box] >= 0) place(box, layout[box]);
    setText(newPriceText, shop::priceLabel(pack));
    // A running pack takes its old price and badge from the in-app product data through product
    // ids; otherwise the old price is the text stored with the offer.
    if (own) {
        if (const MyIAPManager* iap = MyIAPManager::instance.get()) {
            setText(oldPriceText, iap->GetInappPrice(currentSpecialOffer.oldPriceProductID));
            setText(badgeText, iap->GetDiscountInfo(pack.inAppPurchaseKey, currentSpecialOffer.oldPriceProductID));
        }
    } else {
        setText(oldPriceText, currentSpecialOffer.oldPrice);
    }
}

void SpecialOfferPackDialog::DisablePositions() {
    for (const auto& box : rewardsTransforms)
        if (engine::RectTransform* r = box.get()) r->gameObject()->setActive(false);
}

void SpecialOfferPackDialog::place(std::size_t box, int slot) {
    engine::RectTransform* r = box < rewardsTransforms.size() ? rewardsTransforms[box].get() : nullptr;
    // Box and slot come from lists filled outside this code, so a missing box or a slot beyond the
    // list is skipped and leaves that box as it was.
    if (!r || slot < 0 || static_cast<std::size_t>(slot) >= positions.size()) return;
    r->gameObject()->setActive(true);
    r->anchoredPosition = positions[static_cast<std::size_t>(slot)];
}

void SpecialOfferPackDialog::SetTimer() {
    if (const SpecialOfferController* offers = SpecialOfferController::instance.get())
        setText(timeText, offers->GetDurationOfSpecialOffer(packType));
}

void SpecialOfferPackDialog::BuyButton() {
    UIManager::Close(dialogId());
    shop::purchase(currentSpecialOffer.item);
}

} // namespace game
