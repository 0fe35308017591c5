// The main menu: its level label, the play button's order and walls, the
// pointing hand over play, the back button, and the offer widgets.
#include "ScreenFixture.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/Constants.h"
#include "game/liveops/SpecialOfferController.h"
#include "game/localization/LocalizeMe.h"
#include "game/room/input/InputManager.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/MainMenuScreen.h"
#include "game/ui/UIManager.h"
#include "game/ui/book/BookInterfaceController.h"

namespace {

using game::DialogIDs;
using game::MainMenuScreen;
using Offers = game::SpecialOfferController;

// Builds a main menu with its label, buttons, pointing hand and levels section, then drives it
// through shows, hides, presses and back events. What the menu does depends on state outside it:
// the active level, the other open dialogs, the loading flag, the stored first-play key and the
// running offers. The tests change one of these at a time and look at which objects are active.
// Showing and hiding run a frame afterwards, and the order of hide, permission and show matters
// for the hand.
class MainMenuScreenTest : public ui_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        startBus();
        // This flag is static and keeps the hand hidden while true, so it is cleared before the
        // menu exists.
        game::LoadingPanel::loadingShown = false;
        input = add<game::InputManager>("Input");
        order = add<game::LevelOrder>("LevelOrder");
        menu = screen<MainMenuScreen>(DialogIDs::MainMenu, false);
        engine::GameObject* panel = menu->gameObject();
        menu->levelLabel = world().createObject("Level", panel)->addComponent<engine::UiText>();
        play = world().createObject("Play", panel)->addComponent<engine::Button>();
        menu->playButton = play;
        hand = object("Hand", panel);
        menu->hintHandPlayButton = hand;
        // The blocker and the HUD's settings button start hidden, so finding them active later
        // proves that the play press showed them.
        menu->mainMenuBlock = object("Block", nullptr, false);
        menu->gameplaySettingsButton = object("HudSettings", nullptr, false);
        // The levels section starts closed; while it is, back over the lone menu asks to quit.
        levels = object("Levels", panel, false)->addComponent<engine::Animator>();
        menu->levelSectionAnimator = levels;
        levelsBack = world().createObject("LevelsBack", panel)->addComponent<engine::Button>();
        // Counts real clicks, which shows that the menu closes the section through this button and
        // not by another way.
        levelsBack->onClick.add([this] { ++levelsBackPresses; });
        menu->backLevelsButton = levelsBack;
        closeFirstScreen();
    }
    engine::GameObject* object(const std::string& name, engine::GameObject* parent, bool active = true) {
        engine::GameObject* o = world().createObject(name, parent);
        o->setActive(active);
        return o;
    }
    void showMenu() {
        game::UIManager::Show(DialogIDs::MainMenu);
        frames(1);
    }
    void hideMenu() {
        game::UIManager::Close(DialogIDs::MainMenu);
        frames(1);
    }
    // A full press, down and then up. The menu acts on the up event, but only if the down event
    // also came while it was alone.
    void back() {
        input->systemBackDownButton.raise();
        input->systemBackButton.raise();
    }

    game::InputManager* input = nullptr;
    game::LevelOrder* order = nullptr;
    MainMenuScreen* menu = nullptr;
    engine::Button* play = nullptr;
    engine::Button* levelsBack = nullptr;
    engine::GameObject* hand = nullptr;
    engine::Animator* levels = nullptr;
    int levelsBackPresses = 0;
};

TEST_F(MainMenuScreenTest, TheLevelLabelShowsTheActiveLevelsPlaceCountedFromOne) {
    struct Case {
        int activeIndex;
        std::string text, shown;
    } cases[] = {{0, "Level ###", "Level 1"}, {4, "Level ###", "Level 5"}, {11, "### / ###", "12 / 12"}, {2, "Play", "Play"}};
    for (const Case& c : cases) {
        order->activeLevelIndex = c.activeIndex;
        menu->levelText = c.text;
        menu->RefreshLevelNameLoad();
        EXPECT_EQ(menu->levelLabel->text, c.shown);
    }
    // A localised label gets the number as its placeholder.
    auto* localized = menu->levelLabel->gameObject()->addComponent<game::LocalizeMe>();
    // The placeholder starts with "1", so the "7" found afterwards for index 6 was written by the
    // refresh.
    localized->replaceTexts = {{"[x]", "1"}};
    order->activeLevelIndex = 6;
    menu->RefreshLevelName();
    EXPECT_EQ(localized->replaceTexts[0].replaceText, "7");
}

