// Template dialogs at work with the economy: a message fills its dialog, a
// button's purchase is granted through EconomyManager.ItemPurchased and
// closes the dialog, a collection grants at once, and the live-ops reward
// dialog shows the bundle or closes after a purchase that is not a live-ops one.
#include "game/economy/EconomyFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/liveops/templates/InAppMessageSO.h"
#include "game/liveops/templates/KinoaManager.h"
#include "game/liveops/templates/KinoaRewardDialog.h"
#include "game/liveops/templates/OneCtaSingleButtonField.h"
#include "game/liveops/templates/OneCtaSingleRewardField.h"
#include "game/liveops/templates/OneCtaTemplateDialog.h"
#include "game/liveops/templates/RollingTemplateProgress.h"
#include "game/liveops/templates/TemplatesStatics.h"
#include "game/room/input/InputManager.h"

namespace {

using economy_test::Pay;
using game::PurchasableItem;
using economy_test::Type;
using game::Constants;
using game::DialogIDs;
using game::InAppMessageSO;

// One message for placement 4, whose keys drive the whole file. A resource belongs to the button
// named in its buttonID, so "main" sells 300 coins and 2 hints for 40 coins and "gift" gives 1
// skip for nothing. "gems" is a resource key the game does not know, and the link names no dialog;
// both have tests that expect them to be ignored.
constexpr const char* kMessages = R"([{
    "TemplateKey": "one_cta", "MessageId": "spring_sale", "PlacementID": 4,
    "textsData": [{"txt_key": "header", "txt_value": "Spring sale"}, {"txt_key": "header_color", "txt_value": "#FF000080"}],
    "buttonData": [
        {"label": "40 coins", "button_key": "main", "buttonsClickConfigData": {"clickConfig": "SoftBilling", "softBillingPrice": 40}},
        {"label": "Free", "button_key": "gift", "buttonsClickConfigData": {"clickConfig": "Collect"}},
        {"label": "X", "button_key": "close", "buttonsClickConfigData": {"clickConfig": "Close"}},
        {"label": "Shop", "button_key": "link", "buttonsClickConfigData": {"clickConfig": "InternalLink", "linkConfig": "../../MainShopDialog"}}],
    "resourcesData": [
        {"res_Key": "coins", "res_Amount": 300, "buttonID": "main"}, {"res_Key": "hints", "res_Amount": 2, "buttonID": "main"},
        {"res_Key": "skips", "res_Amount": 1, "buttonID": "gift"}, {"res_Key": "gems", "res_Amount": 9, "buttonID": "main"}]
}])";

// Holds one loaded message, 100 coins and a record of every dialog close that is requested. The
// reward dialog tests derive from it and use the same input manager and the same record.
class TemplatePurchaseTest : public economy_test::EconomyFixture {
protected:
    // The message text is set before the manager is added, and a frame runs before the templates
    // are counted, so the manager finds the text when it starts.
    void SetUp() override {
        EconomyFixture::SetUp();
        input = add<game::InputManager>("Input");
        // Keeps close requests in the order they arrive, duplicates included. Tests with several
        // phases clear the list between them, or an earlier close would count again.
        ui->closeDialog.add([this](DialogIDs id) { closed.push_back(id); });
        doubles.liveOps->messagesText = kMessages;
        manager = add<game::KinoaManager>("Kinoa");
        frames(1);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its message.
        ASSERT_EQ(manager->inAppMessageSO->templates.size(), 1u);
        economy->inventory.AddCoins(100);
    }
    // A one-box dialog on an inactive object: header, a reward cell and four button cells.
    game::OneCtaTemplateDialog* oneCta() {
        // The dialog comes back inactive and the caller switches it on. Keys and cells are all
        // wired by then, which matters because the dialog fills itself from the message when it
        // becomes active.
        engine::GameObject* root = world().createObject("OneCta");
        root->setActive(false);
        auto* d = root->addComponent<game::OneCtaTemplateDialog>();
        engine::GameObject* header = world().createObject("Header", root);
        d->headerText = header->addComponent<engine::UiText>();
        d->headerTextKey = "header";
        d->headerTextColorKey = "header_color";
        d->mainButtonKey = "main";
        engine::GameObject* reward = world().createObject("Reward", root);
        auto* cell = reward->addComponent<game::OneCtaSingleRewardField>();
        cell->resID = "coins";
        cell->amountTxt = world().createObject("Amount", reward)->addComponent<engine::UiText>();
        d->rewardsList = {cell};
        // The first four keys match buttons of the message and "missing" matches none. The cell
        // and its label are both children of the button object, and it is that outer object which
        // is hidden when the message has no such button.
        for (const char* key : {"main", "gift", "close", "link", "missing"}) {
            engine::GameObject* b = world().createObject(std::string("Button_") + key, root);
            b->addComponent<engine::Button>();
            auto* field = world().createObject("Cell", b)->addComponent<game::OneCtaSingleButtonField>();
            field->buttonID = key;
            field->buttonLabelTxt = world().createObject("Label", b)->addComponent<engine::UiText>();
            d->buttonsList.push_back(field);
        }
        return d;
    }
    // The key must be one of the five that oneCta builds, since press uses the result without a
    // null check.
    engine::GameObject* button(game::OneCtaTemplateDialog* d, const std::string& key) {
        return d->gameObject()->findChild("Button_" + key);
    }
    // Runs one frame after the press, so the checks that follow see its effects.
    void press(game::OneCtaTemplateDialog* d, const std::string& key) {
        button(d, key)->getComponent<engine::Button>()->press();
        frames(1);
    }
    // Counts exactly one, so a dialog closed twice fails just as one that was not closed.
    bool closedOnce(DialogIDs id) const { return std::count(closed.begin(), closed.end(), id) == 1; }

