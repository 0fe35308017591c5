// The shop as shipped in the start scene, opened from the HUD's coin
// balance: its cards are buttons the coins page links for the gamepad, the
// chosen tab's button is marked, the hints and skips pages count their
// balances and show a bundle picture, and the coin cards carry their ribbons.
#include "support/LevelTestUtil.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/economy/MyIAPManager.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/shop/CoinsShopCard.h"
#include "game/shop/ScrollControllShop.h"
#include "game/shop/ShopDialogMain.h"
#include "game/shop/SortChildShopItems.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/ui/UIManager.h"

#include <string>

namespace {

using game::DialogIDs;
using game::testing::CorvaneIdRegistry;

// Each test begins with the shipped first room running and the shop already open on its coins tab,
// reached through the HUD button as a player would reach it. The cards, tabs and offers checked
// here are therefore the scene's own, not ones built by the test.
class ShippedShopTest : public level_test::LevelFixture {
protected:
    // The shop pointer is read after the HUD press and the half second that follows. The last
    // check wants the dialog active in the hierarchy, so an instance that exists but is hidden
    // fails here rather than later in a test body.
    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(startShippedFirstRoom());
        seconds(3);
        press("HudCoinsButton");
        seconds(0.5);
        shop = game::ShopDialogMain::instance.get();
        ASSERT_TRUE(shop && shop->gameObject()->activeInHierarchy()) << "the coin balance opens the shop";
    }
    // Finds the object by its test id and presses its Button component directly, so no pointer
    // position is involved. Two frames run afterwards, and callers can read the result at once. A
    // failed ASSERT leaves this helper alone; the caller carries on with its next line.
    void press(const std::string& testId) {
        engine::GameObject* object = CorvaneIdRegistry::findById(testId);
        ASSERT_TRUE(object && object->activeInHierarchy()) << testId;
        auto* button = object->getComponent<engine::Button>();
        ASSERT_TRUE(button) << testId << " is no button";
        button->press();
        frames(2);
    }
    static std::string textOf(const char* testId) {
        const engine::GameObject* o = CorvaneIdRegistry::findById(testId);
        const engine::UiText* t = o ? o->getComponent<engine::UiText>() : nullptr;
        return t ? t->text : "<none>";
    }

    game::ShopDialogMain* shop = nullptr;
};

TEST_F(ShippedShopTest, TheCoinCardsAreButtonsLinkedRoundForTheGamepad) {
    const auto* sorter = shop->coinsScroll->contentCoins->gameObject()->getComponent<game::SortChildShopItems>();
    ASSERT_TRUE(sorter);
    const auto& cards = sorter->newTempOrderList;
    ASSERT_GE(cards.size(), 3u) << "the three coin bundles at least";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_TRUE(cards[i]->gameObject()->getComponent<game::ShopCardBase>()) << "the card itself is the button";
        // The links form a ring: with three cards, card 0 leads right to card 1, and card 2 leads
        // back to card 0 through the modulo.
        EXPECT_EQ(cards[i]->navigation.selectOnRight, cards[(i + 1) % cards.size()]);
    }
    EXPECT_TRUE(cards[0]->isSelected());

    // The ribbons follow the items: most popular on the middle bundle, best value on the biggest.
    auto ribbons = [](const char* testId) {
        const auto* card = CorvaneIdRegistry::findById(testId)->getComponent<game::CoinsShopCard>();
        // ribbons[0] is best value and ribbons[1] most popular. Both lit would read "bestpopular",
        // so comparing with one word also proves that the other ribbon is off.
        return std::string(card->ribbons[0]->activeSelf() ? "best" : "") + (card->ribbons[1]->activeSelf() ? "popular" : "");
    };
    EXPECT_EQ(ribbons("ShopBuy_coins_500"), "");
    EXPECT_EQ(ribbons("ShopBuy_coins_1200"), "popular");
    EXPECT_EQ(ribbons("ShopBuy_coins_2500"), "best");
}

