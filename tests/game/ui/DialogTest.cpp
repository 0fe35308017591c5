// Screens and dialogs on the bus: what a dialog shows and blocks, the back
// button, navigation buttons, and the first screen of a run.
#include "support/LevelTestUtil.h"

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/room/input/InputManager.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/UIManager.h"
#include "game/ui/LoadingPanel.h"

namespace {

using game::DialogIDs;

// Shared setup for the dialog tests. The room blocker starts inactive, so finding it active later
// means that showing a dialog switched it on. Each test builds its own dialogs and then runs a
// frame so that they start before the bus is used.
class DialogTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UI");
        blocker = world().createObject("Blocker");
        blocker->setActive(false);
        ui->gameplayBlocker = blocker;
    }
    // A dialog object: the instance, a frame and the content below it.
    game::DialogInstance* dialog(const std::string& name, DialogIDs id) {
        // Builds the chain instance, Frame, Panel. The panel starts inactive, so it is visible
        // only once the dialog has switched its content on. Set any further fields on the returned
        // instance before the next frame runs, since that is when it starts.
        auto* d = add<game::DialogInstance>(name);
        d->dialogInstanceId = id;
        auto* frame = world().createObject("Frame", d->gameObject());
        world().createObject("Panel", frame)->setActive(false);
        return d;
    }
    // Reads the Panel's own active flag by position, first child of the first child, so it depends
    // on the hierarchy that dialog() builds. Another object placed before Frame or Panel would be
    // read instead.
    bool shows(game::DialogInstance* d) { return d->gameObject()->child(0)->child(0)->activeSelf(); }
    std::vector<DialogIDs> open() const { return ui->openedDialogs; }

    game::UIManager* ui = nullptr;
    engine::GameObject* blocker = nullptr;
};

TEST_F(DialogTest, ADialogShowsItsContentBlocksTheRoomAndHidesAgain) {
    auto* settings = dialog("Settings", DialogIDs::SettingsDialog);
    auto* hud = dialog("HUD", DialogIDs::GamePlayMenu);
    hud->blockGameplay = false;
    auto* extra = world().createObject("Extra");
    extra->setActive(false);
    // An object outside the dialog's own hierarchy; it has to follow the dialog on and off just as
    // the panel does.
    settings->toggleObjects.push_back(extra);
    frames(1);

    game::UIManager::Show(DialogIDs::GamePlayMenu);
    EXPECT_TRUE(shows(hud));
    EXPECT_FALSE(blocker->activeSelf()) << "the HUD does not block the room";
    game::UIManager::Show(DialogIDs::SettingsDialog);
    EXPECT_TRUE(shows(settings) && extra->activeSelf() && blocker->activeSelf());
    // The list keeps the order of opening, and showing a second dialog does not push out the
    // first.
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::GamePlayMenu, DialogIDs::SettingsDialog}));

    game::UIManager::Close(DialogIDs::SettingsDialog);
    // The conditions are joined by "or", so one leftover, be it panel, extra object or blocker, is
    // enough to fail. The blocker must go although the HUD is still open, because the HUD does not
    // ask for it.
    EXPECT_FALSE(shows(settings) || extra->activeSelf() || blocker->activeSelf());
    EXPECT_TRUE(shows(hud));
    EXPECT_TRUE(ui->IsGameplayOnlyActive());

    // The open list belongs to the UIManager and not to the dialog. Disabling the instance keeps
    // its panel hidden, yet the id is still recorded as open.
    settings->dialogDisabled = true;
    game::UIManager::Show(DialogIDs::SettingsDialog);
    EXPECT_FALSE(shows(settings)) << "a disabled dialog ignores the bus";
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::SettingsDialog)) << "the id is open all the same";
}

TEST_F(DialogTest, ADialogOpenedBeforeItStartedShowsWhenItStarts) {
    // The show goes out before the dialog object exists, so the dialog cannot have heard it. The
    // panel appears only if starting up takes account of what is already open.
    game::UIManager::Show(DialogIDs::MainMenu);
    auto* menu = dialog("Menu", DialogIDs::MainMenu);
    frames(1);
    EXPECT_TRUE(shows(menu));
}