    game::InputManager* input = nullptr;
    game::KinoaManager* manager = nullptr;
    std::vector<DialogIDs> closed;
};

TEST_F(TemplatePurchaseTest, AMessageFillsItsDialogByTheKeyNames) {
    // The message has PlacementID 4, so 4 finds it and shows its dialog, while 5 matches no
    // message and returns false.
    ASSERT_TRUE(manager->ShowTemplateForPlacement(4));
    EXPECT_EQ(shown.back(), DialogIDs::MainCTADialog_Kinoa);
    EXPECT_FALSE(manager->ShowTemplateForPlacement(5));
    // Showing is recorded here as a dialog id; the object that gets filled is the one built by
    // hand and switched on below.
    auto* d = oneCta();
    d->gameObject()->setActive(true);
    ASSERT_NE(d->current(), nullptr);
    EXPECT_EQ(d->current()->MessageId, "spring_sale");
    EXPECT_EQ(d->headerText->text, "Spring sale");
    // The colour key holds #RRGGBBAA: FF gives 1, the two 00 pairs give 0, and 80 is 128, so alpha
    // is 128 / 255, about 0.5.
    EXPECT_EQ(d->headerText->color, (engine::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(d->rewardsList[0]->amountTxt->text, "300");
    EXPECT_EQ(d->buttonsList[0]->buttonLabelTxt->text, "40 coins");
    EXPECT_TRUE(button(d, "main")->activeSelf());
    EXPECT_FALSE(button(d, "missing")->activeSelf()) << "a cell without a message button hides its button";
    // This shared slot tells ItemPurchased which dialog a purchase came from, and so which one to
    // close. The routing test further down writes it by hand.
    EXPECT_EQ(Constants::kinoaFromDialogId, DialogIDs::MainCTADialog_Kinoa);
    EXPECT_TRUE(manager->inAppMessageSO->templates[0].templateShown);
}

TEST_F(TemplatePurchaseTest, ABoughtTemplateIsGrantedThroughTheEconomyAndClosesItsDialog) {
    // No placement is shown first: the dialog finds the loaded message by itself when it is
    // switched on.
    auto* d = oneCta();
    d->gameObject()->setActive(true);
    press(d, "main");
    // The price is taken and the bundle added in the same press: 100 - 40 + 300 = 360.
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Coins), 100 - 40 + 300);
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Hints), 2);
    EXPECT_TRUE(closedOnce(DialogIDs::MainCTADialog_Kinoa));
    EXPECT_EQ(shown.back(), DialogIDs::RewardDialogKinoa);
    ASSERT_TRUE(Constants::rewardableItemStaticKinoa);
    // The rewards keep the order of the message, and "gems" drops out without stopping the coins
    // and hints beside it.
    EXPECT_EQ(Constants::rewardableItemStaticKinoa->rewards,
              (std::vector<game::RewardableItem::Reward>{{game::EconomyItemType::Coins, 300}, {game::EconomyItemType::Hints, 2}}))
        << "unknown resources are not granted";
    ASSERT_TRUE(Constants::purchasableItemStatic);
    EXPECT_EQ(Constants::purchasableItemStatic->itemType, Type::Kinoa_Purchase_SoftBiling);
    ASSERT_EQ(doubles.liveOps->reports.size(), 1u);
    // The report carries the message id, the template key, the button key and the click kind, in
    // that order.
    EXPECT_EQ(doubles.liveOps->reports[0], (platform::LiveOpsButtonReport{"spring_sale", "one_cta", "main", "SoftBilling"}));

    // Without the coins nothing is granted and the dialog stays.
    closed.clear();
    // Spends the whole balance of 360, which leaves 0 against a price of 40.
    economy->inventory.TryToSpendCoins(economy->GetBalance(game::EconomyItemType::Coins), "test");
    // Switching the object off and on again opens the dialog anew for the second press.
    d->gameObject()->setActive(false);
    d->gameObject()->setActive(true);
    press(d, "main");
    // The 2 hints are those of the first purchase; a second grant would make them 4.
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Hints), 2);
    EXPECT_TRUE(closed.empty());
}

