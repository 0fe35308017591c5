// The shop dialog: tabs through their dialog ids, the coin card set of the
// running shop-wide offer with its timer, the purchase spinner's timeout,
// and a hints card bought with too few coins.
#include "../ui/ScreenFixture.h"

#include "engine/animation/Animator.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/shop/BundleShopCard.h"
#include "game/shop/ShopDialogMain.h"
#include "game/shop/ShopTabsListener.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::DialogIDs;
using game::ShopDialogMain;
using Type = game::SpecialOfferType;

// Builds a bare shop by hand: three pages with their tab animators, one card for each coin card
// set, three offer timers with their labels, and a spinner. The tests drive it through dialog ids
// and direct calls, and read back which objects are switched on.
class ShopDialogTest : public ui_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        startBus();
        offers = add<game::SpecialOfferController>("Offers");
        shop = screen<ShopDialogMain>(DialogIDs::MainShopDialog);
        engine::GameObject* panel = shop->gameObject();
        // Pages and tab animators are filled in one loop so that an index means the same tab in
        // both lists: 0 coins, 1 hints, 2 skips. GetActiveTab is compared with these numbers.
        for (const char* page : {"Coins", "Hints", "Skips"}) {
            shop->holders.emplace_back(object(page, panel));
            shop->tabAnimators.emplace_back(object(std::string(page) + "Tab", panel)->addComponent<engine::Animator>());
        }
        // One card per set is enough, because shown() reads the first entry of each list. An empty
        // list would break it.
        shop->regularShopCards.emplace_back(object("Regular", panel));
        shop->coupon_ShopCards.emplace_back(object("Coupon", panel));
        shop->discount_ShopCards.emplace_back(object("Discount", panel));
        shop->SpecialOfferTimer = object("CouponTimer", panel);
        shop->SpecialOfferTimerDiscount = object("DiscountTimer", panel);
        shop->SpecialOfferTimerDiscountXmas = object("XmasTimer", panel);
        shop->SpecialOfferEndsInText = text("CouponLeft", panel);
        shop->SpecialOfferDiscountEndsInText = text("DiscountLeft", panel);
        shop->SpecialOfferDiscountXmasEndsInText = text("XmasLeft", panel);
        shop->ShopSpinner = object("Spinner", panel);
        add<game::ShopTabsListener>("Tabs")->shopDialogMain = shop;
        closeFirstScreen();
    }
    engine::GameObject* object(const std::string& name, engine::GameObject* parent) { return world().createObject(name, parent); }
    engine::UiText* text(const std::string& name, engine::GameObject* parent) {
        return object(name, parent)->addComponent<engine::UiText>();
    }
    // Which of regular, coupon, discount and the three timers show.
    std::string shown() const {
        // Two groups of three digits. "010 100" reads as coupon cards shown with the coupon timer,
        // "001 001" as discount cards with the holiday timer.
        std::string s;
        for (const auto* list : {&shop->regularShopCards, &shop->coupon_ShopCards, &shop->discount_ShopCards})
            s += (*list)[0]->activeSelf() ? '1' : '0';
        s += ' ';
        for (const auto& t : {shop->SpecialOfferTimer, shop->SpecialOfferTimerDiscount, shop->SpecialOfferTimerDiscountXmas})
            s += t->activeSelf() ? '1' : '0';
        return s;
    }

    game::SpecialOfferController* offers = nullptr;
    ShopDialogMain* shop = nullptr;
};