TEST_F(DialogTest, TheBackButtonClosesTheShownDialogAndOpensItsFollowers) {
    game::LoadingPanel::loadingShown = false;
    auto* hub = add<game::InputManager>("Input");
    auto* settings = dialog("Settings", DialogIDs::SettingsDialog);
    // Ids opened once this dialog has closed. No instance is built for GamePlayMenu here, so only
    // the open list can show that it was opened.
    settings->openDialogsOnClose = {DialogIDs::GamePlayMenu};
    auto* quit = dialog("Quit", DialogIDs::QuitGameDialog);
    quit->controlEscapeOnlyIfAlone = true;
    frames(1);

    hub->SystemBackButton();
    EXPECT_TRUE(open().empty()) << "nothing shown, nothing happens";

    game::UIManager::Show(DialogIDs::SettingsDialog);
    game::UIManager::Show(DialogIDs::QuitGameDialog);
    hub->SystemBackButton(); // quit is not alone: it stays; settings closes
    // Traced through: the list is Settings, Quit before the press. Quit is newest but gives way
    // because it is not alone, so Settings closes and leaves Quit; its follower is then appended,
    // giving Quit, GamePlayMenu.
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::QuitGameDialog, DialogIDs::GamePlayMenu}));
    EXPECT_FALSE(shows(settings));
    EXPECT_TRUE(shows(quit));
}

TEST_F(DialogTest, ANavigationButtonClosesItsListThenOpensTheOther) {
    auto* go = world().createObject("Play");
    auto* button = go->addComponent<engine::Button>();
    auto* action = go->addComponent<game::ButtonAction>();
    action->closeDialogs = {DialogIDs::MainMenu};
    action->openDialogs = {DialogIDs::GamePlayMenu, DialogIDs::HelpDialog};
    std::vector<std::string> seen;
    // Both listeners write to the same vector, so the test checks the order between closes and
    // shows, not just the order within each kind.
    ui->showDialog.add([&](DialogIDs id) { seen.push_back("show " + engine::enumName(id)); });
    ui->closeDialog.add([&](DialogIDs id) { seen.push_back("close " + engine::enumName(id)); });
    frames(1);
    game::UIManager::Show(DialogIDs::MainMenu);
    // Drops the show of MainMenu made just above, so that the list holds only what the button
    // press causes.
    seen.clear();

    button->press();
    EXPECT_EQ(seen, (std::vector<std::string>{"close MainMenu", "show GamePlayMenu", "show HelpDialog"}));
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::GamePlayMenu, DialogIDs::HelpDialog}));

    action->setEnabled(false);
    seen.clear();
    button->press();
    EXPECT_TRUE(seen.empty()) << "a disabled action leaves the button alone";
}

// The first screen: the HUD for a player still in the first room, the main
// menu for everyone else.
class FirstScreenTest : public level_test::LevelFixture {
protected:
    // Starts a run from whatever the store holds, so a test that needs a returning player must
    // save its data first. The level flow is wired up before time advances, and the 0.1 s leaves
    // room for the first screen to be chosen.
    void run(const std::vector<std::string>& rooms) {
        startEngine();
        add<game::UIManager>("UI");
        auto* manager = add<game::LevelManager>("LevelManager");
        auto* order = add<game::LevelOrder>("LevelOrder");
        order->levelManager = manager;
        order->SetDefaultLevels(level_test::makeLevels(rooms));
        seconds(0.1);
    }
    // Looked up on each call, since a test may replace the engine and with it the UIManager; a
    // stored pointer would go stale.
    game::UIManager& ui() { return *game::UIManager::instance.get(); }
};

TEST_F(FirstScreenTest, ANewPlayerGoesStraightIntoTheFirstRoom) {
    run({"A1", "A2"});
    EXPECT_TRUE(ui().IsGameplayOnlyActive());
    EXPECT_EQ(store().getString("introShown"), "introShown");
    EXPECT_EQ(game::LevelOrder::instance->startedLevelIndex, 0);
}

