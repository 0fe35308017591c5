/*
 * Makes the shop known to the rest of the game in two ways: callbacks on the economy and store
 * hooks, and entries in the type registry that tie names to fields and methods. The callbacks look
 * up the shop when they run, so they may be registered before a shop exists. Cards and pages are
 * registered as direct children of Behaviour, so the templates above registerShopTypes add the
 * members of their shared bases to each concrete type. Names are plain strings, and the compiler
 * doesn't check them against the members beside them.
 */
#include "game/shop/ShopTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/StoreHooks.h"
#include "game/shop/BundleShopCard.h"
#include "game/shop/CoinsShopCard.h"
#include "game/shop/CoinsShopItemsSort.h"
#include "game/shop/HintsShopItemsSort.h"
#include "game/shop/ScrollControllShop.h"
#include "game/shop/ShopDialog.h"
#include "game/shop/ShopDialogMain.h"
#include "game/shop/ShopDialogPage.h"
#include "game/shop/ShopMenuBook.h"
#include "game/shop/ShopTabsListener.h"
#include "game/shop/SortChildShopItems.h"
#include "game/shop/SpecialOfferCouponDialog.h"
#include "game/shop/TrackInventoryBalance.h"

namespace game {

namespace {
// A member of a card's base as a member of the card, as the registry takes it.
template <class Card, class M, class Base>
M Card::*member(M Base::*m) {
    // The conversion from a base member pointer to a derived one is implicit, but template
    // deduction would not make it. Callers therefore name Card, while M and Base are deduced from
    // the argument.
    return m;
}
// Accepts only methods without parameters that return void and are not const. A pointer to a
// virtual method still dispatches by the object's type, so the pure CardClicked and SetCard of
// ShopCardBase reach the card's own versions.
template <class Card, class Base>
auto method(void (Base::*m)()) -> void (Card::*)() {
    return m;
}

// A new ShopCardBase field that should be registered belongs here once, and then the coins, hints
// and skips cards all get it. The builder is returned so that a caller can go on chaining.
template <class Card>
engine::TypeBuilder<Card>& cardFields(engine::TypeBuilder<Card>& type) {
    return type.field("purchasableItem", member<Card>(&ShopCardBase::purchasableItem))
        .field("hasItem", member<Card>(&ShopCardBase::hasItem))
        .field("cardTitle", member<Card>(&ShopCardBase::cardTitle))
        .field("cardNameText", member<Card>(&ShopCardBase::cardNameText))
        .field("rewardText", member<Card>(&ShopCardBase::rewardText))
        .field("priceText", member<Card>(&ShopCardBase::priceText))
        .field("videoParts", member<Card>(&ShopCardBase::videoParts))
        .method("CardClicked", method<Card>(&ShopCardBase::CardClicked))
        .method("SetCard", method<Card>(&ShopCardBase::SetCard));
}
// Card must derive from BundleShopCard as well as ShopCardBase, or the member conversions below
// don't compile.
template <class Card>
void bundleCard(engine::TypeRegistry& reg, const char* name) {
    // Kept in a named variable because cardFields takes a non-const reference, which a temporary
    // can't bind to.
    auto type = reg.addComponent<Card, engine::Behaviour>(name);
    cardFields(type)
        .field("coinsParts", member<Card>(&BundleShopCard::coinsParts))
        .field("rewardIcons", member<Card>(&BundleShopCard::rewardIcons))
        .field("isBook", member<Card>(&BundleShopCard::isBook))
        .method("RewardIcon", method<Card>(&BundleShopCard::RewardIcon));
}
// ShopDialogPage itself is abstract, so only its concrete tabs are registered. What differs
// between them, the own tab and the moment of measuring, comes from virtual methods and needs no
// field. The string "CalculateStep" is also what the page passes to invoke, so keep the two alike.
template <class Page>
void shopPage(engine::TypeRegistry& reg, const char* name) {
    reg.addComponent<Page, engine::Behaviour>(name)
        .field("scrollBar", member<Page>(&ShopDialogPage::scrollBar))
        .field("content", member<Page>(&ShopDialogPage::content))
        .field("leftArrow", member<Page>(&ShopDialogPage::leftArrow))
        .field("rightArrow", member<Page>(&ShopDialogPage::rightArrow))
        .field("tempField", member<Page>(&ShopDialogPage::tempField))
        .field("step", member<Page>(&ShopDialogPage::step))
        .method("CoinsButton", method<Page>(&ShopDialogPage::CoinsButton))
        .method("HintsButton", method<Page>(&ShopDialogPage::HintsButton))
        .method("SkipsButton", method<Page>(&ShopDialogPage::SkipsButton))
        .method("Increment", method<Page>(&ShopDialogPage::Increment))
        .method("Decrement", method<Page>(&ShopDialogPage::Decrement))
        .method("CalculateStep", method<Page>(&ShopDialogPage::CalculateStep));
}
} // namespace

void registerShopTypes() {
    // Durable store cards hide once ads are removed.
    EconomyHooks::onAdsRemoved("shop", [](EconomyManager& economy) {
        // The list holds handles, and an entry whose card is gone gives null and is skipped. The
        // cards are only deactivated, not removed from the list.
        for (const engine::Handle<engine::Behaviour>& card : economy.durableCards)
            if (engine::Behaviour* c = card.get()) c->gameObject()->setActive(false);
    });
    // The open shop shows a spinner while a store purchase runs; the shown pages sort again once prices are read.
    StoreHooks::onBusy("shop", [](bool running) {
        // Both the start and the end of a purchase arrive here. A shop that exists but is closed
        // gets the call too, and ShowShopSpinner then keeps the spinner hidden.
        if (ShopDialogMain* shop = ShopDialogMain::instance.get()) shop->ShowShopSpinner(running);
    });
    // The notice is checked first and on its own, so it is brought up to date even when no sorter
    // is active.
    StoreHooks::onPricesRead("shop", [](engine::World& world) {
        if (ShopDialogMain* shop = ShopDialogMain::instance.get()) shop->CheckStoreAvailability();
        for (SortChildShopItems* sorter : world.findObjectsOfType<SortChildShopItems>()) {
            // Sorters on a hidden page are passed over, so their enabled state is not touched.
            if (!sorter->gameObject()->activeInHierarchy()) continue;
            // The off and on pair is what makes a sorter that is already enabled sort again. It
            // also leaves a disabled sorter on an active object enabled.
            sorter->setEnabled(false);
            sorter->setEnabled(true);
        }
    });
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // ShopItemSort is a plain struct and not a Behaviour, so it goes in as a record with its two
    // fields.
    reg.addRecord<ShopItemSort>("ShopItemSort").field("remoteConfigId", &ShopItemSort::remoteConfigId).field("Order", &ShopItemSort::Order);
    // Only the coins card has the old price, old reward and countdown members, so they are added
    // here and not in cardFields.
    auto coins = reg.addComponent<CoinsShopCard, Behaviour>("CoinsShopCard");
    cardFields(coins)
        .field("oldPriceText", &CoinsShopCard::oldPriceText)
        .field("oldRewardText", &CoinsShopCard::oldRewardText)
        .field("discountText", &CoinsShopCard::discountText)
        .field("endsInText", &CoinsShopCard::endsInText)
        .field("endsInTextId", &CoinsShopCard::endsInTextId)
        .field("ribbons", &CoinsShopCard::ribbons)
        .field("oldPurchasableItem", &CoinsShopCard::oldPurchasableItem)
        .field("hasOldItem", &CoinsShopCard::hasOldItem)
        .field("noAdsIcon", &CoinsShopCard::noAdsIcon)
        .method("TimerTick", &CoinsShopCard::TimerTick);
    // Both bundle cards have the same registered members and differ just in type and name.
    bundleCard<HintsShopCard>(reg, "HintsShopCard");
    bundleCard<SkipsShopCard>(reg, "SkipsShopCard");
    reg.addComponent<SortChildShopItems, Behaviour>("SortChildShopItems")
        .field("shopItemSort", &SortChildShopItems::shopItemSort)
        .field("startChild", &SortChildShopItems::startChild)
        .field("childType", &SortChildShopItems::childType);
    reg.addComponent<CoinsShopItemsSort, Behaviour>("CoinsShopItemsSort");
    reg.addComponent<HintsShopItemsSort, Behaviour>("HintsShopItemsSort");
    // The moves made for a gamepad selection are not registered, and neither is
    // MoveWhenCardNotVisible; the names here cover the arrows and the measuring.
    reg.addComponent<ScrollControllShop, Behaviour>("ScrollControllShop")
        .field("scrollBar", &ScrollControllShop::scrollBar)
        .field("step", &ScrollControllShop::step)
        .field("contentCoins", &ScrollControllShop::contentCoins)
        .field("leftArrow", &ScrollControllShop::leftArrow)
        .field("rightArrow", &ScrollControllShop::rightArrow)
        .method("Increment", &ScrollControllShop::Increment)
        .method("Decrement", &ScrollControllShop::Decrement)
        .method("CalculateStepForScroll", &ScrollControllShop::CalculateStepForScroll);
    // The string "sufix" repeats the spelling of the member. Changing only one of them still
    // compiles, but code that looks the field up by its old name would no longer find it.
    reg.addComponent<TrackInventoryBalance, Behaviour>("TrackInventoryBalance")
        .field("trackInstant", &TrackInventoryBalance::trackInstant)
        .field("refreshTime", &TrackInventoryBalance::refreshTime)
        .field("prefix", &TrackInventoryBalance::prefix)
        .field("sufix", &TrackInventoryBalance::sufix)
        .field("itemType", &TrackInventoryBalance::itemType)
        .field("refreshOnEnable", &TrackInventoryBalance::refreshOnEnable)
        .method("SetListener", &TrackInventoryBalance::SetListener);
    // holders and tabAnimators are both matched against the index given to ShowTab, so their
    // entries must be in the same tab order. RefreshContent does nothing unless coinsScroll is
    // set. "TimerTick" is the string that SetShopCards passes to cancelInvoke and invokeRepeating,
    // so a rename has to cover all of them.
    reg.addComponent<ShopDialogMain, Behaviour>("ShopDialogMain")
        .field("holders", &ShopDialogMain::holders)
        .field("tabAnimators", &ShopDialogMain::tabAnimators)
        .field("rewardedCards", &ShopDialogMain::rewardedCards)
        .field("regularShopCards", &ShopDialogMain::regularShopCards)
        .field("coupon_ShopCards", &ShopDialogMain::coupon_ShopCards)
        .field("discount_ShopCards", &ShopDialogMain::discount_ShopCards)
        .field("SpecialOfferTimer", &ShopDialogMain::SpecialOfferTimer)
        .field("SpecialOfferTimerDiscount", &ShopDialogMain::SpecialOfferTimerDiscount)
        .field("SpecialOfferTimerDiscountXmas", &ShopDialogMain::SpecialOfferTimerDiscountXmas)
        .field("SpecialOfferEndsInText", &ShopDialogMain::SpecialOfferEndsInText)
        .field("SpecialOfferDiscountEndsInText", &ShopDialogMain::SpecialOfferDiscountEndsInText)
        .field("SpecialOfferDiscountXmasEndsInText", &ShopDialogMain::SpecialOfferDiscountXmasEndsInText)
        .field("ShopSpinner", &ShopDialogMain::ShopSpinner)
        .field("storeUnavailableNotice", &ShopDialogMain::storeUnavailableNotice)
        .field("coinsScroll", &ShopDialogMain::coinsScroll)
        .method("ShowTab", &ShopDialogMain::ShowTab)
        .method("SetShopCards", &ShopDialogMain::SetShopCards)
        .method("RefreshContent", &ShopDialogMain::RefreshContent)
        .method("TimerTick", &ShopDialogMain::TimerTick)
        .method("ShowShopSpinner", &ShopDialogMain::ShowShopSpinner)
        .method("CloseShop", &ShopDialogMain::CloseShop)
        .method("CoinsButton", &ShopDialogMain::CoinsButton)
        .method("HintsButton", &ShopDialogMain::HintsButton)
        .method("SkipsButton", &ShopDialogMain::SkipsButton);
    // The three tab lists run in parallel: ActivateTab applies one index to each, so entry 1 must
    // mean the same tab in all of them. Index 0 has to be the coins tab, because the masked
    // ornament depends on it.
    reg.addComponent<ShopMenuBook, Behaviour>("ShopMenuBook")
        .field("activeTabs", &ShopMenuBook::activeTabs)
        .field("inactiveTabs", &ShopMenuBook::inactiveTabs)
        .field("realTabs", &ShopMenuBook::realTabs)
        .field("regularOrnament", &ShopMenuBook::regularOrnament)
        .field("maskedOrnament", &ShopMenuBook::maskedOrnament)
        .field("rewardedCards", &ShopMenuBook::rewardedCards)
        .method("RefreshTabs", &ShopMenuBook::RefreshTabs)
        .method("ActivateTab", &ShopMenuBook::ActivateTab);
    // DialogShown needs no entry, since it is attached to the showDialog event in code. If the
    // shopDialogMain handle is empty, a tab id can still open the shop, but no page is selected.
    reg.addComponent<ShopTabsListener, Behaviour>("ShopTabsListener").field("shopDialogMain", &ShopTabsListener::shopDialogMain);
    // myIndex is compared with the shop's active tab, so it uses the same numbering as holders;
    // left at its default, it marks the coins tab.
    reg.addComponent<CoinsTabEnabled, Behaviour>("CoinsTabEnabled")
        .field("shopDialogMain", &CoinsTabEnabled::shopDialogMain)
        .field("myIndex", &CoinsTabEnabled::myIndex);
    reg.addComponent<ShopDialog, Behaviour>("ShopDialog").method("CloseShop", &ShopDialog::CloseShop);
    shopPage<ShopDialogCoins>(reg, "ShopDialogCoins");
    shopPage<ShopDialogHints>(reg, "ShopDialogHints");
    shopPage<ShopDialogSkips>(reg, "ShopDialogSkips");
    reg.addComponent<SpecialOfferCouponDialog, Behaviour>("SpecialOfferCouponDialog")
        .field("title", &SpecialOfferCouponDialog::title)
        .field("timeText", &SpecialOfferCouponDialog::timeText)
        .field("offerAvailableTime", &SpecialOfferCouponDialog::offerAvailableTime)
        .method("SetSpecialOffer", &SpecialOfferCouponDialog::SetSpecialOffer)
        .method("BuyButton", &SpecialOfferCouponDialog::BuyButton);
    reg.addComponent<SpecialOfferDiscountDialog, Behaviour>("SpecialOfferDiscountDialog")
        .field("dialogId", &SpecialOfferDiscountDialog::dialogId)
        .field("offerText", &SpecialOfferDiscountDialog::offerText)
        .field("timeText", &SpecialOfferDiscountDialog::timeText)
        .field("flagText", &SpecialOfferDiscountDialog::flagText)
        .field("offerAvailableTime", &SpecialOfferDiscountDialog::offerAvailableTime)
        .field("offerTextId", &SpecialOfferDiscountDialog::offerTextId)
        .method("SetSpecialOffer", &SpecialOfferDiscountDialog::SetSpecialOffer)
        .method("BuyButton", &SpecialOfferDiscountDialog::BuyButton);
}

} // namespace game