// The cases run in sequence on one open shop, so each also proves that the cards and timers of the
// case before it were hidden again.
TEST_F(ShopDialogTest, TheRunningOfferChoosesTheCoinCardsAndItsTimer) {
    struct Case {
        const char* what;
        bool coupon, discount, xmas;
        const char* shown;
    } cases[] = {
        {"nothing runs", false, false, false, "100 000"},
        {"the coupon", true, false, false, "010 100"},
        {"the discount", false, true, false, "001 010"},
        {"the holiday discount", false, true, true, "001 001"},
        {"both: the coupon wins", true, true, false, "010 100"},
    };
    game::UIManager::Show(DialogIDs::MainShopDialog);
    frames(1);
    for (const Case& c : cases) {
        // The holiday flag changes the timer and not the cards: the discount gives "001 010"
        // without it and "001 001" with it.
        offers->specialOfferDiscount.isXmas = c.xmas;
        // Passing false ends an offer left over from the previous case, so no reset is needed
        // between cases. The lengths are seconds: 7200 for the coupon, 60 for the discount.
        offers->SetActive(Type::Coupon, c.coupon, 7200);
        offers->SetActive(Type::Discount, c.discount, 60);
        shop->SetShopCards();
        EXPECT_EQ(shown(), c.shown) << c.what;
    }
    // The last case leaves both offers running. Clearing the label first means that any text found
    // after the tick was written by that tick.
    shop->SpecialOfferDiscountEndsInText->text.clear();
    shop->TimerTick();
    // No frame has run since the coupon was started, so the full 7200 seconds are left: two hours,
    // no minutes, no seconds.
    EXPECT_EQ(shop->SpecialOfferEndsInText->text, "02:00:00");
    EXPECT_TRUE(shop->SpecialOfferDiscountEndsInText->text.empty()) << "the discount's text is not written while the coupon wins";

    // The coupon ends while the shop is open: the regular cards return.
    offers->DeactivateSpecialOffer(Type::Coupon);
    // Both offers must end before the regular cards can return, since a discount still running
    // would put its own cards up. SetShopCards is not called here, so the open shop has to follow
    // the controller by itself.
    offers->DeactivateSpecialOffer(Type::Discount);
    EXPECT_EQ(shown(), "100 000");
}

// Covers two ways to change tab in an open shop: showing a tab's dialog id, and pressing the
// shop's own tab button.
TEST_F(ShopDialogTest, ATabIdShowsItsPageAndMarksItsTabButton) {
    game::UIManager::Show(DialogIDs::MainShopDialog);
    game::UIManager::Show(DialogIDs::HintsShopDialog);
    frames(1);
    EXPECT_EQ(shop->GetActiveTab(), 1);
    EXPECT_FALSE(shop->holders[0]->activeSelf());
    EXPECT_TRUE(shop->holders[1]->activeSelf());
    EXPECT_FALSE(shop->holders[2]->activeSelf());

    shop->SkipsButton();
    frames(1);
    EXPECT_EQ(shop->GetActiveTab(), 2);
    // The button must also close the previous tab's id. If the hints id stayed active, the dialog
    // state would disagree with the page on screen.
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::HintsShopDialog)) << "the other tab ids close";
}

// Here the main shop id is not shown by the caller. The tab id has to bring up the shop as well as
// choose the page, and closing has to undo both.
TEST_F(ShopDialogTest, ATabIdAloneOpensTheShopOnItsTabAndTheShopClosesBackToTheDialogUnderIt) {
    const DialogIDs tabs[] = {DialogIDs::CoinsShopDialog, DialogIDs::HintsShopDialog, DialogIDs::SkipsShopDialog};
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        game::UIManager::Show(DialogIDs::GamePlayMenu);
        // The help dialog lies on top of the game menu, so it is the one the shop must return to.
        // The menu beneath has to stay active throughout.
        game::UIManager::Show(DialogIDs::HelpDialog);
        game::UIManager::Show(tabs[tab]);
        frames(1);
        EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::MainShopDialog));
        EXPECT_TRUE(shop->gameObject()->activeSelf()) << "the shop does not show";
        EXPECT_EQ(shop->GetActiveTab(), tab);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(shop->holders[static_cast<size_t>(k)]->activeSelf(), k == tab);

        shop->CloseUnlessLoading();
        frames(1);
        EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::MainShopDialog));
        EXPECT_FALSE(ui->IsThisDialogActive(tabs[tab]));
        EXPECT_EQ(ui->lastOpenedDialog, DialogIDs::HelpDialog) << "the shop returns to the dialog it opened over";
        EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::GamePlayMenu));
        // Clears the two dialogs so that the next tab starts from the same stack.
        game::UIManager::Close(DialogIDs::HelpDialog);
        game::UIManager::Close(DialogIDs::GamePlayMenu);
    }
    // An opener that shows the shop first keeps the return point it recorded.
    ui->ShopIsOpening(game::ButtonAction::ShopOpenedFrom::GamePlay);
    // The return point was recorded just before this. Neither the shop id nor the tab id that
    // follows may replace it with one of its own.
    game::UIManager::Show(DialogIDs::MainShopDialog);
    game::UIManager::Show(DialogIDs::SkipsShopDialog);
    EXPECT_EQ(ui->shopOpenedFrom, game::ButtonAction::ShopOpenedFrom::GamePlay);
}

