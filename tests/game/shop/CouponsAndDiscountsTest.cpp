// The coupon and the discount: their documents, their stored running flags,
// their dialogs' counters and texts, and a discount of no percent.
#include "support/LevelTestUtil.h"

#include "engine/ui/UiText.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/shop/CoinsShopCard.h"
#include "game/shop/SpecialOfferCouponDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::SpecialOfferCoupon;
using game::SpecialOfferDiscount;
using Type = game::SpecialOfferType;

// Checks the coupon and discount offers from their stored form to the texts the player sees.
// Documents are parsed straight into the offer objects, the controller combines them with a
// running flag from the store, and the dialogs and the coins card read the controller's offers
// when they are enabled. Dialogs and cards are therefore built inactive, given their text fields
// and only then switched on. Offer values are set before that moment, or the texts are refreshed
// by an explicit call.
class CouponsAndDiscountsTest : public level_test::LevelFixture {
protected:
    // The controller is added after the engine has started, and one frame passes before a test
    // touches it.
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        offers = add<game::SpecialOfferController>("Offers");
        frames(1);
    }
    // The initial text matters to the callers: it is either a sentence with placeholders or a
    // marker that shows whether the code wrote to the field.
    engine::Handle<engine::UiText> text(const std::string& name, engine::GameObject* parent, const std::string& initial = "") {
        auto* t = world().createObject(name, parent)->addComponent<engine::UiText>();
        t->text = initial;
        return t;
    }
    game::SpecialOfferController* offers = nullptr;
};

// Needs no fixture, as the offers read and write JSON without the engine. The exact string fixes
// the order of the keys and the number format: the duration is written as 600.0, the percentage as
// 30.
TEST(CouponDocuments, TheFieldsRoundTripInOrderAndAPartialDocumentOverwritesOnlyItsKeys) {
    SpecialOfferDiscount d;
    d.duration = 600;
    d.discountPercent = 30;
    d.isXmas = true;
    EXPECT_EQ(d.GetJson(), R"({"remoteConfigId":"specialOfferDiscount","enabled":true,"activateOnLevel":0,"active":false,)"
                           R"("maxActivationCount":0,"duration":600.0,"discountPercent":30,"offerNorAvailableForXHours":0.0,)"
                           R"("isXmas":true,"SpecialOfferType":5})");
    SpecialOfferDiscount copy;
    copy.LoadFromJson(d.GetJson());
    EXPECT_EQ(copy.GetJson(), d.GetJson());

    SpecialOfferCoupon c;
    c.maxActivationCount = 2;
    // Only two keys are given, one of them a whole number for a field that is written with
    // decimals. The activation count set beforehand has to survive.
    c.LoadFromJson(R"({"duration": 90, "offerNorAvailableForXHours": 1.5})");
    EXPECT_EQ(c.duration, 90);
    EXPECT_EQ(c.offerNorAvailableForXHours, 1.5);
    EXPECT_EQ(c.maxActivationCount, 2) << "absent keys keep their values";
    EXPECT_EQ(c.specialOfferType, Type::Coupon);

    // Covers text that is no JSON, JSON that is no object, a value of the wrong type and an empty
    // document. Each leaves the earlier duration of 5 in place.
    for (const char* bad : {"not json", "[1,2]", R"({"duration": "long"})", ""}) {
        SpecialOfferCoupon before;
        before.duration = 5;
        before.LoadFromJson(bad);
        EXPECT_EQ(before.duration, 5) << bad;
    }
}

// The stored flag outranks the document: 1 turns the coupon on, 0 or no flag turns it off, and
// another value such as 7 leaves it as it was. The event comes in the two rows where an active
// coupon turns inactive.
TEST_F(CouponsAndDiscountsTest, TheRunningFlagDecidesAndOnlyAnEndRaisesTheEvent) {
    struct Case {
        const char* what;
        int flag; // -1: absent
        bool wasActive;
        bool active;
        int events;
    } cases[] = {
        {"first start, no flag", -1, true, false, 1},
        {"running", 1, false, true, 0},
        {"ended", 0, true, false, 1},
        {"a value of neither kind", 7, true, true, 0},
    };
    for (const Case& c : cases) {
        int events = 0;
        // The listener refers to this round's counter, so the one from the previous round is
        // removed before a new one is added.
        offers->specOfferCouponExpiredEvent.clear();
        offers->specOfferCouponExpiredEvent.add([&] { ++events; });
        if (c.flag < 0) store().deleteKey(SpecialOfferCoupon::kRunningFlag);
        else store().setInt(SpecialOfferCoupon::kRunningFlag, c.flag);
        offers->specialOfferCoupon.active = c.wasActive;
        // The document says active in every row, yet the rows without a flag and with flag 0 still
        // end inactive.
        offers->ReadRemoteDocuments(R"({"active": true})", "");
        EXPECT_EQ(offers->specialOfferCoupon.active, c.active) << c.what << ": a document cannot switch it on alone";
        EXPECT_EQ(events, c.events) << c.what;
    }
}