// A fresh install is a new battle-pass user, checked from then on; an
// install played before the check existed is an old one, for good.
TEST_F(FirstScreenTest, OnlyAnInstallPlayedBeforeTheCheckIsAnOldBattlePassUser) {
    // storedBefore lists the keys present before the UIManager starts. Having introShown without
    // BattlePassChecked is what makes an old user; with both keys the user counts as new, unless
    // the old-user mark is there too.
    struct Case {
        const char* what;
        std::vector<const char*> storedBefore;
        bool newUser;
    } cases[] = {
        {"a fresh install", {}, true},
        {"a later start of a checked install", {"introShown", "BattlePassChecked"}, true},
        {"an install played before the check", {"introShown"}, false},
        {"an install marked old before", {"introShown", "BattlePassChecked", "OldUserBeforeBattlePass"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a clean start. The first one leaves BattlePassChecked behind, and if
        // that survived, the third case would look like a checked install and come out as new.
        engine.reset();
        game::resetGameState();
        startEngine();
        store().deleteAll();
        // The keys must be in place before the UIManager is added, because the result is read
        // straight afterwards with no frame in between.
        for (const char* key : c.storedBefore) store().setString(key, "aaa");
        add<game::UIManager>("UI");
        EXPECT_EQ(game::Constants::newBattlePassUser, c.newUser);
        // Covers both directions: the mark is written for the third case, kept for the fourth, and
        // must not appear for new users.
        EXPECT_EQ(store().hasKey("OldUserBeforeBattlePass"), !c.newUser);
        if (c.newUser) {
            EXPECT_EQ(store().getString("BattlePassChecked"), "aaa");
        }
    }
}

TEST_F(FirstScreenTest, AReturningPlayerSeesTheMainMenu) {
    // Two separate reasons to get the main menu. The first row sets only the tutorial key, the
    // second only the room states, so each reason is tested without the other.
    struct Case {
        const char* what;
        bool tutorialDone;
        const char* activeRoom;
    } cases[] = {{"finished the first room", true, "A1"}, {"plays a later room", false, "A2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startEngine();
        if (c.tutorialDone) store().setInt("isDiaryButtonActive", 1);
        if (std::string(c.activeRoom) == "A2") {
            store().setString("LevelStateRoomARoom A1", "Completed");
            store().setString("LevelStateRoomARoom A2", "Active");
        }
        // The data is written by one engine and read by the next, as in a real restart. It has to
        // be saved before the reset, and run() then starts the second engine.
        store().save();
        engine.reset();
        run({"A1", "A2"});
        EXPECT_TRUE(ui().IsMainMenuOnlyActive());
        engine.reset();
        // Without this cleanup the tutorial key from the first case would still be stored, and the
        // second case would pass for the wrong reason.
        std::filesystem::remove_all(dataDir());
        game::resetGameState();
    }
}

TEST_F(FirstScreenTest, WithoutALevelFlowNothingOpens) {
    startEngine();
    add<game::UIManager>("UI");
    seconds(0.1);
    EXPECT_TRUE(ui().openedDialogs.empty());
}

} // namespace

namespace {

using game::DialogIDs;

class IntroPathTest : public level_test::LevelFixture {};

TEST_F(IntroPathTest, TheIntroWaitsForTheFirstLoadThenStartsTheOnboarding) {
    startEngine();
    auto* go = world().createObject("UI");
    // Kept inactive while its fields are filled in, so that testIntro and introObject are already
    // set when activation starts the component.
    go->setActive(false);
    auto* ui = go->addComponent<game::UIManager>();
    ui->testIntro = true;
    auto* intro = world().createObject("Intro");
    ui->introObject = intro;
    go->setActive(true);
    EXPECT_TRUE(ui->isFirstTimeUser());
    EXPECT_EQ(store().getString("BattlePassChecked"), "aaa");
    EXPECT_TRUE(game::Constants::newBattlePassUser);

    seconds(0.5);
    EXPECT_TRUE(ui->openedDialogs.empty()) << "nothing until a level load has started";
    // The test plays the level load by hand. The flag being false is not enough for the intro to
    // go on: it has to turn true and then false again.
    game::LevelManager::isCurrentlyLoadingLevel = true;
    seconds(0.5);
    EXPECT_TRUE(ui->openedDialogs.empty()) << "nor while it runs";
    game::LevelManager::isCurrentlyLoadingLevel = false;
    frames(1);
    EXPECT_FALSE(ui->isFirstTimeUser());
    seconds(0.05);
    EXPECT_EQ(ui->openedDialogs, (std::vector<DialogIDs>{DialogIDs::TutorialDialog}));
    EXPECT_TRUE(intro->activeSelf());
    // The intro object outlasts the opening of the tutorial dialog: still on about 0.05 s after
    // the load ends, off by about 0.3 s.
    seconds(0.25);
    EXPECT_FALSE(intro->activeSelf());
}

TEST_F(IntroPathTest, TabletsMatchWidthAndHeightEvenly) {
    // The width to height ratios are about 1.33, 1.78 and 2.16; only the first, the tablet shape,
    // gets the even 0.5. Both expected values are exact in a float, so plain equality works.
    struct Case {
        int width, height;
        float match;
    } cases[] = {{1024, 768, 0.5f}, {1920, 1080, 1.0f}, {2688, 1242, 1.0f}};
    startEngine();
    for (const Case& c : cases) {
        engine::Screen::setSize(c.width, c.height);
        auto* go = world().createObject("UI");
        // The UIManager stays inactive here; FixCanvases is called directly, so its normal start
        // plays no part in the result.
        go->setActive(false);
        auto* ui = go->addComponent<game::UIManager>();
        auto* scaler = world().createObject("Canvas")->addComponent<engine::CanvasScaler>();
        ui->canvasesToFix = {scaler};
        ui->FixCanvases();
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
    }
    // The screen size is global and would otherwise carry over into later tests.
    engine::Screen::reset();
}

} // namespace
