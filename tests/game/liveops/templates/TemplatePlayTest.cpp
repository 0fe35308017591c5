// Live-ops messages in play: the schedule and caps with their counts kept
// across a restart, messages that open by themselves at their placement's
// moment (and never over another dialog), the main menu's lobby icons, and
// the store items made from the messages' store buttons.
#include "game/economy/EconomyFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"
#include "game/liveops/templates/InAppMessageSO.h"
#include "game/liveops/templates/KinoaButtonsSetUp.h"
#include "game/liveops/templates/KinoaManager.h"
#include "game/liveops/templates/KinoaPlacementTrigger.h"
#include "game/liveops/templates/TemplateCaps.h"
#include "game/ui/LoadingPanel.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using economy_test::Type;
using game::DialogIDs;
using game::InAppMessageSO;
using game::TemplateCaps;
using nlohmann::json;

constexpr int64_t kNow = 1'767'225'600; // the fake clock's start, in Unix seconds

// The limits keep their defaults, under which a message is open at any time; the "no limits" case
// relies on this, and the other cases switch on just what they ask about.
InAppMessageSO::TemplateData message(const std::string& id) {
    InAppMessageSO::TemplateData m;
    m.MessageId = id;
    return m;
}

// The engine has to run because the counts of shows are kept in the game's store, which the
// restart test depends on.
class TemplateCapsTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
};

