// The help dialog's buttons and sections, and the quit, no-internet,
// restart, reset-progress, credits and intro dialogs.
#include "support/LevelTestUtil.h"

#include "engine/ui/Scrollbar.h"
#include "game/economy/EconomyManager.h"
#include "game/hints/HintManager.h"
#include "game/hints/QuenbyHelpController.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/input/InputManager.h"
#include "game/story/StorySystemController.h"
#include "game/ui/CreditsDialog.h"
#include "game/ui/HelpDialog.h"
#include "game/ui/IntroDummyDialog.h"
#include "game/ui/NoInternetDialog.h"
#include "game/ui/QuitDialog.h"
#include "game/ui/ResetProgressDialog.h"
#include "game/ui/RestartLevelDialog.h"
#include "game/ui/UIManager.h"
#include "platform/doubles/ServiceDoubles.h"

#include <string>

namespace {

using game::DialogIDs;
using State = game::HelpDialog::ButtonState;

// Exercises the small dialogs one at a time by calling their button methods and reading the bus,
// the store, the static flags and the service doubles. The base fixture supplies an engine with
// the dialog bus, and the derived one adds the economy, the helper, the story system and a help
// dialog wired to plain objects. The dialogs here are not tied to the bus by a DialogInstance. A
// test that needs both therefore opens the id on the bus and activates the object itself, in that
// order.
class SmallDialogsTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UI");
        frames(1);
    }
    std::vector<DialogIDs> open() const { return ui->openedDialogs; }
    game::UIManager* ui = nullptr;
};

class HelpDialogTest : public SmallDialogsTest {
protected:
    void SetUp() override {
        SmallDialogsTest::SetUp();
        economy = add<game::EconomyManager>("Economy");
        quenby = add<game::QuenbyHelpController>("Quenby");
        story = add<game::StorySystemController>("Story");
        dialogObject = world().createObject("Help");
        help = dialogObject->addComponent<game::HelpDialog>();
        // Ten buttons and four sections, because the dialog addresses them by index. They are
        // filled in before the first frame runs, since the dialog hides itself when it wakes.
        for (int i = 0; i < 10; ++i) help->helpButtons.push_back(world().createObject("Button" + std::to_string(i), dialogObject));
        for (int i = 0; i < 4; ++i) help->helpSections.push_back(world().createObject("Section", dialogObject));
        help->hintsBalance = {world().createObject("Balance", dialogObject)};
        help->hintsFreeBalance = {world().createObject("Free", dialogObject)};
        help->normalHintIco = world().createObject("Icon", dialogObject);
        help->quenbyHintIco = world().createObject("QuenbyIcon", dialogObject);
        help->helpButton = world().createObject("HudHelp");
        frames(1);
    }
    // The indexes of the shown buttons.
    std::string shown() const {
        std::string out;
        // Reads each button's own state, so the result stays readable while the dialog around them
        // is hidden. Ten buttons give single digits, so "0358" can only mean buttons 0, 3, 5 and
        // 8.
        for (std::size_t i = 0; i < help->helpButtons.size(); ++i)
            if (help->helpButtons[i]->activeSelf()) out += std::to_string(i);
        return out;
    }
    bool on(const engine::Handle<engine::GameObject>& o) const { return o->activeSelf(); }
    bool roomSections() const {
        // Sections 0 and 1 belong to the room, 2 and 3 to a mini-game; exactly one of the two
        // groups should show.
        return on(help->helpSections[0]) && on(help->helpSections[1]) && !on(help->helpSections[2]) && !on(help->helpSections[3]);
    }

    game::EconomyManager* economy = nullptr;
    game::QuenbyHelpController* quenby = nullptr;
    game::StorySystemController* story = nullptr;
    engine::GameObject* dialogObject = nullptr;
    game::HelpDialog* help = nullptr;
};

