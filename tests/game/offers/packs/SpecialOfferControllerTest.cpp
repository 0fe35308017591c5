// The older offers' controller on the fake clock: stored dates, the start
// rules, the restore after a restart, the per-frame end, the show
// decisions of the level flows and the time-left text.
#include "support/LevelTestUtil.h"

#include "game/level/LevelOrder.h"
#include "game/offers/packs/SpecialOfferController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::SpecialOfferController;
using Type = game::SpecialOfferType;

// Every test gets a controller with known durations and limits, and moves time only through the
// fake clock. The stored values outlive restart(), while the controller object does not, which is
// what separates the restore tests from the others.
class SpecialOfferControllerTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        build();
    }
    // The controller as a fresh start makes it: every pack a one-hour run
    // with a two-hour cool-off and two starts per install.
    void build() {
        // Reassigns the pointer, so a reference or event subscription taken from the previous
        // controller must not be used after a restart.
        offers = add<SpecialOfferController>("Offers");
        for (Type t : {Type::StarterPack, Type::StandardPack, Type::TempPack}) {
            game::OfferPackItem& p = pack(t);
            p.item.remoteConfigId = t == Type::StarterPack ? "starter_pack" : t == Type::TempPack ? "special_offer_temp" : "special_offer";
            p.duration = 3600;
            p.offerNorAvailableForXHours = 2;
            p.maxActivationCount = 2;
        }
        offers->specialOfferCoupon.duration = offers->specialOfferDiscount.duration = 3600;
        offers->specialOfferCoupon.maxActivationCount = offers->specialOfferDiscount.maxActivationCount = 3;
        // One frame lets the controller start up. SetUpSpecialOffer is left to the tests, because
        // some of them check the state before it.
        frames(1);
    }
    // The settings are applied again because the new controller knows nothing of the old one's
    // fields. Only what was written to the store can bring a run back.
    void restart() {
        restartEngine();
        build();
    }
    game::OfferPackItem& pack(Type t) {
        return t == Type::StarterPack ? offers->starterPack : t == Type::TempPack ? offers->tempPack : offers->standard_pack;
    }
    int stored(const char* key) { return store().getInt(key, 0); }
    // Advances the clock and then runs a frame, so the per-frame check sees the new time and can
    // end a run. Tests that call clock.advance alone skip that check, as if the game were closed
    // meanwhile.
    void later(double s) {
        clock.advance(s);
        frames(1);
    }

    SpecialOfferController* offers = nullptr;
};

// Checks the stored form as well as the round trip, since dates are kept as text and a change of
// format would make dates already in the store unreadable.
TEST_F(SpecialOfferControllerTest, APackedDateIsNegativeTextAndReadsBackTheSameInstant) {
    const engine::DateTime at = SpecialOfferController::now();
    SpecialOfferController::writeDate("when", at);
    const std::string text = store().getString("when");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[0], '-') << "the local kind sets the top bit";
    ASSERT_TRUE(SpecialOfferController::readDate("when"));
    EXPECT_EQ(*SpecialOfferController::readDate("when"), at);

    // Nothing stored, plain words, digits with trailing letters and a number too large for 64
    // bits: each must read as no date instead of a partial or wrapped value.
    for (const char* bad : {"", "soon", "12abc", "99999999999999999999"}) {
        store().setString("when", bad);
        EXPECT_FALSE(SpecialOfferController::readDate("when")) << bad;
    }
    EXPECT_FALSE(SpecialOfferController::readDate("never written"));
}