// The time is passed in for recording and for asking, so the cases can sit exactly on a boundary.
// With a period of 3600 two shows at kNow still block at kNow + 3599 and no longer at kNow + 3600;
// a cooldown of 60 blocks at 59 and not at 60. The schedule's end is already shut. The total cap
// does not wear off with time, and an enabled total cap of 0 blocks from the start instead of
// meaning no limit.
TEST_F(TemplateCapsTest, TheScheduleAndEachCapKeepAMessageShut) {
    struct Case {
        const char* name;
        std::function<void(InAppMessageSO::TemplateData&)> set;
        int shows;       // shows recorded at kNow before the question
        int64_t askedAt; // when it is asked
        bool open;
    } cases[] = {
        {"no limits", [](auto&) {}, 5, kNow, true},
        {"before the schedule", [](auto& m) { m.start_time_schedule = kNow + 10; }, 0, kNow, false},
        {"in the schedule", [](auto& m) { m.start_time_schedule = kNow - 10; m.end_time_schedule = kNow + 10; }, 0, kNow, true},
        {"at the schedule's end", [](auto& m) { m.end_time_schedule = kNow; }, 0, kNow, false},
        {"not eligible", [](auto& m) { m.isEligibilityUsed = true; m.eligabilityActual = 0; }, 0, kNow, false},
        {"eligible", [](auto& m) { m.isEligibilityUsed = true; m.eligabilityActual = 2; }, 0, kNow, true},
        {"under the total cap", [](auto& m) { m.capingTotalLimitEnabled = true; m.cappingTotalLimit = 2; }, 1, kNow, true},
        {"at the total cap", [](auto& m) { m.capingTotalLimitEnabled = true; m.cappingTotalLimit = 2; }, 2, kNow + 999999, false},
        {"a total cap of none", [](auto& m) { m.capingTotalLimitEnabled = true; m.cappingTotalLimit = 0; }, 0, kNow, false},
        {"the recurring cap in its period",
         [](auto& m) { m.recurrentLimitEnabled = true; m.recurrentAmount = 2; m.recurrentPeriod = 3600; }, 2, kNow + 3599, false},
        {"the recurring cap in the next period",
         [](auto& m) { m.recurrentLimitEnabled = true; m.recurrentAmount = 2; m.recurrentPeriod = 3600; }, 2, kNow + 3600, true},
        {"cooling down", [](auto& m) { m.coolDownEnabled = true; m.coolDownPeriod = 60; }, 1, kNow + 59, false},
        {"cooled down", [](auto& m) { m.coolDownEnabled = true; m.coolDownPeriod = 60; }, 1, kNow + 60, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts are stored by message id, so each case needs an id of its own; with a shared one
        // the five shows of the first case would fill the caps of the later ones.
        InAppMessageSO::TemplateData m = message("message_" + std::to_string(n++));
        c.set(m);
        for (int i = 0; i < c.shows; ++i) TemplateCaps::RecordShown(m, kNow);
        std::string why;
        EXPECT_EQ(TemplateCaps::CanShow(m, c.askedAt, &why), c.open) << why;
        // The reason is filled in exactly when the answer is no, so callers can log it without a
        // check of their own.
        EXPECT_EQ(why.empty(), c.open);
    }
}

TEST_F(TemplateCapsTest, ShowsAreCountedPerMessageAcrossARestart) {
    InAppMessageSO::TemplateData m = message("spring");
    m.capingTotalLimitEnabled = true;
    m.cappingTotalLimit = 1;
    EXPECT_TRUE(TemplateCaps::CanShow(m, kNow));
    TemplateCaps::RecordShown(m, kNow);
    // From here on the count can come only from what was saved, as the engine that recorded it is
    // gone.
    restartEngine();
    EXPECT_EQ(TemplateCaps::ShownCount("spring"), 1);
    EXPECT_FALSE(TemplateCaps::CanShow(m, kNow));
    EXPECT_TRUE(TemplateCaps::CanShow(message("summer"), kNow)) << "another message has counts of its own";
    // Written straight to the key of message "x". With a cap of one, a single show read out of
    // this text would shut the message, so the expectation below holds only if it counts as no
    // shows.
    store().setString(std::string(TemplateCaps::kPeriodPrefix) + "x", "garbage");
    InAppMessageSO::TemplateData recurring = message("x");
    recurring.recurrentLimitEnabled = true;
    recurring.recurrentAmount = 1;
    recurring.recurrentPeriod = 60;
    EXPECT_TRUE(TemplateCaps::CanShow(recurring, kNow)) << "a record that does not read counts as none";
}

// A one-box message at the main-menu placement with an in-app trigger and a
// cap of one, a level-end message without a trigger, a message of a placement
// outside the table, and a dark message with a lobby icon.
const json kMessages = json::array({
    {{"TemplateKey", "one_cta"}, {"MessageId", "menu"}, {"PlacementID", 1}, {"Order", 1},
     {"lobbyIconData", {{"IsInAppTrigger", true}, {"IsLobbyIconEnabled", true}, {"LobbyIconText", "Sale"}, {"LobbyIconZAxis", 5}}},
     {"capingTotalLimitEnabled", true}, {"cappingTotalLimit", 1},
     {"buttonData", json::array({{{"button_key", "main"}, {"androidPackageID", "kinoa_pack"},
                                  {"buttonsClickConfigData", {{"clickConfig", "Biling"}}}},
                                 {{"button_key", "gift"}, {"buttonsClickConfigData", {{"clickConfig", "Collect"}}}}})},
     {"resourcesData", json::array({{{"res_Key", "coins"}, {"res_Amount", 250}, {"buttonID", "main"}},
                                    {{"res_Key", "hints"}, {"res_Amount", 3}, {"buttonID", "main"}},
                                    {{"res_Key", "skips"}, {"res_Amount", 1}, {"buttonID", "gift"}}})}},
    {{"TemplateKey", "dark"}, {"MessageId", "level_end"}, {"PlacementID", 2}, {"Order", 2}},
    {{"TemplateKey", "dark"}, {"MessageId", "elsewhere"}, {"PlacementID", 99}, {"Order", 3},
     {"lobbyIconData", {{"IsInAppTrigger", true}}}},
    {{"TemplateKey", "dark"}, {"MessageId", "news"}, {"Order", 4},
     {"lobbyIconData", {{"IsLobbyIconEnabled", true}, {"LobbyIconText", "News"}, {"LobbyIconZAxis", 1}}}},
});

// Plays the four messages of kMessages against a store double that sells the one product they
// name. No template dialog is built here, so the tests look at which dialogs were asked for and
// record shows in the dialog's place.
class TemplatePlayTest : public economy_test::EconomyFixture {
protected:
    void SetUp() override {
        // The product is offered before the base class starts the economy, so that the store has
        // it from the beginning.
        doubles.store->offered = {{"kinoa_pack", "", "1.99 EUR", 1990000, "EUR"}};
        EconomyFixture::SetUp();
        // The text must be in place before the manager is created, since two frames later the four
        // messages are expected to be there.
        doubles.liveOps->messagesText = kMessages.dump();
        engine::GameObject* managers = world().createObject("Kinoa");
        manager = managers->addComponent<game::KinoaManager>();
        trigger = managers->addComponent<game::KinoaPlacementTrigger>();
        // This is a static flag that outlives a test; one left set elsewhere would keep the
        // trigger quiet here.
        game::LoadingPanel::loadingShown = false;
        frames(2);
        // An assertion and not an expectation, because the tests index into this list without
        // looking at its size.
        ASSERT_EQ(manager->inAppMessageSO->templates.size(), 4u);
        // Dialogs asked for during start-up are forgotten, so that asked() counts from zero in
        // each test.
        shown.clear();
    }
    // Asking for a dialog and its appearing are two steps, and the test reports the second one
    // itself.
    void open(DialogIDs id) {
        UIManager::Show(id);
        ui->DialogShown(id);
    }
    // The count runs over the whole test, so "nothing new opened" reads as a number that stays at
    // 1, not as 0.
    int asked(DialogIDs id) const { return static_cast<int>(std::count(shown.begin(), shown.end(), id)); }

    using UIManager = game::UIManager;
    game::KinoaManager* manager = nullptr;
    game::KinoaPlacementTrigger* trigger = nullptr;
};

TEST_F(TemplatePlayTest, PlacementIdsMapToGameMomentsThroughAClosedTable) {
    EXPECT_EQ(game::KinoaPlacementTrigger::PlacementOf(1), game::TemplatePlacement::MainMenu);
    EXPECT_EQ(game::KinoaPlacementTrigger::PlacementOf(2), game::TemplatePlacement::LevelComplete);
    // An id outside the table gives no moment at all, not a default one. The "elsewhere" message,
    // with placement 99 and its trigger on, therefore has nothing to open it.
    for (int id : {0, 3, 99, -1}) EXPECT_FALSE(game::KinoaPlacementTrigger::PlacementOf(id)) << id;
    // The battle pass variant of the level-end dialog counts as the same moment, while a shop is
    // no moment at all.
    EXPECT_EQ(game::KinoaPlacementTrigger::MomentOf(DialogIDs::LevelDoneBattlePass), game::TemplatePlacement::LevelComplete);
    EXPECT_FALSE(game::KinoaPlacementTrigger::MomentOf(DialogIDs::MainShopDialog));
}

TEST_F(TemplatePlayTest, ATriggeredMessageOpensAtItsMomentOnlyOverItsOwnScreenAndOnlyUnderItsCap) {
    open(DialogIDs::MainMenu);
    open(DialogIDs::MainShopDialog); // another dialog covers the menu
    // Long enough for the menu's moment to settle, so the cover of the shop is what holds the
    // message back and not the delay.
    seconds(2);
    EXPECT_EQ(asked(DialogIDs::MainCTADialog_Kinoa), 0) << "nothing opens over another dialog";
    ui->DialogClosed(DialogIDs::MainShopDialog);
    // One frame is enough now: the moment was kept while the shop was open and does not start its
    // delay again.
    frames(1);
    EXPECT_EQ(asked(DialogIDs::MainCTADialog_Kinoa), 1) << "the pending moment opens once the menu is on top";
    EXPECT_EQ(game::templatesStatics.requestedMessageId, "menu");
    game::templatesStatics.requestedMessageId.clear();
    // Entry 0 is "menu" with a total cap of 1, so this single show uses it up. The request was
    // cleared just before, as the dialog would do on taking it.
    TemplateCaps::RecordShown(manager->inAppMessageSO->templates[0], kNow); // the dialog showed it
    seconds(2);
    EXPECT_EQ(asked(DialogIDs::MainCTADialog_Kinoa), 1) << "once per moment";

    // Opening the menu again starts a new moment, so this time it is the cap that has to keep the
    // message shut.
    open(DialogIDs::MainMenu);
    seconds(2);
    EXPECT_EQ(asked(DialogIDs::MainCTADialog_Kinoa), 1) << "past its cap it stays shut";

    // The "level_end" message does belong to this moment; what it lacks is the trigger flag in its
    // lobby icon data.
    open(DialogIDs::LevelDone);
    seconds(2);
    EXPECT_EQ(asked(DialogIDs::DarkTemplateDialog_Kinoa), 0) << "a message without an in-app trigger never opens by itself";
    // A moment for which no message may open is dropped instead of staying on to open something
    // later.
    EXPECT_FALSE(trigger->pending());
}

TEST_F(TemplatePlayTest, AMomentThatEndsBeforeItSettlesOrUnderTheLoadingPanelOpensNothing) {
    game::LoadingPanel::loadingShown = true;
    open(DialogIDs::MainMenu);
    seconds(2);
    EXPECT_EQ(asked(DialogIDs::MainCTADialog_Kinoa), 0);
    // The panel goes and the menu closes with no frame in between, so the trigger gets no update
    // in which the menu is open and uncovered.
    game::LoadingPanel::loadingShown = false;
    ui->DialogClosed(DialogIDs::MainMenu);
    frames(1);
    open(DialogIDs::MainMenu);
    // Ten frames are too few for the moment to settle. The two seconds after the close would be
    // plenty, so a moment that outlived its menu would open the message there.
    frames(10);
    ui->DialogClosed(DialogIDs::MainMenu);
    seconds(2);
    EXPECT_EQ(asked(DialogIDs::MainCTADialog_Kinoa), 0);
    EXPECT_FALSE(trigger->pending());
}

TEST_F(TemplatePlayTest, LobbyIconsShowAllowedMessagesInTheirOrderAndOpenThem) {
    engine::GameObject* holder = world().createObject("Icons");
    // The list of buttons is filled while the holder is inactive, so that the component finds
    // three slots when it is enabled.
    holder->setActive(false);
    auto* icons = holder->addComponent<game::KinoaButtonsSetUp>();
    // Three slots for two messages with an enabled icon, so that one is left over to be hidden.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* slot = world().createObject("Icon" + std::to_string(i), holder);
        slot->addComponent<engine::Button>();
        icons->kinoaButtons.push_back(slot->addComponent<game::ButtonAction>());
        world().createObject("Picture", slot)->addComponent<engine::RawImage>();
        world().createObject("Label", slot)->addComponent<engine::UiText>();
    }
    holder->setActive(true);
    frames(1);
    auto slot = [&](int i) { return icons->kinoaButtons[static_cast<size_t>(i)]->gameObject(); };
    // "news" has a LobbyIconZAxis of 1 and "menu" one of 5, while their Order values are 4 and 1.
    // Sorting by Order would turn the two icons round.
    EXPECT_EQ(icons->MessageOf(0), "news") << "the lower LobbyIconZAxis comes first";
    EXPECT_EQ(icons->MessageOf(1), "menu");
    // The flag makes the search include inactive children, so the text is found even if the label
    // is hidden.
    EXPECT_EQ(slot(1)->getComponentInChildren<engine::UiText>(true)->text, "Sale");
    EXPECT_FALSE(slot(2)->activeSelf()) << "a button left over hides";
    EXPECT_FALSE(slot(1)->findChild("Picture")->activeSelf()) << "an icon without a picture keeps its art";

    slot(1)->getComponent<engine::Button>()->press();
    frames(1);
    EXPECT_EQ(asked(DialogIDs::MainCTADialog_Kinoa), 1);
    // The dialog belongs to a kind of template, not to one message, so the press also has to leave
    // the id of the message to show.
    EXPECT_EQ(game::templatesStatics.requestedMessageId, "menu");

    // The show is recorded before the dialog closes, so that the refresh after the close already
    // finds the cap of 1 used up.
    TemplateCaps::RecordShown(manager->inAppMessageSO->templates[0], kNow);
    UIManager::Close(DialogIDs::MainCTADialog_Kinoa);
    frames(1);
    EXPECT_EQ(icons->MessageOf(0), "news");
    EXPECT_EQ(icons->MessageOf(1), "") << "a capped message loses its icon";
    // A slot whose message goes away is hidden as well, not left behind with an old label.
    EXPECT_FALSE(slot(1)->activeSelf());
}