TEST_F(HelpDialogTest, ItHidesWhenItWakesAndItsButtonsFollowTheBalances) {
    EXPECT_FALSE(dialogObject->activeSelf()) << "hidden when it wakes";
    struct Case {
        const char* name;
        int hints, skips;
        bool quenby, tutorial;
        std::string buttons;
        bool freeShown, quenbyIcon;
    };
    // The digits fall into groups. Buttons 0 and 8 show when a hint can be used, 2 and 9 when none
    // can; 3 and 5 go with a skip in stock, 4 and 6 with none. The tutorial row shows 7 beside 6
    // in place of 4. In the third row the helper's free hint brings up 0 and 8 although the hint
    // balance is 0.
    const Case cases[] = {
        {"hints and skips", 2, 1, false, false, "0358", false, false},
        {"no hints, no skips", 0, 0, false, false, "2469", false, false},
        {"no hints but the helper's free hint", 0, 1, true, false, "0358", true, true},
        {"tutorial: free look and the tutorial skip", 0, 0, false, true, "2679", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        economy->hints = c.hints;
        economy->skips = c.skips;
        // The key's presence makes the free hint available on level 0. It is deleted in the other
        // rows so that it does not carry over from the row before.
        if (c.quenby) store().setString("QuenbyHelpAvailableOnLevel0", "aaaa");
        else store().deleteKey("QuenbyHelpAvailableOnLevel0");
        game::Constants::tutorialActive = c.tutorial;
        // The balances are set while the dialog is hidden, and opening it must pick them up. It is
        // closed again at the end of each row so that the next row gets a fresh opening.
        dialogObject->setActive(true);
        EXPECT_EQ(shown(), c.buttons);
        EXPECT_EQ(on(help->hintsFreeBalance[0]), c.freeShown);
        EXPECT_EQ(on(help->hintsBalance[0]), !c.freeShown);
        EXPECT_EQ(on(help->quenbyHintIco), c.quenbyIcon);
        EXPECT_EQ(on(help->normalHintIco), !c.quenbyIcon);
        EXPECT_FALSE(on(help->helpButton)) << "the HUD's help button hides while the dialog shows";
        EXPECT_TRUE(story->headerShownFromHelp);
        dialogObject->setActive(false);
        EXPECT_TRUE(on(help->helpButton));
        EXPECT_FALSE(story->headerShownFromHelp);
    }
}

TEST_F(HelpDialogTest, ABalanceChangeRefreshesTheOpenDialogAndAnUnknownStateIsRefused) {
    economy->hints = 1;
    economy->skips = 1;
    dialogObject->setActive(true);
    ASSERT_EQ(shown(), "0358");
    economy->hints = 0;
    // Changing the balance alone does not redraw the buttons; the event does. With the hint gone,
    // 0 and 8 give way to 2 and 9 while the skip buttons 3 and 5 stay, so "0358" becomes "2359".
    economy->refreshInventory.raise();
    EXPECT_EQ(shown(), "2359");
    dialogObject->setActive(false);
    economy->hints = 1;
    // With a hint back in stock a listening dialog would return to "0358", so the unchanged digits
    // show that closing it ended the subscription.
    economy->refreshInventory.raise();
    EXPECT_EQ(shown(), "2359") << "a closed dialog does not listen";

    // One value above the range and one below it, so both ends are checked.
    EXPECT_THROW(help->SetHintButton(static_cast<State>(7)), std::out_of_range);
    EXPECT_THROW(help->SetSkipButton(static_cast<State>(-1)), std::out_of_range);
}

TEST_F(HelpDialogTest, AMiniGameSkipWhileTheDialogIsOpenSwitchesTheSectionsBackOnlyWhenItCloses) {
    dialogObject->setActive(true);
    // Without a skip beforehand, closing a mini-game switches to the room sections at once, even
    // though the dialog is open.
    help->MiniGameClosed();
    ASSERT_TRUE(roomSections());

    help->MiniGameShown();
    EXPECT_FALSE(on(help->helpSections[0]));
    EXPECT_TRUE(on(help->helpSections[2]) && on(help->helpSections[3]));

    // The order matters: the skip call comes first, so the close that follows is put off and just
    // recorded in disableSkipMiniLater.
    help->SkipMiniCalled();
    help->MiniGameClosed();
    EXPECT_TRUE(on(help->helpSections[2])) << "kept while the dialog stays open";
    EXPECT_TRUE(help->disableSkipMiniLater);
    // Closing the dialog carries out the postponed switch and clears both flags, so a later
    // mini-game starts with neither set.
    dialogObject->setActive(false);
    EXPECT_TRUE(roomSections());
    EXPECT_FALSE(help->disableSkipMiniLater || help->skipMiniCalled);
}

TEST_F(HelpDialogTest, TheMiniGameHintButtonOpensTheMiniGameHintOrAsksForAnOrdinaryHint) {
    auto* hints = add<game::HintManager>("Hints");
    auto* minigames = add<game::MinigameController>("Minigames");
    frames(1);
    // With no current mini-game the request falls back to an ordinary hint, counted as one help
    // click and one hint click, and no dialog opens.
    help->ShowMinigameHint();
    EXPECT_EQ(hints->hintButtonClicks, 1);
    EXPECT_EQ(hints->helpButtonClicks, 1);
    EXPECT_TRUE(open().empty());

    auto* minigame = add<game::MinigameObject>("Lock");
    // Both are needed for the mini-game path: a current mini-game, and one that has a hint to
    // show. The hint count must then stay at 1.
    minigame->canShowMinigameHint = true;
    minigames->currentMinigame = minigame;
    help->ShowMinigameHint();
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::MinigameHintDialog}));
    EXPECT_EQ(hints->hintButtonClicks, 1);
}