TEST_F(SpecialOfferControllerTest, AStartNeedsEveryRuleAndStoresItsRun) {
    auto* order = add<game::LevelOrder>("Order");
    struct Case {
        const char* what;
        bool enabled;
        int maxStarts;
        int activateOnLevel;
        int startedLevelIndex;
        bool starts;
    } cases[] = {
        {"all rules hold", true, 2, 5, 4, true},
        {"disabled", false, 2, 0, 0, false},
        {"no starts allowed", true, 0, 0, 0, false},
        {"level not reached", true, 2, 5, 3, false},
        {"no level restriction", true, 2, 1, 0, true},
    };
    for (const Case& c : cases) {
        // Clears what an earlier case left behind. Without this the first successful start would
        // use up one of the allowed starts and could put a cool-off in the way of the next cases.
        store().deleteKey("totalSpecialOffersActivatedStarter");
        store().deleteKey("SpecialOfferCoolOffTimeStarterPack");
        offers->starterPack.active = false;
        offers->starterPack.item.enabled = c.enabled;
        offers->starterPack.maxActivationCount = c.maxStarts;
        offers->starterPack.activateOnLevel = c.activateOnLevel;
        order->startedLevelIndex = c.startedLevelIndex;
        offers->ActivateStarterPack();
        EXPECT_EQ(offers->starterPack.active, c.starts) << c.what;
        // A refused start must leave the counter alone, otherwise failed attempts would eat into
        // the starts allowed per install.
        EXPECT_EQ(stored("totalSpecialOffersActivatedStarter"), c.starts ? 1 : 0) << c.what;
    }
    // The last case did start, and the clock has not moved since, so the full 3600 seconds are
    // left.
    EXPECT_EQ(offers->GetDurationOfSpecialOffer(Type::StarterPack), "01:00:00");
}

TEST_F(SpecialOfferControllerTest, TheCoolOffBlocksARestartUntilItIsOver) {
    offers->SetUpSpecialOffer();
    offers->ActivateStandardPack();
    ASSERT_TRUE(offers->standard_pack.active);
    // One second past the 3600 of the run, so the frame inside later() finds it over and writes
    // the end marker.
    later(3601);
    EXPECT_FALSE(offers->standard_pack.active) << "the run ended with its hour";
    EXPECT_EQ(store().getString("DeactivateSpecialOffer"), "asa");

    offers->ActivateStandardPack();
    EXPECT_FALSE(offers->standard_pack.active) << "two hours of cool-off after the end";
    // The cool-off is two hours, or 7200 seconds. Once they have passed, the same call that was
    // just refused succeeds and raises the start counter to 2.
    later(2 * 3600);
    offers->ActivateStandardPack();
    EXPECT_TRUE(offers->standard_pack.active);
    EXPECT_EQ(stored("totalSpecialOffersActivated"), 2);

    // The counter now equals maxActivationCount, so an ordinary start is refused however long the
    // wait. Only the forced start gets past it.
    later(3601 + 2 * 3600);
    offers->ActivateStandardPack();
    EXPECT_FALSE(offers->standard_pack.active) << "two starts per install";
    offers->ForceActivateSpecialOffer();
    EXPECT_TRUE(offers->standard_pack.active) << "a forced start ignores the rules";
    EXPECT_FALSE(store().hasKey("DeactivateSpecialOffer")) << "and clears the end marker";
}

TEST_F(SpecialOfferControllerTest, ARestartWithinTheRunKeepsItsEndTime) {
    offers->ActivateTempPack();
    ASSERT_TRUE(offers->tempPack.active);
    // No frame runs between the advance and the restart, so the run is neither checked nor ended
    // by the old controller.
    clock.advance(1800);
    restart();
    EXPECT_FALSE(offers->tempPack.active) << "nothing runs before the start-up set-up";
    offers->SetUpSpecialOffer();
    EXPECT_TRUE(offers->tempPack.active);
    // Started at 0 with 3600 seconds and read at 1800, so 1800 are left. Counting from the restart
    // would show a full hour again.
    EXPECT_EQ(offers->GetDurationOfSpecialOffer(Type::TempPack), "00:30:00") << "the end is start + duration, not now + duration";

    // Closed at half time and opened an hour later: off, with no end marker.
    clock.advance(3600);
    // The clock is now 5400 seconds past the start, beyond the 3600 of the run. The restore just
    // leaves the pack off, and the marker stays absent because it belongs to a run ended while the
    // game was open.
    restart();
    offers->SetUpSpecialOffer();
    EXPECT_FALSE(offers->tempPack.active);
    EXPECT_FALSE(store().hasKey("DeactivateSpecialOfferTemp"));
}