// The swap waits 0.2 s: after 0.1 s the menu is still alone, after 0.25 s the HUD has replaced it.
// The second half repeats the press with an update due.
TEST_F(MainMenuScreenTest, PlaySwapsTheMenuForTheHudAFifthOfASecondLaterAndOnlyOutsideTheWalls) {
    showMenu();
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store().getInt(MainMenuScreen::kFirstPlayKey, -1), 0) << "waking stores 0";
    play->press();
    EXPECT_TRUE(menu->mainMenuBlock->activeSelf()) << "the menu takes no more input";
    EXPECT_TRUE(menu->gameplaySettingsButton->activeSelf());
    EXPECT_EQ(store().getInt(MainMenuScreen::kFirstPlayKey, -1), 1);
    seconds(0.1);
    EXPECT_TRUE(ui->IsMainMenuOnlyActive());
    seconds(0.15);
    EXPECT_TRUE(ui->IsGameplayOnlyActive());
    EXPECT_FALSE(menu->mainMenuBlock->activeSelf()) << "hiding the menu lifts its blocker";

    // Behind the update wall the level order's start shows its wall and the
    // menu's own step stops.
    game::UIManager::Close(DialogIDs::GamePlayMenu);
    showMenu();
    game::Constants::needToUpdate = true;
    store().setInt("isDiaryButtonActive", 1);
    play->press();
    // More than twice the swap's delay, so the HUD would be open by now if the menu's step had
    // gone on.
    seconds(0.5);
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::LevelFailedToLoadNewDialog));
    EXPECT_FALSE(ui->IsGameplayActive());
    // The blocker has to go here as well, or the menu would stay on screen without taking input.
    EXPECT_FALSE(menu->mainMenuBlock->activeSelf());
}

// The hand needs four things at the moment of showing: permission, no other dialog, no loading
// panel and no earlier play. Each later part grants permission again, so that the one condition it
// changes decides the result.
TEST_F(MainMenuScreenTest, ThePointingHandShowsUntilTheFirstPlayAndOnlyOverALoneMenu) {
    showMenu();
    EXPECT_TRUE(hand->activeSelf()) << "first show, alone, nothing loading";

    // Hiding the menu forbids the hand; the next show tests it before allowing it again.
    hideMenu();
    showMenu();
    EXPECT_FALSE(hand->activeSelf());
    hideMenu();
    // Has to come after the hide, which withdraws the permission, and before the show, which tests
    // it.
    menu->EnablePlayButtonHint();
    showMenu();
    EXPECT_TRUE(hand->activeSelf());

    hideMenu();
    menu->EnablePlayButtonHint();
    // Opened before the menu, because the hand is decided when the menu is shown.
    game::UIManager::Show(DialogIDs::HelpDialog);
    showMenu();
    EXPECT_FALSE(hand->activeSelf()) << "another dialog is open";
    game::UIManager::Close(DialogIDs::HelpDialog);

    hideMenu();
    menu->EnablePlayButtonHint();
    game::LoadingPanel::loadingShown = true;
    showMenu();
    EXPECT_FALSE(hand->activeSelf()) << "the loading panel covers the screen";
    game::LoadingPanel::loadingShown = false;

    play->press();
    // Long enough for the 0.2 s swap to finish and hide the menu.
    seconds(0.3);
    game::UIManager::Close(DialogIDs::GamePlayMenu);
    // With permission given and the HUD closed, the stored first play is the one thing left that
    // keeps the hand away.
    menu->EnablePlayButtonHint();
    showMenu();
    EXPECT_FALSE(hand->activeSelf()) << "never again after the first play";
}

