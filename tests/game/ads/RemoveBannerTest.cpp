// The banner's close button placement, the no-banner period bought with a
// video and the offer's text with the offer's real hours.
#include "AdsTestUtil.h"

#include "engine/core/Time.h"
#include "game/ads/BannerXButtonInAppManager.h"
#include "game/ads/RemoveBannerForXController.h"
#include "game/ads/RemoveBannerOfferDialog.h"
#include "game/economy/EconomyManager.h"

using namespace ads_test;
using game::RemoveBannerForXController;
using game::RemoveBannerOfferDialog;

namespace {

// Checks the button position and the offer text through static functions, and the no-banner period
// through a controller whose start and end times live in the settings. RemoveBanner takes the
// hours from the controller's offer item and the start from the clock, so both are set before it
// is called. IsRemoveBannerActive then compares the clock with the stored end, which is how a
// period outlives the controller that began it.
class RemoveBannerTest : public AdsFixture {};

TEST_F(RemoveBannerTest, TheCloseButtonSitsOverTheBannersCorner) {
    struct Case {
        const char* name;
        float safeX, safeWidth, screenWidth;
        engine::Vec2 expected;
    };
    // A 1080 x 1920 canvas over a 1080 x 1920 safe area: scale 1.
    const Case cases[] = {
        {"no notch", 0, 1080, 1080, {1080 * 0.5f - 20, 100 - 35}},
        {"a left notch is added unscaled", 40, 1080, 1120, {1080 * 0.5f - 20 + 40, 100 - 35}},
        {"a narrower safe area shifts by the scaled difference", 0, 540, 1080, {1080 - 20 + 4 * (540 - 1080.0f), 200 - 35}},
    };
    for (const Case& c : cases) {
        // A safe width of 540 goes with a height of 960, half the canvas both ways, so the scale
        // is 2. The 100 high banner counts as 200, giving y = 165, and x is 1060 - 2160 = -1100.
        // At scale 1 without a notch the result is 520 and 65.
        const engine::Vec2 at = game::BannerXButtonInAppManager::ButtonPosition(1080, 100, {1080, 1920}, c.safeX, c.safeWidth,
                                                                               c.safeWidth == 540 ? 960 : 1920, c.screenWidth);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.name;
    }
}

TEST_F(RemoveBannerTest, ATwentyFourHourPeriodRunsThroughItsLastSecondAndSurvivesARestart) {
    auto* controller = add<RemoveBannerForXController>("RemoveBanner");
    frames(1);
    controller->RemoveBanner();
    EXPECT_EQ(controller->GetEndTime(), 0) << "no offer item: no period";
    game::PurchasableItem item;
    item.durationOfTurnOff = 24;
    controller->removeAdsForXItem = item;
    // Starts the period at second 1,000,000. Its 24 hours are 86,400 s, so the end is 1,086,400.
    clock.setUtcUnixMicros(1'000'000LL * 1'000'000);
    controller->RemoveBanner();
    EXPECT_EQ(RemoveBannerForXController::ReadLong(RemoveBannerForXController::kStartKey), 1'000'000);
    EXPECT_EQ(controller->GetEndTime(), 1'086'400);
    // The settings hold the time as two integers, a low and a high half. The default of -1 tells a
    // stored 0 in the high half from a key that was never written.
    EXPECT_EQ(store().getInt("disableBannerTimeEnd_lowBits", -1), 1'086'400);
    EXPECT_EQ(store().getInt("disableBannerTimeEnd_highBits", -1), 0);
    // The old controller goes with the engine, so from here on the new one is used, and it can
    // know the period only from the settings.
    restartEngine();
    auto* again = add<RemoveBannerForXController>("RemoveBanner");
    frames(1);
    clock.setUtcUnixMicros(1'086'400LL * 1'000'000);
    EXPECT_TRUE(again->IsRemoveBannerActive());
    clock.setUtcUnixMicros(1'086'401LL * 1'000'000);
    EXPECT_FALSE(again->IsRemoveBannerActive());

    // Needs more than 32 bits, so the value comes back whole only if the high half, here 1, is
    // stored and joined again.
    RemoveBannerForXController::StoreLong("wide", 0x1'2345'6789LL);
    EXPECT_EQ(RemoveBannerForXController::ReadLong("wide"), 0x1'2345'6789LL);
    EXPECT_FALSE(again->ShouldShowOffer()) << "not outside the gameplay screen";
}

TEST_F(RemoveBannerTest, TheOffersVideoBuysAPeriodNotAdRemovalForEver) {
    auto* controller = add<RemoveBannerForXController>("RemoveBanner");
    auto* economy = add<game::EconomyManager>("Economy");
    frames(1);
    game::PurchasableItem item;
    item.itemType = game::PurchasableItem::ItemType::RemoveAdsForXTime;
    item.purchaseType = game::PurchasableItem::PurchaseType::ForVideo;
    item.durationOfTurnOff = 24;
    // The item is set on the controller as well as passed to the purchase, because RemoveBanner
    // starts no period without an offer item of its own.
    controller->removeAdsForXItem = item;
    economy->ItemPurchased(&item);
    EXPECT_TRUE(controller->IsRemoveBannerActive());
    EXPECT_FALSE(economy->inventory.adsAreRemoved);
}

TEST_F(RemoveBannerTest, TheOfferTextShowsTheItemsHours) {
    struct Case {
        const char* text;
        const char* filled;
    };
    // The number between the two markers is replaced together with them, in either marker order
    // and at each place it occurs. With one marker missing, the text is left as it is.
    const Case cases[] = {
        {"No banner for [x]24[y] hours", "No banner for 12 hours"},
        {"[y]24[x] h, [y]24[x] h", "12 h, 12 h"},
        {"No banner for [x]24 hours", "No banner for [x]24 hours"},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoveBannerOfferDialog::FillDuration(c.text, "12"), c.filled) << c.text;
    // Whole hours are written without decimals, while a fraction is kept.
    EXPECT_EQ(RemoveBannerOfferDialog::HoursText(12), "12");
    EXPECT_EQ(RemoveBannerOfferDialog::HoursText(1.5f), "1.5");

    auto* controller = add<RemoveBannerForXController>("RemoveBanner");
    game::PurchasableItem item;
    item.durationOfTurnOff = 6; // set by remote configuration
    controller->removeAdsForXItem = item;
    auto* label = world().createObject("Text")->addComponent<engine::UiText>();
    label->text = "No banner for [x]24[y] hours";
    auto* dialog = add<RemoveBannerOfferDialog>("Offer");
    dialog->dialog_text = label;
    // The label says 24 but the item says 6, so the result shows that the hours come from the
    // controller's item and not from the text.
    dialog->LocalizedText();
    EXPECT_EQ(label->text, "No banner for 6 hours");
}

} // namespace