TEST_F(SmallDialogsTest, QuitSendsTheAppToTheBackAndNoInternetOpensTheAppSettings) {
    game::UIManager::Show(DialogIDs::QuitGameDialog);
    add<game::QuitDialog>("Quit")->YesButton();
    EXPECT_TRUE(open().empty());
    EXPECT_EQ(doubles.device->movedToBack, 1);

    game::UIManager::Show(DialogIDs::NoInternetDialog);
    add<game::NoInternetDialog>("NoInternet")->ConnectButton();
    EXPECT_EQ(doubles.device->settingsOpened, (std::vector<platform::SettingsScreen>{platform::SettingsScreen::AppDetails}));
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::NoInternetDialog})) << "the notice stays";
}

TEST_F(SmallDialogsTest, RestartClosesTheQuestionAndReopensTheHud) {
    game::UIManager::Show(DialogIDs::ConfirmRestartDialog);
    // The list must hold the HUD alone, which shows that the question was closed and the gameplay
    // menu opened in its place.
    add<game::RestartLevelDialog>("Restart")->YesButton();
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::GamePlayMenu}));
}

TEST_F(SmallDialogsTest, ResetProgressForgetsTheFirstRoomAndTurnsTheStoryBackOnForGood) {
    auto* story = add<game::StorySystemController>("Story");
    frames(1);
    store().setString("TutorialCompleted", "aaa");
    store().setInt("isDiaryButtonActive", 1);
    store().setString("storyDisabledByUser", "sss");
    // A key unrelated to progress, stored to show that the reset deletes chosen keys and does not
    // wipe the store.
    store().setInt("CurrentLanguageKept", 3);
    // One piece of evidence is collected first, so that the empty list checked below is a real
    // change.
    story->collectedStoryAssets_SC->AssetCollected(
        {1, game::StoryAssetType::Room_Koverta_A1, game::Constants::AssetGroup::FILES_DOCUMENTS, game::LevelOrderType::Default_Order});
    // These three flags are set against what the reset should leave, so none of the checks can
    // pass by default.
    game::Constants::storyDisabledByUser = true;
    game::Constants::storyDialogsEnabled = false;
    game::Constants::newStoryUser = false;
    game::UIManager::Show(DialogIDs::ResetProgressDialog);

    add<game::ResetProgressDialog>("Reset")->YesButton();
    EXPECT_FALSE(store().hasKey("TutorialCompleted") || store().hasKey("isDiaryButtonActive"));
    EXPECT_FALSE(store().hasKey("storyDisabledByUser")) << "the story is still on after a restart";
    EXPECT_TRUE(store().hasKey("CurrentLanguageKept"));
    EXPECT_FALSE(store().hasPendingChanges()) << "saved at once";
    EXPECT_FALSE(game::Constants::storyDisabledByUser);
    EXPECT_TRUE(game::Constants::storyDialogsEnabled && game::Constants::newStoryUser && game::Constants::storyEnabled);
    // The evidence key is kept and written as an empty list, unlike the progress keys above, which
    // are deleted.
    EXPECT_EQ(store().getString("StoryAssetsCollected"), R"({"collectedStoryAssets":[]})") << "the evidence is forgotten";
    EXPECT_TRUE(open().empty());

    // Starting again reads the store anew, so a deletion made just in memory would show up here as
    // a returning key.
    restartEngine();
    EXPECT_FALSE(store().hasKey("storyDisabledByUser") || store().hasKey("isDiaryButtonActive"));
    EXPECT_TRUE(store().hasKey("CurrentLanguageKept"));
}