// Walks through the choices for back in turn: quit dialog, levels section, the book's settings
// page, and a press that began elsewhere.
TEST_F(MainMenuScreenTest, BackOverTheLoneMenuLeavesTheLevelsSectionOrAsksToQuit) {
    showMenu();
    back();
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::QuitGameDialog));
    // Closed so that the menu is alone again; otherwise the next back would not be the menu's to
    // handle.
    game::UIManager::Close(DialogIDs::QuitGameDialog);

    levels->gameObject()->setActive(true);
    back();
    EXPECT_EQ(levelsBackPresses, 1) << "the levels section closes as if its own back button were pressed";
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::QuitGameDialog));

    // On the book's settings page it turns back to the main page.
    auto* book = add<game::BookInterfaceController>("Book");
    frames(1);
    book->ShowPage(static_cast<int>(game::BookInterfaceController::PageId::SETTINGS));
    back();
    EXPECT_EQ(book->currentPage, game::BookInterfaceController::PageId::MAIN);
    // The levels section is still open here, yet its count stays at 1: the book's settings page
    // comes first and uses up the press.
    EXPECT_EQ(levelsBackPresses, 1);
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::QuitGameDialog));

    // A press that went down over another dialog does nothing when it ends.
    levels->gameObject()->setActive(false);
    game::UIManager::Show(DialogIDs::HelpDialog);
    input->systemBackDownButton.raise();
    // Help closes between down and up, so the menu is alone when the press ends. It still ignores
    // it, because it was not alone when the press began.
    game::UIManager::Close(DialogIDs::HelpDialog);
    input->systemBackButton.raise();
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::QuitGameDialog));
    EXPECT_EQ(levelsBackPresses, 1);
}

TEST_F(MainMenuScreenTest, OfferWidgetsFollowTheirOffersAndCountDownEveryFrame) {
    auto* offers = add<Offers>("Offers");
    engine::GameObject* panel = menu->gameObject();
    // Fills the two menu fields it is given by reference. The widget starts hidden, so only the
    // menu can make it visible.
    auto widget = [&](const std::string& name, engine::Handle<engine::GameObject>& field,
                      engine::Handle<engine::UiText>& text) {
        field = object(name, panel, false);
        text = world().createObject(name + "Text", field.get())->addComponent<engine::UiText>();
    };
    widget("Coupon", menu->specialOfferTimer, menu->specialOfferTimerText);
    widget("Discount", menu->specialOfferDiscountButton, menu->specialOfferDiscountTimerText);
    widget("DiscountXmas", menu->specialOfferDiscountXmasButton, menu->specialOfferDiscountXmasTimerText);
    menu->specialOfferDiscountXmasPercentText = world().createObject("Percent", panel)->addComponent<engine::UiText>();
    widget("Starter", menu->specialOfferStarterPack, menu->specialOfferStarterPackText);
    frames(1);

    offers->specialOfferDiscount.isXmas = true;
    offers->specialOfferDiscount.discountPercent = 25;
    // 3725.5 s is 1 h, 2 min and 5.5 s. The spare half second keeps the text at 01:02:05 even if a
    // frame's time has passed.
    offers->SetActive(Offers::SpecialOfferType::Discount, true, 3725.5);
    // An offer without an end time stays visible and shows zeros instead of counting as run out.
    offers->SetActive(Offers::SpecialOfferType::StarterPack, true); // no end time
    showMenu();
    EXPECT_FALSE(menu->specialOfferTimer->activeSelf());
    EXPECT_FALSE(menu->specialOfferDiscountButton->activeSelf()) << "never both forms of the discount";
    EXPECT_TRUE(menu->specialOfferDiscountXmasButton->activeSelf());
    EXPECT_TRUE(menu->specialOfferStarterPack->activeSelf());
    EXPECT_EQ(menu->specialOfferDiscountXmasTimerText->text, "01:02:05");
    EXPECT_EQ(menu->specialOfferDiscountXmasPercentText->text, "-25%");
    EXPECT_EQ(menu->specialOfferStarterPackText->text, "00:00:00");

    // The discount runs out: its expiry event hides the widget.
    offers->allowUpdate = true;
    // Starts the discount again with 0.01 s left; the clock is then moved 0.02 s, past its end,
    // and the frames let the expiry reach the menu.
    offers->SetActive(Offers::SpecialOfferType::Discount, true, 0.01);
    clock.advance(0.02);
    frames(2);
    EXPECT_FALSE(offers->specialOfferDiscount.active);
    EXPECT_FALSE(menu->specialOfferDiscountXmasButton->activeSelf());
}

// Fractions are cut off, not rounded: 59.9 gives 59 seconds. Negative time counts as zero, and
// hours run on past two digits: 360001 s gives 100:00:01.
TEST(SpecialOfferDuration, HoursAreNotLimitedAndARunOutOfferShowsZero) {
    EXPECT_EQ(Offers::formatDuration(0), "00:00:00");
    EXPECT_EQ(Offers::formatDuration(-5), "00:00:00");
    EXPECT_EQ(Offers::formatDuration(59.9), "00:00:59");
    EXPECT_EQ(Offers::formatDuration(3725), "01:02:05");
    EXPECT_EQ(Offers::formatDuration(100 * 3600 + 1), "100:00:01");
}

} // namespace
