// The offer dialog, its buttons and reward dialog, the icon slots and the
// tester dialog: what they show, and that goods arrive exactly once.

#include "game/offers/OffersFixture.h"

#include "game/offers/NewSpecialOfferCheatDialog.h"
#include "game/offers/NewSpecialOfferDialog.h"
#include "game/offers/NewSpecialOfferIconButton.h"
#include "game/offers/NewSpecialOfferRewardDialog.h"
#include "game/offers/OfferUi.h"
#include "game/room/RoomStatics.h"
#include "game/CheatAccess.h"

namespace offers_test {
namespace {

using game::DialogIDs;

// The larger units decide what is printed. 90061 s is 86400 + 3600 + 61, so both texts stop at "1d
// 1h". 3725 s is 3600 + 2 * 60 + 5: the dialog adds zero-padded minutes and seconds, while the
// icon leaves the seconds out and does not pad the minutes. Below an hour both texts agree, and
// below a minute "0m" stays in front.
TEST(OfferUiTest, CountdownTexts) {
    struct Case {
        int64_t seconds;
        const char* dialog;
        const char* icon;
    } cases[] = {{90061, "1d 1h", "1d 1h"}, {3725, "1h 02m 05s", "1h 2m"}, {65, "1m 05s", "1m 05s"}, {59, "0m 59s", "0m 59s"}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::offer_ui::dialogCountdown(c.seconds), c.dialog) << c.seconds;
        EXPECT_EQ(game::offer_ui::iconCountdown(c.seconds), c.icon) << c.seconds;
    }
}

// The percentage is the saving over the old price: (4.99 - 2.99) / 4.99 is about 0.4008 and gives
// 40, and (4 - 3) / 4 gives 25. There is no percentage when either price is 0, when both are
// equal, or when the new price is the higher one.
TEST(OfferUiTest, DiscountPercent) {
    struct Case {
        float price, oldPrice;
        std::optional<int> percent;
    } cases[] = {{2.99f, 4.99f, 40}, {3.0f, 4.0f, 25}, {4.99f, 4.99f, std::nullopt}, {2.99f, 0, std::nullopt},
                 {0, 4.99f, std::nullopt}, {5.99f, 4.99f, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(game::offer_ui::discountPercent(c.price, c.oldPrice), c.percent) << c.price << " " << c.oldPrice;
}

class OfferDialogTest : public OffersFixture {
protected:
    void SetUp() override {
        OffersFixture::SetUp();
        add<game::LevelOrder>("LevelOrder");
        // Records the id of each close request, so that tests can count how often the level flow
        // was told to go on.
        ui->closeDialog.add([this](DialogIDs id) { closed.push_back(id); });
        root = world().createObject("OfferDialog");
        // The root is inactive while the dialog and its fields are put together; open() switches
        // it on once everything is wired.
        root->setActive(false);
        dialog = root->addComponent<game::NewSpecialOfferDialog>();
        dialog->headerText = text("Title");
        dialog->descriptionText = text("Description");
        dialog->timerText = text("Timer");
        dialog->discountText = text("Discount");
        dialog->oldPriceText = text("OldPrice");
        dialog->coinsText = text("Coins");
        dialog->timerObject = object("TimerObject");
        dialog->discountHolder = object("DiscountHolder");
        dialog->oldPriceHolder = object("OldPriceHolder");
        dialog->coinsObject = object("CoinsObject");
        dialog->resourcesHolder = object("Resources");
        dialog->backgroundBackup = object("Backup");
        dialog->backgroundImage = add<engine::RawImage>("Background", root);
        closeButton = add<engine::Button>("Close", root);
        dialog->closeButton = closeButton;
        // button() uses the enum's numeric value as an index into this vector, so the types have
        // to be pushed in the order of their values. A type added to the enum needs its place here
        // too.
        for (ButtonType type : {ButtonType::Billing, ButtonType::RewardedVideo, ButtonType::CollectResources, ButtonType::Close}) {
            auto* button = add<game::NewSpecialOfferButton>(engine::enumName(type), root);
            button->buttonType = type;
            button->buttonLabelText = add<engine::UiText>("Label", button->gameObject());
            dialog->childButtons.push_back(button);
            buttons.push_back(button);
        }
    }
    engine::UiText* text(const std::string& name) { return add<engine::UiText>(name, root); }
    engine::GameObject* object(const std::string& name) { return world().createObject(name, root); }
    // The offer has to be selected before the root is activated, because the dialog reads the
    // selection from the manager when it starts to show.
    void open(const std::string& id) {
        manager->SetSelectedOfferForDialog(id);
        root->setActive(true);
        frames(2);
    }
    // Looks at the object's own flag and not at its parents; a null object counts as off.
    static bool on(const engine::GameObject* o) { return o && o->activeSelf(); }
    int closedCount(DialogIDs id) const { return static_cast<int>(std::count(closed.begin(), closed.end(), id)); }
    game::NewSpecialOfferButton* button(ButtonType type) { return buttons[static_cast<size_t>(type)]; }
    // Sold for 2.99 EUR as offer_pack, with offer_pack_old at 4.99 EUR as the struck price, both
    // from the fixture's store. It replaces the 100 coins of offer() with 300 and adds two hints.
    Offer storeOffer() {
        Offer o = offer("store", Placement::LevelComplete);
        o.offerButtonType = ButtonType::Billing;
        o.iapProductId = "offer_pack";
        o.discountIapProductId = "offer_pack_old";
        o.coins = 300;
        o.hints = 2;
        o.titleText = "Big pack";
        return o;
    }

    engine::GameObject* root = nullptr;
    game::NewSpecialOfferDialog* dialog = nullptr;
    engine::Button* closeButton = nullptr;
    std::vector<game::NewSpecialOfferButton*> buttons;
    std::vector<DialogIDs> closed;
};

TEST_F(OfferDialogTest, TheDialogShowsTheOfferWithItsOneButtonPriceAndDiscount) {
    process({storeOffer()}, {"store"});
    open("store");
    EXPECT_EQ(dialog->headerText->text, "Big pack");
    EXPECT_TRUE(on(dialog->headerText->gameObject()));
    EXPECT_FALSE(on(dialog->descriptionText->gameObject())) << "an empty text hides";
    // 24 hours are exactly 86400 s. One second less would no longer fill a day, so this also shows
    // that the frames run so far did not use up offer time.
    EXPECT_EQ(dialog->timerText->text, "1d 0h");
    EXPECT_EQ(dialog->coinsText->text, "300");
    EXPECT_EQ(dialog->discountText->text, "40%");
    EXPECT_EQ(dialog->oldPriceText->text, "4.99 EUR");
    EXPECT_TRUE(on(dialog->discountHolder.get()) && on(dialog->oldPriceHolder.get()));
    EXPECT_TRUE(dialog->backgroundImage->mainTexture());
    EXPECT_FALSE(on(dialog->backgroundBackup.get()));
    // Positions follow SetUp: Billing, RewardedVideo, CollectResources, Close. A Billing offer
    // therefore leaves just the first one on.
    std::vector<bool> shownButtons;
    for (auto* b : buttons) shownButtons.push_back(b->gameObject()->activeSelf());
    EXPECT_EQ(shownButtons, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(button(ButtonType::Billing)->buttonLabelText->text, "2.99 EUR");
}

TEST_F(OfferDialogTest, ClosingAnOfferOpenedFromALevelEndGoesOnOnce) {
    process({storeOffer()}, {"store"});
    // Set by hand here, as the trigger would set it when it opens an offer at a level end. The
    // dialog has to use it up at the first closing.
    game::liveOpsStatics.newSpecialOfferOpenedFromLevelComplete = true;
    open("store");
    closeButton->onClick.raise();
    closeButton->onClick.raise();
    // The second round opens and closes the dialog with the flag already cleared, so it must not
    // ask for the next level again.
    root->setActive(false);
    root->setActive(true);
    frames(2);
    root->setActive(false);
    EXPECT_EQ(closedCount(DialogIDs::LevelDone), 1) << "the next level follows once, whichever way it closes";
    EXPECT_FALSE(game::liveOpsStatics.newSpecialOfferOpenedFromLevelComplete);
}

// No catalogue was processed, so the selected id finds no offer. The dialog asks for its own
// closing, and the level flow still has to continue, or the player would be stuck at the level
// end.
TEST_F(OfferDialogTest, ADialogWithoutAnOfferClosesAndTheLevelFlowGoesOn) {
    game::liveOpsStatics.newSpecialOfferOpenedFromLevelComplete = true;
    open("nothing");
    EXPECT_EQ(closedCount(DialogIDs::NewSpecialOfferDialog), 1);
    // The test switches the object off itself after the close request; the LevelDone request is
    // counted after that.
    root->setActive(false);
    EXPECT_EQ(closedCount(DialogIDs::LevelDone), 1);
}

TEST_F(OfferDialogTest, ABoughtOfferArrivesOnceAndTheStoreItemStaysUnmarked) {
    process({storeOffer()}, {"store"});
    // Balances are compared with their starting values, so the test does not depend on what the
    // economy fixture gives the player.
    const int coins = economy->coins, hints = economy->hints;
    open("store");
    button(ButtonType::Billing)->OnButtonClick();
    // Eight frames of a quarter second give the purchase two seconds of game time to come back
    // from the store double.
    frames(8);
    EXPECT_EQ(economy->coins, coins + 300);
    EXPECT_EQ(economy->hints, hints + 2);
    // The store item is shared by later purchases, so no offer marker may be left on it. The
    // pending id below has to go for the same reason: it would tie a later purchase to this offer.
    EXPECT_TRUE(iap->GetPurchasableItem2("offer_pack")->additionalData.empty());
    EXPECT_EQ(store().getInt("new_sp_offer_store_purchased"), 1);
    EXPECT_FALSE(store().hasKey("pending_new_sp_offer_id"));
    EXPECT_EQ(doubles.store->confirmed.size(), 1u);
    EXPECT_FALSE(manager->GetActiveOfferByID("store"));
    EXPECT_GE(closedCount(DialogIDs::NewSpecialOfferDialog), 1);
    // The reward dialog is looked for after the offer dialog has gone. The static item checked
    // below carries what was granted over to it.
    root->setActive(false);
    frames(8);
    EXPECT_TRUE(wasShown(DialogIDs::NewSpecialOfferRewardDialog));
    ASSERT_TRUE(game::EconomyConstants::rewardableItemStatic);

    auto* rewards = add<game::NewSpecialOfferRewardDialog>("Rewards");
    // Collecting and then closing must add nothing to the balance, since the goods arrived with
    // the purchase. Both together clear the static item, so it cannot be shown a second time.
    rewards->CollectButton();
    rewards->gameObject()->setActive(false);
    EXPECT_EQ(economy->coins, coins + 300) << "the reward dialog shows what was granted";
    EXPECT_FALSE(game::EconomyConstants::rewardableItemStatic);
}

TEST_F(OfferDialogTest, AStaleOfferMarkerDeliversNoOffer) {
    process({storeOffer()}, {"store"});
    const int coins = economy->coins;
    // Two stale traces are laid: a pending id that names an active offer, and below, item data
    // that names another one. Neither may turn a plain coin purchase into an offer.
    store().setString("pending_new_sp_offer_id", "store");
    EXPECT_FALSE(economy->ItemPurchased(nullptr)) << "no item names no goods";
    game::PurchasableItem coinsItem = economy_test::storeItem("coins_500", economy_test::Type::Coins, 500);
    coinsItem.additionalData = "new_sp_offer_other";
    EXPECT_TRUE(economy->ItemPurchased(&coinsItem));
    // Exactly 500 more: with the offer's 300 on top it would be 800, and the null call above must
    // have added nothing either.
    EXPECT_EQ(economy->coins, coins + 500) << "granted as what was paid for";
    EXPECT_FALSE(store().hasKey("pending_new_sp_offer_id"));
    EXPECT_EQ(store().getInt("new_sp_offer_store_purchased"), 0);
}

TEST_F(OfferDialogTest, AnOfferPaidBeforeACrashIsDeliveredOnceAtTheNextStart) {
    Offer o = storeOffer();
    process({o}, {"store"});
    const int coins = economy->coins;
    // The order is paid at the store before anything was delivered, and it outlives the restart in
    // the store double.
    doubles.store->addOrder("offer_pack", platform::PurchaseStatus::Succeeded);
    restart();
    // The offer has to be active again before the restore, so that the order for offer_pack can be
    // matched to the goods of "store".
    manager->ProcessRemoteConfig();
    settle();
    iap->RestorePurchases();
    frames(4);
    EXPECT_EQ(economy->coins, coins + 300);
    EXPECT_EQ(store().getInt("new_sp_offer_store_purchased"), 1);
    // A second restore finds the same order already dealt with, so the balance stays at 300 above
    // the start.
    iap->RestorePurchases();
    frames(4);
    EXPECT_EQ(economy->coins, coins + 300);
}

TEST_F(OfferDialogTest, CollectingAFreeOfferGrantsItOnce) {
    process({offer("free")}, {"free"});
    const int coins = economy->coins;
    open("free");
    button(ButtonType::CollectResources)->OnButtonClick();
    // A quick double tap: the second call comes without a frame in between, so the first one alone
    // has to make the offer uncollectable.
    button(ButtonType::CollectResources)->OnButtonClick();
    EXPECT_EQ(economy->coins, coins + 100);
}

class OfferIconSlotsTest : public OffersFixture {
protected:
    void SetUp() override {
        OffersFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            auto* slot = add<game::NewSpecialOfferIconButton>("Slot" + std::to_string(i));
            // Switched off while its index and parts are set and on again afterwards, so that
            // enabling runs on a fully wired slot.
            slot->gameObject()->setActive(false);
            slot->slotIndex = i;
            slot->visualContainer = world().createObject("Visual", slot->gameObject());
            slot->timerText = add<engine::UiText>("Timer", slot->gameObject());
            slot->gameObject()->setActive(true);
            slots.push_back(slot);
        }
    }
    // One entry per slot in index order, with "-" for a hidden slot, so that gaps and order can be
    // compared in one go.
    std::vector<std::string> shownIds() {
        std::vector<std::string> ids;
        for (auto* s : slots) ids.push_back(s->IsShown() ? s->assignedOfferID : "-");
        return ids;
    }
    std::vector<game::NewSpecialOfferIconButton*> slots;
};

TEST_F(OfferIconSlotsTest, SlotsShowTheFirstThreeShownOffersInActivationOrder) {
    Offer noIcon = offer("noicon");
    noIcon.iconImageUrl.clear();
    process({offer("a"), noIcon, offer("b"), offer("c"), offer("d"), offer("unseen")}, {"a", "noicon", "b", "c", "d", "unseen"});
    // "unseen" is left out on purpose: it is active but was not shown yet, so it gets no slot.
    // "noicon" is marked but has no icon link, and "d" waits because a, b and c fill the three
    // slots.
    for (const char* id : {"a", "noicon", "b", "c", "d"}) manager->MarkOfferAsShown(id);
    manager->onSpecialOfferChanged.raise("DisableRefresh");
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"a", "b", "c"}));
    // No event is raised here by the test: the purchase itself makes the slots refresh, and the
    // remaining offers move up by one.
    manager->MarkOfferAsPurchased("a");
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(slots[0]->timerText->text, "1d 0h");
    game::roomStatics.zzOpenEvent.raise();
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"-", "-", "-"}));
    game::roomStatics.zzClosedEvent.raise();
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"b", "c", "d"}));
    // After the purchase of "a", slot 1 holds "c", so the tap has to select the offer now shown
    // and not the one the slot began with.
    slots[1]->OnButtonClick();
    EXPECT_EQ(manager->selectedOfferIdForDialog, "c");
    EXPECT_TRUE(wasShown(DialogIDs::NewSpecialOfferDialog));
    EXPECT_EQ(manager->GetActiveOfferByID("c")->timesShown, 1) << "a tap is no trigger showing";
}