TEST_F(SmallDialogsTest, TheCreditsBarFollowsEitherStickWithinItsRange) {
    auto* hub = add<game::InputManager>("Input");
    auto* bar = add<engine::Scrollbar>("Bar");
    auto* row = world().createObject("IdRow");
    auto* id = world().createObject("Id", row)->addComponent<engine::UiText>();
    auto* object = world().createObject("Credits");
    object->setActive(false);
    auto* credits = object->addComponent<game::CreditsDialog>();
    credits->verticalScroll = bar;
    credits->kinoaId = id;
    frames(1);
    // The middle of the range leaves room to move both ways.
    bar->setValue(0.5f);
    object->setActive(true);
    EXPECT_FALSE(row->activeSelf()) << "the live-ops id row never shows";

    // The bar moves 0.02 for each unit of the stick's vertical value: 5 adds 0.1 and takes 0.5 to
    // 0.6, and -10 on the other stick takes it down 0.2 to 0.4.
    hub->onLeftStickMoveUI.raise({0, 5});
    EXPECT_FLOAT_EQ(bar->value, 0.6f);
    hub->onRightStickMoveUI.raise({0, -10});
    EXPECT_FLOAT_EQ(bar->value, 0.4f);
    // A hundred steps of 0.02 would carry 0.4 to 2.4, so the value must be clamped at 1.
    for (int i = 0; i < 100; ++i) hub->onLeftStickMoveUI.raise({0, 1});
    EXPECT_FLOAT_EQ(bar->value, 1.0f) << "held long, it stops at the end";
    object->setActive(false);
    // This push would move a listening bar by a full 1.0 down to the bottom, so an unchanged value
    // proves that hiding the dialog ended its subscriptions.
    hub->onLeftStickMoveUI.raise({0, -50});
    EXPECT_FLOAT_EQ(bar->value, 1.0f) << "a hidden dialog does not scroll";
}

TEST_F(SmallDialogsTest, TheIntroMutesTheMusicClosesItselfAfter23SecondsAndRestoresOnlyWhatWasOn) {
    auto* object = world().createObject("Intro");
    object->setActive(false);
    object->addComponent<game::IntroDummyDialog>();
    frames(1);

    game::SoundManager::musicOn = true;
    game::UIManager::Show(DialogIDs::IntroDummyDialog);
    // Activation does two things: it remembers whether the music was on before muting it, and it
    // starts the 23 second timer.
    object->setActive(true);
    EXPECT_FALSE(game::SoundManager::musicOn);
    seconds(22.9);
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::IntroDummyDialog}));
    // 22.9 + 0.2 = 23.1 seconds in total, just past the limit.
    seconds(0.2);
    EXPECT_TRUE(open().empty()) << "closed itself after 23 s";
    // The music returns when the object is hidden, so the test hides it by hand after the id has
    // left the bus.
    object->setActive(false);
    EXPECT_TRUE(game::SoundManager::musicOn);

    game::SoundManager::musicOn = false;
    game::IntroDummyDialog::isFromSettings = true;
    game::UIManager::Show(DialogIDs::IntroDummyDialog);
    object->setActive(true);
    seconds(5);
    object->setActive(false); // closed by hand: the timer goes
    EXPECT_FALSE(game::SoundManager::musicOn) << "it was off before";
    // 5 + 20 = 25 seconds since the activation, so a timer that had survived the hiding would have
    // closed the id by now.
    seconds(20);
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::IntroDummyDialog}));

    // Showing it again starts a new full countdown. The settings flag is still set, so at its end
    // the main settings open where the earlier run left the bus empty.
    object->setActive(true);
    seconds(23.1);
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::MainSettings})) << "from the settings it returns there";
}

} // namespace