TEST_F(SpecialOfferControllerTest, AnEndedRunIsNotRestoredAndABoughtPackStaysOff) {
    offers->SetUpSpecialOffer();
    offers->ActivateStarterPack();
    offers->DeactivateSpecialOffer(Type::StarterPack); // bought
    EXPECT_FALSE(offers->starterPack.active);
    // No time passes here, so the run would still be within its hour. Only the stored end marker
    // can keep it from coming back.
    restart();
    offers->SetUpSpecialOffer();
    EXPECT_FALSE(offers->starterPack.active) << "the end marker stops the restore";
}

TEST_F(SpecialOfferControllerTest, TheCouponEndsWithItsFlagAndItsEventAlsoAcrossARestart) {
    int expired = 0;
    // The listener belongs to this controller instance. After the restart below a new one has to
    // be added, and the count is reset so that only the new controller's event is measured.
    offers->specOfferCouponExpiredEvent.add([&] { ++expired; });
    offers->SetUpSpecialOffer();
    EXPECT_TRUE(offers->ShouldShowSpecialOfferDialogCoupon()) << "asking starts the coupon";
    EXPECT_EQ(stored("specialOfferCoupon"), 1);
    later(3601);
    EXPECT_FALSE(offers->specialOfferCoupon.active);
    EXPECT_EQ(stored("specialOfferCoupon"), 0);
    EXPECT_EQ(expired, 1);

    // A restart after its end: not running, and the event tells the screens.
    restart();
    expired = 0;
    offers->specOfferCouponExpiredEvent.add([&] { ++expired; });
    // Called directly on the offer, without the start-up set-up, to show that the check by itself
    // notices the expired run and raises the event.
    offers->specialOfferCoupon.CheckSpecialOffer();
    EXPECT_FALSE(offers->specialOfferCoupon.active);
    EXPECT_EQ(expired, 1);
}