// The two dialog ids share one class, one set of texts and one stored counter, so opening each of
// them once brings the counter to 2.
TEST_F(CouponsAndDiscountsTest, TheDiscountDialogWritesItsBadgeIntoTheSentenceAndBothLooksCountTogether) {
    offers->specialOfferDiscount.discountPercent = 25;
    offers->SetActive(Type::Discount, true, 90);
    for (game::DialogIDs id : {game::DialogIDs::SpecialOfferDiscountDialog, game::DialogIDs::SpecialOfferDiscountXmasDialog}) {
        engine::GameObject* o = world().createObject("Dialog");
        o->setActive(false);
        auto* dialog = o->addComponent<game::SpecialOfferDiscountDialog>();
        dialog->dialogId = id;
        // Two placeholders show that every ### is replaced, not just the first.
        dialog->offerText = text("Offer", o, "Now ### on all coins, ### off!");
        dialog->flagText = text("Flag", o);
        dialog->timeText = text("Time", o);
        o->setActive(true);
        EXPECT_EQ(dialog->offerText->text, "Now -25% on all coins, -25% off!");
        EXPECT_EQ(dialog->flagText->text, "-25%");
        // 90 seconds are shown as no hours, one minute and thirty seconds.
        EXPECT_EQ(dialog->timeText->text, "00:01:30");
        seconds(1.05);
        dialog->SetSpecialOffer();
        EXPECT_EQ(dialog->offerText->text, "Now -25% on all coins, -25% off!") << "the sentence is not replaced twice";
    }
    EXPECT_EQ(store().getInt("totalSpecialOfferDialogsShownDiscount"), 2);
}

// A badge exists for 25 and 100 percent but not for 0, a negative value or 150. An empty badge
// still removes the placeholder, so "Save ###" becomes "Save " with its trailing space.
TEST_F(CouponsAndDiscountsTest, ADiscountOfNoPercentShowsNoBadge) {
    struct Case {
        int percent;
        const char* badge;
    } cases[] = {{25, "-25%"}, {0, ""}, {-10, ""}, {100, "-100%"}, {150, ""}};
    for (const Case& c : cases) {
        offers->specialOfferDiscount.discountPercent = c.percent;
        EXPECT_EQ(offers->specialOfferDiscount.Badge(), c.badge) << c.percent;
        EXPECT_EQ(game::SpecialOfferDiscountDialog::withBadge("Save ###", c.badge), std::string("Save ") + c.badge);
    }

    // A coins card while a discount of 0 runs writes no "- 0 %" badge.
    offers->specialOfferDiscount.discountPercent = 0;
    offers->SetActive(Type::Discount, true, 60);
    engine::GameObject* o = world().createObject("Card");
    o->setActive(false);
    auto* card = o->addComponent<game::CoinsShopCard>();
    card->purchasableItem.amount = 500;
    // The text "none" stays if the card does not write to the field, which tells an untouched text
    // from one that was cleared.
    card->discountText = text("Discount", o, "none");
    card->rewardText = text("Reward", o);
    o->setActive(true);
    frames(2);
    EXPECT_EQ(card->rewardText->text, "500");
    EXPECT_EQ(card->discountText->text, "none");
    offers->specialOfferDiscount.discountPercent = 40;
    // The card does not follow the changed percentage by itself here; SetCard writes the text
    // again. Its format has spaces, "- 40 %", unlike the dialogs' "-40%".
    card->SetCard();
    EXPECT_EQ(card->discountText->text, "- 40 %");
}

TEST_F(CouponsAndDiscountsTest, TheCouponDialogCountsEachOpeningAndShowsTheTimeLeft) {
    // 3725 seconds are 3600 + 2 * 60 + 5, hence 01:02:05 below.
    offers->SetActive(Type::Coupon, true, 3725);
    engine::GameObject* o = world().createObject("Coupon");
    o->setActive(false);
    auto* dialog = o->addComponent<game::SpecialOfferCouponDialog>();
    dialog->timeText = text("Time", o);
    // The same object is switched on twice, so the count is tied to each enable and not to the
    // creation of the dialog.
    for (int opening = 1; opening <= 2; ++opening) {
        o->setActive(true);
        EXPECT_EQ(dialog->timeText->text, "01:02:05");
        o->setActive(false);
        EXPECT_EQ(store().getInt("totalSpecialOfferDialogsShownCoupon"), opening);
    }
    EXPECT_FALSE(offers->ShouldShowSpecialOfferDialogCoupon()) << "shown once: never offered again";
}

} // namespace