TEST_F(TemplatePlayTest, StoreButtonsBecomeCatalogueItemsThatTheStoreGrantsOnce) {
    const game::PurchasableItem* item = iap->GetPurchasableItem2("kinoa_pack");
    ASSERT_NE(item, nullptr) << "the message's store button is in the catalogue";
    EXPECT_EQ(item->itemType, Type::Kinoa_Purchase);
    // The message lists three rewards, but the skip belongs to the "gift" button, which collects
    // and does not sell. The item of "main" gets 250 coins and 3 hints, in the order of the
    // message.
    EXPECT_EQ(item->rewards, (std::vector<game::RewardableItem::Reward>{{game::EconomyItemType::Coins, 250},
                                                                       {game::EconomyItemType::Hints, 3}}))
        << "only the rewards of that button";
    const size_t catalogue = iap->inApps.size();
    ASSERT_TRUE(manager->ReceiveMessages());
    // The same messages arrive twice. Were items added without removing the earlier ones, the
    // catalogue would grow by the item of "kinoa_pack".
    EXPECT_EQ(iap->inApps.size(), catalogue) << "a second delivery replaces the items of the first";

    // The store sells it; the paid order is granted once and confirmed.
    const int coins = economy->GetBalance(game::EconomyItemType::Coins);
    game::Constants::kinoaFromDialogId = DialogIDs::MainCTADialog_Kinoa;
    economy->PurchaseItem(*item);
    seconds(1);
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Coins), coins + 250);
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Hints), 3);
    EXPECT_EQ(doubles.store->confirmed.size(), 1u);
    EXPECT_TRUE(wasShown(DialogIDs::RewardDialogKinoa));
    // Another second passes to give a repeated grant the chance to happen; it would show as 500
    // coins gained instead of 250.
    seconds(1);
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Coins), coins + 250) << "granted once";

    // A delivery without the message takes its item away.
    doubles.liveOps->messagesText = "[]";
    // An empty list is a valid delivery and returns true. It differs from a failed one in that it
    // replaces the messages, and so clears away the items made from them.
    ASSERT_TRUE(manager->ReceiveMessages());
    EXPECT_EQ(iap->GetPurchasableItem2("kinoa_pack"), nullptr);
}

} // namespace