TEST_F(SpecialOfferControllerTest, ACouponOnlyTheRemoteDocumentSwitchesOnIsRestoredWhenTheDocumentArrives) {
    struct Case {
        const char* name;
        double minutesIn; // since the coupon started, at the restart
        bool running;
        const char* left;
    } cases[] = {{"within its hour", 20, true, "00:40:00"}, {"past its hour", 61, false, "00:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        offers->specialOfferCoupon.enabled = true;
        offers->SetActive(Type::Coupon, true, 3600);
        ASSERT_TRUE(offers->specialOfferCoupon.active);
        clock.advance(c.minutesIn * 60);
        // The shipped scene has the coupon off; the remote document switches it on.
        restart();
        // Must come after restart() and before SetUpSpecialOffer, because the set-up decides by
        // this flag whether to restore.
        offers->specialOfferCoupon.enabled = false;
        int expired = 0;
        offers->specOfferCouponExpiredEvent.add([&] { ++expired; });
        offers->SetUpSpecialOffer();
        EXPECT_FALSE(offers->specialOfferCoupon.active) << "the start-up restore sees the coupon off";
        // The arriving document turns the coupon on, and only then can the stored run be picked
        // up. It must continue from its old start, not begin a new hour.
        offers->ReadRemoteDocuments(R"({"enabled": true, "duration": 3600})", "");
        EXPECT_EQ(offers->specialOfferCoupon.active, c.running);
        EXPECT_EQ(stored("specialOfferCoupon"), c.running ? 1 : 0);
        if (c.running) {
            EXPECT_EQ(offers->GetDurationOfSpecialOffer(Type::Coupon), c.left) << "the time it had left";
        } else {
            // At least one event is required rather than exactly one, as the end may be noticed at
            // more than one step of the start-up.
            EXPECT_GE(expired, 1) << "the screens hear of its end";
        }
        later(1);
        EXPECT_EQ(offers->specialOfferCoupon.active, c.running) << "the per-frame check keeps a restored run";
        // Ends the run and removes the traces of that end, so the second case begins without a
        // marker or a cool-off.
        offers->DeactivateSpecialOffer(Type::Coupon);
        store().deleteKey("DeactivateSpecialOfferCoupon");
        store().deleteKey("SpecialOfferCoolOffTimeCoupon");
    }
}

TEST_F(SpecialOfferControllerTest, APackDialogIsDueOncePerStart) {
    offers->ActivateStarterPack();
    EXPECT_TRUE(offers->ShouldShowSpecialOfferDialogStarter());
    // Asked twice in a row to show that the question has no side effect on the counter. Only
    // PackDialogShown uses up the showing.
    EXPECT_TRUE(offers->ShouldShowSpecialOfferDialogStarter()) << "asking alone counts nothing";
    offers->PackDialogShown(Type::StarterPack);
    EXPECT_FALSE(offers->ShouldShowSpecialOfferDialogStarter());
    EXPECT_FALSE(offers->ShouldShowSpecialOfferDialogOnLevelDone());

    // The coupon and the discount: once per install.
    EXPECT_TRUE(offers->ShouldShowSpecialOfferDialogDiscount());
    offers->PackDialogShown(Type::Discount);
    offers->DeactivateSpecialOffer(Type::Discount);
    // A new run would make a pack due again, but for the discount the earlier showing still
    // counts.
    offers->SetActive(Type::Discount, true);
    EXPECT_FALSE(offers->ShouldShowSpecialOfferDialogDiscount()) << "not even while a later run goes on";
}

// A pack is due while it has more starts than showings. The first due pack settles the answer by
// whether it runs, so a due starter that has ended gives false even with a due, running standard
// pack behind it.
TEST_F(SpecialOfferControllerTest, TheLevelDoneDecisionTakesTheFirstPackWithAShowingDue) {
    struct Case {
        const char* what;
        bool starterDue, starterRuns, standardDue, standardRuns;
        bool expected;
    } cases[] = {
        {"nothing started", false, false, false, false, false},
        {"a running starter", true, true, false, false, true},
        {"a started starter that ended hides the standard", true, false, true, true, false},
        {"a standard after a shown starter", false, true, true, true, true},
    };
    for (const Case& c : cases) {
        // Starts are fixed at 1, so a shown count of 0 makes a pack due and 1 makes it not due.
        // The active flags are set directly to allow combinations a normal start would not
        // produce.
        store().setInt("totalSpecialOffersActivatedStarter", 1);
        store().setInt("totalSpecialOfferDialogsShownStarter", c.starterDue ? 0 : 1);
        store().setInt("totalSpecialOffersActivated", 1);
        store().setInt("totalSpecialOfferDialogsShown", c.standardDue ? 0 : 1);
        offers->starterPack.active = c.starterRuns;
        offers->standard_pack.active = c.standardRuns;
        EXPECT_EQ(offers->ShouldShowSpecialOfferDialogOnLevelDone(), c.expected) << c.what;
    }
    // Takes both packs out of the decision, leaving the backup offer as the only possible reason
    // for a showing.
    offers->starterPack.active = offers->standard_pack.active = false;
    store().setInt("totalSpecialOfferDialogsShownStarter", 1);
    store().setInt("totalSpecialOfferDialogsShown", 1);
    offers->bckup_rv_offer.item.enabled = true;
    offers->ActivateBckupOffer();
    EXPECT_FALSE(offers->ShouldShowSpecialOfferDialogOnLevelDone()) << "the backup offer only where the switch allows";
    offers->show_backup_dialog_only_on_level_done = true;
    EXPECT_TRUE(offers->ShouldShowSpecialOfferDialogOnLevelDone());
    EXPECT_TRUE(offers->ShouldShowSpecialOfferRewardedVideoDialogBackupOffer());
}

// Fractions are cut off and not rounded: 59.9 gives 59 seconds. 3725 is one hour, two minutes and
// five seconds, and 100 hours need three digits because there is no day field.
TEST(SpecialOfferTimeLeft, HoursAreNotWrappedAndAnEndShowsZero) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"}, {-3, "00:00:00"}, {0.9, "00:00:00"}, {59.9, "00:00:59"},
                 {3725, "01:02:05"}, {100 * 3600, "100:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(SpecialOfferController::formatDuration(c.seconds), c.text) << c.seconds;
}

} // namespace