TEST_F(TemplatePurchaseTest, CollectGrantsAtOnceAndCloseOrABadLinkGrantNothing) {
    auto* d = oneCta();
    d->gameObject()->setActive(true);
    press(d, "link");
    EXPECT_TRUE(closed.empty()) << "a link that names no dialog is ignored";
    // Closing is the only effect of this button: the coins stay at the 100 from SetUp.
    press(d, "close");
    EXPECT_TRUE(closedOnce(DialogIDs::MainCTADialog_Kinoa));
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Coins), 100);
    // The same dialog object is opened again for the free button, as a player would come back to
    // it.
    d->gameObject()->setActive(false);
    d->gameObject()->setActive(true);
    // Collect has no price, so the skip arrives and the coins stay at 100.
    press(d, "gift");
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Skips), 1);
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Coins), 100);
    EXPECT_EQ(shown.back(), DialogIDs::RewardDialogKinoa);
    // All three presses are reported, the ignored link and the plain close as well as the collect.
    EXPECT_EQ(doubles.liveOps->reports.size(), 3u);
}

// Calls ItemPurchased directly with a hand-made item, so each row depends on the origin dialog,
// the item type, the payment kind and the two strings, not on any button.
TEST_F(TemplatePurchaseTest, EachSellingDialogIsRoutedAsItsPurchaseSays) {
    // The rows show the rules. A durable purchase closes nothing, and neither does one from a
    // dialog that is not a template. The double reward is known by its remoteConfigId, not by its
    // origin, and closes two dialogs. The progression dialog refreshes after either purchase but
    // closes only when additionalData says the total score was reached. The reward dialog is shown
    // in every row.
    struct Case {
        const char* name;
        DialogIDs from;
        Type type;
        Pay pay;
        std::string remoteConfigId, additionalData;
        std::vector<DialogIDs> closes;
        bool reward, refresh;
    } cases[] = {
        {"one box, store", DialogIDs::MainCTADialog_Kinoa, Type::Kinoa_Purchase, Pay::Consumable, "b", "", {DialogIDs::MainCTADialog_Kinoa}, true, false},
        {"rolling, coins", DialogIDs::RollingTwoCtaDialog, Type::Kinoa_Purchase_SoftBiling, Pay::ForCoins, "b", "", {DialogIDs::RollingTwoCtaDialog}, true, false},
        {"soft, durable stays", DialogIDs::MainThreeCTADialog_Kinoa, Type::Kinoa_Purchase_SoftBiling, Pay::NonConsumable, "b", "", {}, true, false},
        {"store, durable stays", DialogIDs::MainTwoCTADialog_Kinoa, Type::Kinoa_Purchase, Pay::NonConsumable, "b", "", {}, true, false},
        {"double reward", DialogIDs::None, Type::Kinoa_Purchase_SoftBiling, Pay::ForVideo, "watch_video_kinoa_double_reward", "",
         {DialogIDs::MainCTADialog_Kinoa, DialogIDs::ProgressionDialog_Kinoa}, true, false},
        {"progression reached", DialogIDs::ProgressionDialog_Kinoa, Type::Kinoa_Purchase, Pay::Consumable, "b", "reached_total_score_cta",
         {DialogIDs::ProgressionDialog_Kinoa}, true, true},
        {"progression on the way", DialogIDs::ProgressionDialog_Kinoa, Type::Kinoa_Purchase_SoftBiling, Pay::ForCoins, "b", "", {}, true, true},
        {"another dialog", DialogIDs::MainShopDialog, Type::Kinoa_Purchase, Pay::Consumable, "b", "", {}, true, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        closed.clear();
        shown.clear();
        // Emptied for each row, so the bundle of the row before cannot carry over.
        Constants::rewardableItemStaticKinoa = nullptr;
        int refreshed = 0;
        // A new event for each row drops the previous listener, which refers to that row's own
        // counter. Added to one lasting event, the old listeners would run after their counters
        // were gone.
        Constants::refreshProgressionDialogEvent = std::make_shared<engine::Event<>>();
        Constants::refreshProgressionDialogEvent->add([&refreshed] { ++refreshed; });
        Constants::kinoaFromDialogId = c.from;
        PurchasableItem bought;
        bought.itemType = c.type;
        bought.purchaseType = c.pay;
        bought.remoteConfigId = c.remoteConfigId;
        bought.additionalData = c.additionalData;
        bought.rewards = {{game::EconomyItemType::Hints, 1}};
        // Read anew for each row because the hints add up over the loop.
        const int hints = economy->GetBalance(game::EconomyItemType::Hints);
        EXPECT_TRUE(economy->ItemPurchased(&bought));
        EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Hints), hints + 1) << "what the template showed is granted";
        // Compares whole vectors, so order and duplicates count: the double reward must close the
        // one-box dialog first and the progression dialog second.
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(wasShown(DialogIDs::RewardDialogKinoa), c.reward);
        EXPECT_EQ(refreshed, c.refresh ? 1 : 0);
    }
}