TEST_F(OfferIconSlotsTest, ASlotHidesWhenItsCountdownEnds) {
    // 0.01 hours are 36 seconds, which gives the "0m 36s" below.
    process({offer("short", Placement::MainScreen, 0.01f), offer("long")}, {"short", "long"});
    manager->MarkOfferAsShown("short");
    manager->MarkOfferAsShown("long");
    manager->onSpecialOfferChanged.raise("DisableRefresh");
    EXPECT_EQ(slots[0]->timerText->text, "0m 36s");
    // Moves the wall clock alone, without a frame, so the manager gets no turn to end the offer.
    // The slot has to notice the end in its own timer update.
    clock.advance(40);
    slots[0]->UpdateTimer();
    EXPECT_EQ(slots[0]->timerText->text, "00:00");
    EXPECT_FALSE(slots[0]->IsShown());
}

TEST_F(OffersFixture, TheTesterDialogActsOnlyWhereCheatsMayAct) {
    process({offer("a")}, {"a"});
    manager->MarkOfferAsPurchased("a");
    auto* tester = add<game::NewSpecialOfferCheatDialog>("Tester");
    EXPECT_FALSE(tester->gameObject()->activeSelf()) << "hidden in a release start";
    // The purchase key must outlive this call: the check sits in the action as well as in the
    // dialog's visibility.
    tester->TestDeletePrefsForOffesrs();
    EXPECT_EQ(store().getInt("new_sp_offer_a_purchased"), 1);

    game::CheatAccess::allowByOption(true);
    tester->gameObject()->setActive(true);
    tester->TestDeletePrefsForOffesrs();
    EXPECT_FALSE(store().hasKey("new_sp_offer_a_purchased"));
    manager->MarkOfferAsPurchased("a");
    tester->TestDeletePrefsForOffesrs();
    EXPECT_EQ(store().getInt("new_sp_offer_a_purchased"), 1) << "a second tap within the cooldown does nothing";
    // Three seconds are enough to get past the cooldown, so the same tap works again.
    advance(3);
    tester->TestDeletePrefsForOffesrs();
    EXPECT_FALSE(store().hasKey("new_sp_offer_a_purchased"));
    manager->ProcessRemoteConfig();
    settle();
    EXPECT_TRUE(manager->GetActiveOfferByID("a")) << "after the wipe the listed offer starts afresh";
}

} // namespace
} // namespace offers_test
