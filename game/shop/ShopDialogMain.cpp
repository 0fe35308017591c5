/*
 * Runs the shop window: which page and which coin cards show, the offer countdown and the purchase
 * spinner. Enabling picks the cards from the running offer and starts listening to the back
 * button; disabling undoes the listening, turns the rewarded cards on again and hides the spinner.
 * The tab buttons only close and show dialog ids, while ShowTab does the page switch and is called
 * by ShopTabsListener. Both the countdown and the cards read their state from
 * SpecialOfferController, so SetShopCards has to run again when an offer starts or ends.
 */
#include "game/shop/ShopDialogMain.h"

#include "engine/log/Log.h"
#include "game/ads/AdsManager.h"
#include "game/economy/MyIAPManager.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/shop/ScrollControllShop.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"
#include "game/shop/ShopUi.h"

namespace game {

namespace {
using shop_ui::setShown;
using shop_ui::setText;
// Closes the two other tab ids and shows this one.
void switchTab(DialogIDs shown) {
    for (DialogIDs tab : {DialogIDs::CoinsShopDialog, DialogIDs::HintsShopDialog, DialogIDs::SkipsShopDialog})
        if (tab != shown) UIManager::Close(tab);
    UIManager::Show(shown);
}
} // namespace

void ShopDialogMain::awake() { instance = this; }

void ShopDialogMain::start() {
    if (AdsManager* ads = AdsManager::instance.get()) ads->InitializeAds();
}

void ShopDialogMain::onEnable() {
    SetShopCards();
    CheckStoreAvailability();
    back_.listen(this, &ShopDialogMain::CloseShop, true);
}

void ShopDialogMain::onDisable() {
    back_.listen(this, &ShopDialogMain::CloseShop, false);
    // Turns rewarded cards back on whatever hid them meanwhile, since hideWithoutVideo only ever
    // deactivates a card.
    SetShopCardsState(rewardedCards, true);
    ShowShopSpinner(false);
}

void ShopDialogMain::onDestroy() { back_.listen(this, &ShopDialogMain::CloseShop, false); }

void ShopDialogMain::ShowTab(int index) {
    SetShopCardsState(rewardedCards, true);
    activeTab_ = index;
    // An index outside the list matches no entry, so every page is hidden and no animator is
    // marked as enabled.
    for (std::size_t i = 0; i < holders.size(); ++i) setShown(holders[i], static_cast<int>(i) == index);
    for (std::size_t i = 0; i < tabAnimators.size(); ++i)
        if (engine::Animator* a = tabAnimators[i].get()) a->setBool("Enabled", static_cast<int>(i) == index);
}

void ShopDialogMain::CheckStoreAvailability() {
    const MyIAPManager* store = MyIAPManager::instance.get();
    setShown(storeUnavailableNotice, store && store->IsStoreUnavailable());
}

void ShopDialogMain::SetShopCardsState(const Objects& objects, bool on) {
    for (const auto& o : objects) setShown(o, on);
}

void ShopDialogMain::SetShopCards() {
    const SpecialOfferController* offers = SpecialOfferController::instance.get();
    const bool coupon = offers && offers->specialOfferCoupon.active;
    // The coupon wins when both offers are active: coupon is true, so discount and xmas are false
    // and only the coupon cards and the coupon timer show. A true discount also implies that
    // offers is not null, which the next line relies on.
    const bool discount = !coupon && offers && offers->specialOfferDiscount.active;
    const bool xmas = discount && offers->specialOfferDiscount.isXmas;
    SetShopCardsState(regularShopCards, !coupon && !discount);
    SetShopCardsState(coupon_ShopCards, coupon);
    SetShopCardsState(discount_ShopCards, discount);
    setShown(SpecialOfferTimer, coupon);
    setShown(SpecialOfferTimerDiscount, discount && !xmas);
    setShown(SpecialOfferTimerDiscountXmas, xmas);
    // One tick a shop: a later call replaces the running one.
    cancelInvoke("TimerTick");
    if (coupon || discount) {
        // Writes the time left at once; the repeating call writes it first after one second.
        TimerTick();
        invokeRepeating("TimerTick", 1, 1);
    }
    RefreshContent();
}

void ShopDialogMain::RefreshContent() {
    const ScrollControllShop* scroll = coinsScroll.get();
    const engine::RectTransform* content = scroll ? scroll->contentCoins.get() : nullptr;
    if (!content) return;
    engine::GameObject* o = content->gameObject();
    // Inactive content is left alone, because the off and on pair below would end by showing it.
    if (!o->activeSelf()) return;
    o->setActive(false);
    o->setActive(true);
}

void ShopDialogMain::TimerTick() {
    const SpecialOfferController* offers = SpecialOfferController::instance.get();
    if (!offers) return;
    // Tests the coupon first, as SetShopCards does, so the text goes to the timer that is on
    // screen.
    if (offers->specialOfferCoupon.active) {
        setText(SpecialOfferEndsInText, offers->GetDurationOfSpecialOffer(SpecialOfferType::Coupon));
    } else if (offers->specialOfferDiscount.active) {
        const std::string left = offers->GetDurationOfSpecialOffer(SpecialOfferType::Discount);
        setText(offers->specialOfferDiscount.isXmas ? SpecialOfferDiscountXmasEndsInText : SpecialOfferDiscountEndsInText, left);
    }
}

void ShopDialogMain::ShowShopSpinner(bool show) {
    // Stops the earlier countdown so that it can't hide a newer spinner: shown at 0 s and again at
    // 20 s, the spinner times out at 50 s, not at 30 s.
    if (spinnerTimeout_.isRunning()) stopRoutine(spinnerTimeout_);
    spinnerTimeout_ = {};
    // A closed shop shows no spinner: nothing there could time it out.
    const bool shown = show && gameObject()->activeInHierarchy();
    setShown(ShopSpinner, shown);
    if (shown) spinnerTimeout_ = startRoutine(SpinnerTimeout(), "SpinnerTimeout");
}

engine::Routine ShopDialogMain::SpinnerTimeout() {
    co_await engine::WaitSeconds{SPINNER_TIMEOUT_SECONDS};
    setShown(ShopSpinner, false);
    engine::Log::warning("Shop", "ShopDialogMain: Spinner timeout reached, forcing hide");
    // Clearing the flag here lets another purchase begin although no result has ended this one.
    if (MyIAPManager* iap = MyIAPManager::instance.get()) iap->purchaseInProgress = false;
    spinnerTimeout_ = {};
}

void ShopDialogMain::CloseUnlessLoading() {
    if (const LoadingPanel* panel = LoadingPanel::instance.get(); panel && panel->uiLoaderActive()) return;
    if (UIManager* ui = UIManager::instance.get()) ui->CloseShop();
}

void ShopDialogMain::CoinsButton() { switchTab(DialogIDs::CoinsShopDialog); }
void ShopDialogMain::HintsButton() { switchTab(DialogIDs::HintsShopDialog); }
void ShopDialogMain::SkipsButton() { switchTab(DialogIDs::SkipsShopDialog); }

} // namespace game