TEST_F(TemplatePurchaseTest, ARollingPurchaseUnlocksTheNextBoxOnceGranted) {
    // The marker names the message and a box counted from 0. It travels in additionalData, so
    // progress is made by the granted purchase and not by the press on the button.
    const std::string marker = game::RollingTemplateProgress::Marker("rolling_1", 0);
    EXPECT_EQ(game::RollingTemplateProgress::Step("rolling_1"), 0);
    PurchasableItem bought;
    bought.itemType = Type::Kinoa_Purchase_SoftBiling;
    bought.purchaseType = Pay::ForCoins;
    bought.additionalData = marker;
    // Box 0 is the current step, so granting it moves the step from 0 to 1.
    economy->ItemPurchased(&bought);
    EXPECT_EQ(game::RollingTemplateProgress::Step("rolling_1"), 1);
    // The same marker again names box 0 while the step is already 1, so nothing moves. A purchase
    // delivered twice cannot skip a box.
    economy->ItemPurchased(&bought);
    EXPECT_EQ(game::RollingTemplateProgress::Step("rolling_1"), 1) << "a box already passed does not move the step";
    // In turn: a box that is not a number, a negative box, a marker without a message name, and a
    // text with another prefix. Each must be ignored without an exception, which would fail the
    // test.
    for (const char* bad : {"kinoa_rolling:x:rolling_1", "kinoa_rolling:-1:rolling_1", "kinoa_rolling:1", "other"})
        game::RollingTemplateProgress::Granted(bad);
    EXPECT_EQ(game::RollingTemplateProgress::Step("rolling_1"), 1);
}