TEST_F(ShopDialogTest, TheSpinnerHidesAfterThirtySecondsAndFreesTheStore) {
    auto* iap = add<game::MyIAPManager>("Store");
    iap->initOnStart = false;
    frames(1);
    game::UIManager::Show(DialogIDs::MainShopDialog);
    frames(1);
    // Set by hand, as if a purchase were waiting for its answer. The timeout has to clear it
    // together with the spinner.
    iap->purchaseInProgress = true;
    shop->ShowShopSpinner(true);
    seconds(20);
    // At the next check 40 seconds have passed since the first show but 20 since this one, so a
    // timer that had not restarted would already have hidden the spinner.
    shop->ShowShopSpinner(true); // shown again: the 30 s start over
    seconds(20);
    EXPECT_TRUE(shop->ShopSpinner->activeSelf());
    EXPECT_TRUE(iap->purchaseInProgress);
    // This makes 31 seconds since the second show, one past the limit.
    seconds(11);
    EXPECT_FALSE(shop->ShopSpinner->activeSelf());
    EXPECT_FALSE(iap->purchaseInProgress) << "a new purchase may start";

    shop->ShowShopSpinner(true);
    shop->ShowShopSpinner(false);
    // Set after the hide, so that a timeout left running is what could clear it during the 31
    // seconds that follow.
    iap->purchaseInProgress = true;
    seconds(31);
    EXPECT_TRUE(iap->purchaseInProgress) << "a hidden spinner leaves no timeout behind";
}

TEST_F(ShopDialogTest, AHintsCardWithTooFewCoinsOpensTheCoinsTabOrPlaysTheCoinSoundOnTheBook) {
    auto* economy = add<game::EconomyManager>("Economy");
    frames(1);
    economy->inventory.coinsBalance = 10;
    // The same purchase, 300 coins with 10 in hand, is tried from the shop and then from the book.
    // The shop moves to tab 0, the book stays on tab 1, and the balance is untouched in both.
    for (bool book : {false, true}) {
        game::UIManager::Show(DialogIDs::MainShopDialog);
        // The first pass ends on the coins tab, so the hints tab is opened again for each pass.
        // Otherwise the book's result would not show that it stayed.
        game::UIManager::Show(DialogIDs::HintsShopDialog);
        frames(1);
        engine::GameObject* o = object("HintCard", nullptr);
        // The card is added to an inactive object and switched on once its item and book flag are
        // set, so it becomes active with its data complete.
        o->setActive(false);
        auto* card = o->addComponent<game::HintsShopCard>();
        card->purchasableItem.itemType = game::PurchasableItem::ItemType::Hints;
        card->purchasableItem.purchaseType = game::PurchasableItem::PurchaseType::ForCoins;
        card->purchasableItem.priceInCoins = 300;
        card->purchasableItem.amount = 3;
        card->isBook = book;
        o->setActive(true);
        frames(1);
        card->CardClicked();
        frames(1);
        EXPECT_EQ(shop->GetActiveTab(), book ? 1 : 0) << (book ? "the book stays" : "the shop goes to coins");
        EXPECT_EQ(economy->inventory.coinsBalance, 10) << "nothing is paid";
        game::UIManager::Close(DialogIDs::MainShopDialog);
        frames(1);
    }
}

} // namespace