TEST_F(ShippedShopTest, TheChosenTabIsMarkedAndEachPageCountsItsBalance) {
    // One digit per tab animator, in the order coins, hints, skips. "010" means that hints is
    // marked and that the coins mark has gone out again.
    auto enabled = [this] {
        std::string s;
        for (const auto& a : shop->tabAnimators) s += a->getBool("Enabled") ? '1' : '0';
        return s;
    };
    EXPECT_EQ(enabled(), "100");
    press("ShopTabHints");
    EXPECT_EQ(enabled(), "010");
    seconds(0.5);
    EXPECT_NE(textOf("ShopHintsBalance"), "") << "the hints page shows the hint balance";
    const engine::GameObject* icons = CorvaneIdRegistry::findById("ShopBuy_hint_pack_3")->findChild("RewardIcons");
    ASSERT_TRUE(icons);
    EXPECT_TRUE(icons->child(1)->activeSelf()) << "hint_pack_3 shows the second pile";
    EXPECT_FALSE(icons->child(0)->activeSelf());
    press("ShopTabSkips");
    EXPECT_EQ(enabled(), "001");
    seconds(0.5);
    EXPECT_NE(textOf("ShopSkipsBalance"), "");
}

TEST_F(ShippedShopTest, CouponAndDiscountCardsSellTheirOwnProducts) {
    game::SpecialOfferController* offers = game::SpecialOfferController::instance.get();
    const game::MyIAPManager* store = game::MyIAPManager::instance.get();
    ASSERT_TRUE(offers && store);
    // The offer changes while the shop is open, so the shop is closed and opened again by the HUD
    // button before its cards are read.
    auto reopen = [this] {
        game::UIManager::instance->CloseShop();
        frames(2);
        press("HudCoinsButton");
        seconds(0.5);
    };

    // The length is in seconds. An hour is far more than the test waits, so the offer cannot run
    // out before the checks.
    offers->SetActive(game::SpecialOfferType::Coupon, true, 3600);
    reopen();
    auto first = [](const game::ShopDialogMain::Objects& cards) { return cards.front()->getComponent<game::CoinsShopCard>(); };
    const game::CoinsShopCard* coupon = first(shop->coupon_ShopCards);
    ASSERT_TRUE(coupon->gameObject()->activeInHierarchy());
    EXPECT_FALSE(CorvaneIdRegistry::isActive("ShopBuy_coins_500")) << "the regular cards make way";
    EXPECT_EQ(coupon->rewardText->text, "1000");
    EXPECT_EQ(coupon->oldRewardText->text, "500") << "the regular bundle crossed out";
    const game::PurchasableItem* listed = store->GetPurchasableItem2(coupon->purchasableItem.inAppPurchaseKey);
    ASSERT_TRUE(listed) << "the store catalogue lists " << coupon->purchasableItem.inAppPurchaseKey;
    EXPECT_EQ(listed->amount, 1000) << "the catalogue grants what the card shows";
    // With a shared key the coupon card would sell the regular bundle, whatever its labels say.
    EXPECT_NE(coupon->purchasableItem.inAppPurchaseKey, first(shop->regularShopCards)->purchasableItem.inAppPurchaseKey);

    // The coupon has to end first: while both offers run the coupon's cards win and the discount
    // card would stay hidden.
    offers->SetActive(game::SpecialOfferType::Coupon, false);
    offers->SetActive(game::SpecialOfferType::Discount, true, 3600);
    reopen();
    const game::CoinsShopCard* discount = first(shop->discount_ShopCards);
    ASSERT_TRUE(discount->gameObject()->activeInHierarchy());
    EXPECT_EQ(discount->discountText->text, "- 30 %");
    EXPECT_EQ(discount->oldPriceText->text, store->GetInappPrice("coins_500")) << "the regular price crossed out";
    listed = store->GetPurchasableItem2(discount->purchasableItem.inAppPurchaseKey);
    ASSERT_TRUE(listed);
    // The discount lowers the price and leaves the amount at 500, where the coupon raises the
    // amount from 500 to 1000.
    EXPECT_EQ(listed->amount, 500);
}

} // namespace