class KinoaRewardDialogTest : public TemplatePurchaseTest {
protected:
    // Returned inactive, because the dialog reads the shared bundle slot when it is switched on
    // and the tests prepare that slot in different ways.
    game::KinoaRewardDialog* rewardDialog() {
        engine::GameObject* root = world().createObject("KinoaReward");
        root->setActive(false);
        auto* d = root->addComponent<game::KinoaRewardDialog>();
        // Writes straight into the dialog's own handles through the references. A null text means
        // a part without an amount, as for removed ads.
        auto part = [&](const char* name, engine::Handle<engine::GameObject>& object, engine::Handle<engine::UiText>* text) {
            engine::GameObject* o = world().createObject(name, root);
            object = o;
            if (text) *text = world().createObject("Amount", o)->addComponent<engine::UiText>();
        };
        part("Coins", d->rewardCoins, &d->rewardAmount_coins_Text);
        part("Hints", d->rewardHints, &d->rewardAmount_hints_Text);
        part("Skips", d->rewardSkips, &d->rewardAmount_skips_Text);
        part("NoAds", d->rewardRemoveAds, nullptr);
        return d;
    }
};

TEST_F(KinoaRewardDialogTest, ShowsTheBundleAndEmptiesTheSlotWhenHidden) {
    auto* d = rewardDialog();
    game::RewardableItem bundle;
    // Hints are left out, so their part must be hidden. Energy has no part in the dialog built
    // here and must not disturb the others.
    bundle.rewards = {{game::EconomyItemType::Coins, 250}, {game::EconomyItemType::Skips, 3},
                      {game::EconomyItemType::Energy, 9}};
    bundle.adsRemoved = true;
    // Has to be in the slot before the dialog is switched on; with an empty slot it may close at
    // once, as the next test shows.
    Constants::rewardableItemStaticKinoa = std::make_shared<game::RewardableItem>(bundle);
    const int coins = economy->GetBalance(game::EconomyItemType::Coins);
    d->gameObject()->setActive(true);
    seconds(0.2);
    EXPECT_TRUE(d->rewardCoins->activeSelf());
    EXPECT_EQ(d->rewardAmount_coins_Text->text, "250");
    EXPECT_FALSE(d->rewardHints->activeSelf());
    EXPECT_TRUE(d->rewardSkips->activeSelf());
    EXPECT_EQ(d->rewardAmount_skips_Text->text, "3");
    EXPECT_TRUE(d->rewardRemoveAds->activeSelf());
    EXPECT_TRUE(closed.empty());
    // The back button asks for the close through the same event as any other close, so it lands in
    // the record.
    input->systemBackButton.raise();
    EXPECT_TRUE(closedOnce(DialogIDs::RewardDialogKinoa));
    d->CollectButton();
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Coins), coins) << "the dialog grants nothing itself";
    // Hiding the dialog empties the slot, so a bundle is shown once and not again at the next
    // opening.
    d->gameObject()->setActive(false);
    EXPECT_FALSE(Constants::rewardableItemStaticKinoa);
    // Removes the close recorded above, so what is left after the second back press can only come
    // from that press.
    closed.clear();
    input->systemBackButton.raise();
    EXPECT_TRUE(closed.empty()) << "hidden, it no longer listens to the back button";
}

TEST_F(KinoaRewardDialogTest, WithoutABundleItClosesUnlessTheLastPurchaseWasALiveOpsOne) {
    struct Case {
        const char* name;
        // An empty value leaves the last purchase slot null, which the dialog must accept and
        // treat as a reason to close.
        std::optional<Type> last;
        bool closes;
    } cases[] = {{"no purchase", std::nullopt, true},
                 {"coins", Type::Coins, true},
                 {"pack", Type::SpecialOffer, true},
                 {"live-ops store", Type::Kinoa_Purchase, false},
                 {"live-ops coins", Type::Kinoa_Purchase_SoftBiling, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closed.clear();
        Constants::purchasableItemStatic = nullptr;
        if (c.last) {
            PurchasableItem bought;
            bought.itemType = *c.last;
            Constants::purchasableItemStatic = std::make_shared<PurchasableItem>(bought);
        }
        auto* d = rewardDialog();
        d->gameObject()->setActive(true);
        // No frame runs after the dialog is switched on, so it decides about closing during
        // activation itself.
        EXPECT_EQ(closedOnce(DialogIDs::RewardDialogKinoa), c.closes);
        // Each row builds its own dialog, and the old one goes away at once so that only one
        // exists at a time. The record is cleared at the top of the next row.
        world().destroyImmediate(d->gameObject());
    }
}

} // namespace
