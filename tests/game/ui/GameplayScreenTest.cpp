// The in-level HUD: what each showing runs after a load and without one,
// the special offers it opens and the offer buttons it keeps, the back
// button in the plain room, the tutorial switch and the red-envelope notice.
#include "support/LevelTestUtil.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdsManager.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/reactions/ReactionController.h"
#include "game/liveops/SpecialOfferController.h"
#include "game/room/input/InputManager.h"
#include "game/story/comics/ComicController.h"
#include "game/story/StorySystemController.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/HelpDialog.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

namespace {

using game::DialogIDs;
using game::GameplayScreen;

// Fixture with the HUD and the services it calls. The HUD component sits on the dialog's content,
// so closing and showing GamePlayMenu disables and enables it, and that is how the tests set off
// an entry.
class GameplayScreenTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UI");
        hub = add<game::InputManager>("Input");
        bus = add<game::ReactionController>("Reactions");
        ads = add<game::AdsManager>("Ads");
        offers = add<game::SpecialOfferController>("Offers");
        story = add<game::StorySystemController>("Story");
        comics = add<game::ComicController>("Comics");
        order = add<game::LevelOrder>("LevelOrder");
        manager = add<game::LevelManager>("LevelManager");
        // Room A2 by default, because the story is skipped in A1 and most tests should see the
        // full entry.
        manager->singleLevel = level_test::makeLevel("A2");
        // Each hint is noted with the counters as they stand at that moment. An entry therefore
        // shows which steps had already run: "banners=1 stories=0" would mean that the hint came
        // after the banner but before the story.
        bus->hint.add([this](const std::string& id, game::CompletionType) {
            seen.push_back(id + " banners=" + std::to_string(ads->bannerLoads) + " stories=" + std::to_string(story->storiesShown) +
                           " comics=" + std::to_string(comics->levelStarts));
        });
        auto* dialog = add<game::DialogInstance>("GamePlayMenu");
        dialog->dialogInstanceId = DialogIDs::GamePlayMenu;
        dialog->blockGameplay = false;
        // The dialog leaves the back button alone, so in the plain room the press is left for the
        // HUD to handle.
        dialog->controlEscapeButton = false;
        dialog->playAnimation = false;
        auto* frame = world().createObject("Frame", dialog->gameObject());
        content = world().createObject("Panel", frame);
        // Switched off before the HUD component is added, so its first enable comes with the first
        // Show and not during setup.
        content->setActive(false);
        hud = content->addComponent<GameplayScreen>();
        hud->canvasGroup = content->addComponent<engine::CanvasGroup>();
        // The loop goes over the addresses of the fixture's pointers, so it fills in the members
        // themselves. All buttons start off; one found on was switched on by the HUD.
        for (auto* button : {&starter, &standard, &temp, &coupon, &discount, &xmas, &blocker}) {
            *button = world().createObject("Offer", content);
            (*button)->setActive(false);
        }
        hud->specialOfferStarterButton = starter;
        hud->specialOfferStandardButton = standard;
        hud->specialOfferTempButton = temp;
        hud->specialOfferButtonCoupon = coupon;
        hud->specialOfferButtonDiscount = discount;
        hud->specialOfferButtonDiscountXmas = xmas;
        hud->specialOfferButtonBlocker = blocker;
        // Lets the dialog start. After this a Show takes effect at once, which the tests that
        // check right after Show rely on.
        frames(1);
    }
    // Opens the HUD as after a level load: the loading panel goes 0.5 s later.
    void openAfterLoad() {
        // Closing first makes the following Show a real new showing even if the HUD was already
        // open. Both loading flags must be set before that Show, or the HUD would take it for a
        // plain reopening.
        game::UIManager::Close(DialogIDs::GamePlayMenu);
        game::LoadingPanel::loadingWasShown = true;
        game::LoadingPanel::loadingShown = true;
        game::UIManager::Show(DialogIDs::GamePlayMenu);
        seconds(0.5);
        game::LoadingPanel::loadingShown = false;
        seconds(0.5);
    }
    // Leaves the loading flags alone. An earlier entry has already cleared loadingWasShown, so
    // this showing counts as one without a load.
    void reopen() {
        game::UIManager::Close(DialogIDs::GamePlayMenu);
        game::UIManager::Show(DialogIDs::GamePlayMenu);
        seconds(1);
    }
    std::vector<DialogIDs> open() const { return ui->openedDialogs; }

    game::UIManager* ui = nullptr;
    game::InputManager* hub = nullptr;
    game::ReactionController* bus = nullptr;
    game::AdsManager* ads = nullptr;
    game::SpecialOfferController* offers = nullptr;
    game::StorySystemController* story = nullptr;
    game::ComicController* comics = nullptr;
    game::LevelOrder* order = nullptr;
    game::LevelManager* manager = nullptr;
    engine::GameObject* content = nullptr;
    GameplayScreen* hud = nullptr;
    engine::GameObject *starter = nullptr, *standard = nullptr, *temp = nullptr, *coupon = nullptr, *discount = nullptr,
                       *xmas = nullptr, *blocker = nullptr;
    std::vector<std::string> seen;
};

TEST_F(GameplayScreenTest, AfterALoadTheEntryWaitsForTheLoadingPanelThenRunsInOrder) {
    game::LoadingPanel::loadingWasShown = true;
    game::LoadingPanel::loadingShown = true;
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    seconds(0.2);
    // 0.2 s of 0.4 s gives an alpha of 0.5; the tolerance allows for whole frames. The fade runs
    // while the loading panel is still up, unlike the rest of the entry.
    EXPECT_NEAR(hud->canvasGroup->alpha, 0.5f, 0.05f) << "half way through the 0.4 s fade";
    seconds(1);
    EXPECT_TRUE(seen.empty()) << "nothing happens while the loading panel shows";

    game::LoadingPanel::loadingShown = false;
    seconds(0.5);
    // The first hint is raised before the banner, story and comic, the second after all three,
    // which fixes the order of the whole entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"LEVEL_STARTED_EVENT banners=0 stories=0 comics=0",
                                              "LevelStarted banners=1 stories=1 comics=1"}));
    // The entry uses up this flag. If it stayed set, the reopening below would run the full entry
    // again.
    EXPECT_FALSE(game::LoadingPanel::loadingWasShown);
    EXPECT_FLOAT_EQ(hud->canvasGroup->alpha, 1.0f);

    seen.clear();
    reopen();
    EXPECT_TRUE(seen.empty()) << "without a load only the first steps run";
    // One load from the first entry and one from the reopening, while the story count stays at 1.
    EXPECT_EQ(ads->bannerLoads, 2) << "the banner is still loaded";
    EXPECT_EQ(story->storiesShown, 1);
    EXPECT_EQ(hud->levelEntriesFinished(), 2);

    // Checked without running a frame: closing sets the alpha to 0 at once, so the next showing
    // fades in from nothing.
    game::UIManager::Close(DialogIDs::GamePlayMenu);
    EXPECT_FLOAT_EQ(hud->canvasGroup->alpha, 0.0f);
}

TEST_F(GameplayScreenTest, TheStoryIsNotToldInRoomA1NorWhenItIsOff) {
    manager->singleLevel = level_test::makeLevel("A1");
    openAfterLoad();
    EXPECT_EQ(story->storiesShown, 0);
    // Back to a room that does tell its story, so that the switch alone is what stops it in the
    // second half.
    manager->singleLevel = level_test::makeLevel("A2");
    game::Constants::storyEnabled = false;
    openAfterLoad();
    EXPECT_EQ(story->storiesShown, 0);
    EXPECT_EQ(comics->levelStarts, 2) << "the comic is asked for all the same";
}

TEST_F(GameplayScreenTest, AtMostOneOfferOpensAtEntryByPrecedence) {
    // The first five flags say which offers are due, the rest describe the situation. The rows
    // fill the fields by position, so a new field belongs at the end with a default, as
    // firstRoomUnfinished has.
    struct Case {
        const char* name;
        bool starter, standard, temp, coupon, discount, couponActive, discountActive, xmas, storyLevel;
        DialogIDs expected;
        bool firstRoomUnfinished = false;
    };
    // Packs go first in the order starter, standard, temp, and ignore both the story level and the
    // unfinished first room. Coupon and discount are held back by either of these, and when both
    // are active neither one opens.
    const Case cases[] = {
        {"all wanted: starter first", true, true, true, true, true, false, false, false, false, DialogIDs::SpecialOfferDialog},
        {"standard before temp", false, true, true, false, false, false, false, false, false, DialogIDs::SpecialOfferDialog_StandardPack},
        {"temp pack", false, false, true, true, false, false, false, false, false, DialogIDs::SpecialOfferDialog_Temp},
        {"coupon", false, false, false, true, false, false, false, false, false, DialogIDs::SpecialOfferCouponDialog},
        {"discount", false, false, false, false, true, false, false, false, false, DialogIDs::SpecialOfferDiscountDialog},
        {"christmas discount", false, false, false, false, true, false, false, true, false, DialogIDs::SpecialOfferDiscountXmasDialog},
        {"coupon and discount both active: neither", false, false, false, true, true, true, true, false, false, DialogIDs::None},
        {"story level: no coupon", false, false, false, true, false, false, false, false, true, DialogIDs::None},
        {"story level: no discount", false, false, false, false, true, false, false, false, true, DialogIDs::None},
        {"packs win on a story level", false, false, true, true, false, false, false, false, true, DialogIDs::SpecialOfferDialog_Temp},
        {"first room unfinished: no coupon", false, false, false, true, false, false, false, false, false, DialogIDs::None, true},
        {"first room unfinished: no discount", false, false, false, false, true, false, false, false, false, DialogIDs::None, true},
        {"first room unfinished: packs all the same", true, false, false, true, false, false, false, false, false,
         DialogIDs::SpecialOfferDialog, true},
    };
    using Type = game::SpecialOfferController::SpecialOfferType;
    // Pairs each offer type with the ending of its counter keys. The order must match the wanted
    // array below, because one index walks through both.
    const std::pair<Type, const char*> counters[] = {
        {Type::StarterPack, "Starter"}, {Type::StandardPack, ""}, {Type::TempPack, "Temp"}, {Type::Coupon, "Coupon"}, {Type::Discount, "Discount"}};
    // A player past the first room's tutorial; what the start does for one settles first.
    store().setInt("isDiaryButtonActive", 1);
    seconds(1.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool wanted[] = {c.starter, c.standard, c.temp, c.coupon, c.discount};
        for (std::size_t i = 0; i < 5; ++i) {
            // An offer is due while its dialog was shown fewer times than it was activated.
            *offers->activeFlag(counters[i].first) = wanted[i];
            // A wanted offer gets 1 activation and 0 showings, and 0 < 1 makes it due; an unwanted
            // one gets 0 and 0, which does not. Writing both counters each time also wipes what
            // the previous case left.
            store().setInt(std::string("totalSpecialOffersActivated") + counters[i].second, wanted[i] ? 1 : 0);
            store().setInt(std::string("totalSpecialOfferDialogsShown") + counters[i].second, 0);
        }
        if (c.couponActive) offers->specialOfferCoupon.active = true;
        if (c.discountActive) offers->specialOfferDiscount.active = true;
        // Written for every case, so the christmas row does not affect the rows after it.
        offers->specialOfferDiscount.isXmas = c.xmas;
        store().setInt("isDiaryButtonActive", c.firstRoomUnfinished ? 0 : 1);
        story->scStoryData->storyData.storyLevelData.clear();
        if (c.storyLevel) {
            game::StorySCData::SingleStoryLevelData entry;
            // An entry with the index of the level now started is what turns it into a story
            // level; the list was emptied first so that an earlier case cannot do so.
            entry.levelIndex = order->startedLevelIndex;
            story->scStoryData->storyData.storyLevelData.push_back(entry);
        }
        // Set to a different origin on purpose, so that finding LevelDone afterwards proves that
        // the entry changed it.
        offers->specialOfferOrigin = game::SpecialOfferController::SpecialOfferOrigin::MainMenu;
        // Removes the id of the offer opened by the previous case, which would otherwise show up
        // in the comparison below.
        ui->openedDialogs.clear();
        openAfterLoad();
        if (c.expected == DialogIDs::None) {
            EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::GamePlayMenu}));
        } else {
            // Comparing the whole list checks three things at once: the right offer opened, no
            // second one did, and the HUD's id is gone.
            EXPECT_EQ(open(), (std::vector<DialogIDs>{c.expected})) << "the HUD closes for the offer";
            EXPECT_EQ(offers->specialOfferOrigin, game::SpecialOfferController::SpecialOfferOrigin::LevelDone);
        }
        game::UIManager::Close(DialogIDs::GamePlayMenu);
    }
}

TEST_F(GameplayScreenTest, ReopeningAfterAnOfferDoesNotOfferAgain) {
    offers->starterPack.active = true;
    store().setInt("totalSpecialOffersActivatedStarter", 1);
    openAfterLoad();
    // An assertion that stops the test, because the rest means nothing unless the offer opened the
    // first time.
    ASSERT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::SpecialOfferDialog}));
    game::UIManager::Close(DialogIDs::SpecialOfferDialog);
    // Shown again without setting the loading flags, as when a player returns from the offer;
    // offers belong to the entry after a load.
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    seconds(1);
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::GamePlayMenu}));
}

TEST_F(GameplayScreenTest, AnOfferButtonStaysOnOnlyWhileItsDialogWasShownFewerTimesThanActivated) {
    // Holds one call per offer as a plain function pointer, so the table can treat five different
    // methods alike. The lambdas must stay free of captures to convert to it.
    struct Case {
        const char* name;
        void (*activate)(GameplayScreen&, bool);
        const char* shownKey;
        const char* activatedKey;
        engine::GameObject* button;
    };
    const Case cases[] = {
        {"starter", [](GameplayScreen& h, bool on) { h.ActivateSpecialOfferButtonStarterPack(on); }, "totalSpecialOfferDialogsShownStarter",
         "totalSpecialOffersActivatedStarter", starter},
        {"standard", [](GameplayScreen& h, bool on) { h.ActivateSpecialOfferButton(on); }, "totalSpecialOfferDialogsShown", "totalSpecialOffersActivated",
         standard},
        {"temp", [](GameplayScreen& h, bool on) { h.ActivateSpecialOfferButtonTempPack(on); }, "totalSpecialOfferDialogsShownTemp",
         "totalSpecialOffersActivatedTemp", temp},
        {"coupon", [](GameplayScreen& h, bool on) { h.ActivateSpecialOfferButtonCoupon(on); }, "totalSpecialOfferDialogsShownCoupon",
         "totalSpecialOffersActivatedCoupon", coupon},
        {"discount", [](GameplayScreen& h, bool on) { h.ActivateSpecialOfferButtonDiscount(on); }, "totalSpecialOfferDialogsShownDiscount",
         "totalSpecialOffersActivatedDiscount", discount},
    };
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* button = c.button;
        // Traced with 2 activations: 2 showings are not fewer, so asking for the button leaves it
        // off; 1 showing is, so it comes on. Asking with false then hides it although the counters
        // would still allow it.
        store().setInt(c.activatedKey, 2);
        store().setInt(c.shownKey, 2);
        c.activate(*hud, true);
        EXPECT_FALSE(button->activeSelf() || blocker->activeSelf()) << "shown as often as activated: hidden";
        store().setInt(c.shownKey, 1);
        c.activate(*hud, true);
        EXPECT_TRUE(button->activeSelf() && blocker->activeSelf());
        c.activate(*hud, false);
        EXPECT_FALSE(button->activeSelf() || blocker->activeSelf());
    }
    // The discount's counters still stand at 1 showing and 2 activations from the last row, so its
    // offer is due and the flag only decides which of the two buttons lights up.
    offers->specialOfferDiscount.isXmas = true;
    hud->ActivateSpecialOfferButtonDiscount(true);
    EXPECT_TRUE(xmas->activeSelf());
    EXPECT_FALSE(discount->activeSelf()) << "the christmas discount has its own button";
}

TEST_F(GameplayScreenTest, OfferButtonsHideWhileAZoomZoneIsOpenAndShowTheirTimers) {
    offers->SetActive(game::SpecialOfferType::Coupon, true, 3723.5);
    offers->starterPack.active = true;
    auto* timer = coupon->addComponent<engine::UiText>();
    hud->specialOfferCouponTimerText = timer;
    store().setInt("totalSpecialOffersActivatedStarter", 1);
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    frames(2);
    ASSERT_TRUE(coupon->activeSelf() && starter->activeSelf());
    // 3723.5 s is 1 h, 2 min and 3.5 s. The last digit is left out of the comparison because the
    // time left runs down while the frames pass.
    EXPECT_EQ(timer->text.substr(0, 7), "01:02:0") << "the coupon's time left";

    game::Constants::zzOpenEvent.raise();
    // By now the buttons are already hidden. If the second event stored their states again, it
    // would remember them as off and closing the zone would not bring them back.
    game::Constants::zzOpenEvent.raise(); // a nested zone: the remembered states stay
    EXPECT_FALSE(coupon->activeSelf() || starter->activeSelf());
    game::Constants::zzClosedEvent.raise();
    EXPECT_TRUE(coupon->activeSelf() && starter->activeSelf());
    // Closing restores what was on before and does not switch on every button; the temp button was
    // off, so it stays off.
    EXPECT_FALSE(temp->activeSelf());

    game::UIManager::Close(DialogIDs::GamePlayMenu);
    game::Constants::zzOpenEvent.raise();
    // This reads the button's own flag, which stays true although its parent is hidden, so a HUD
    // still listening would show up here as false.
    EXPECT_TRUE(coupon->activeSelf()) << "a hidden HUD does not listen";
}

TEST_F(GameplayScreenTest, BackInThePlainRoomOpensTheSettingsOnlyWhenThePressBeganThere) {
    game::LoadingPanel::loadingShown = false;
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    frames(1);
    // A press has two parts, down and back, and the HUD looks at the state at both. A frame runs
    // between them, as with a real press.
    hub->SystemBackDownButton();
    frames(1);
    hub->SystemBackButton();
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::GamePlayMenu, DialogIDs::SettingsDialog}));

    game::UIManager::Close(DialogIDs::SettingsDialog);
    game::UIManager::Show(DialogIDs::HelpDialog);
    hub->SystemBackDownButton(); // begins over the help dialog
    // With the help dialog gone, the room is plain again when the press ends. Only the memory of
    // where it began can keep the settings from opening.
    game::UIManager::Close(DialogIDs::HelpDialog);
    frames(1);
    hub->SystemBackButton();
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::GamePlayMenu}));

    auto* uiBlocker = world().createObject("UIBlocker");
    // The blocker is active throughout this press, so the settings must stay shut although only
    // the HUD is open.
    hub->UI_blocker = uiBlocker;
    hub->SystemBackDownButton();
    frames(1);
    hub->SystemBackButton();
    EXPECT_EQ(open(), (std::vector<DialogIDs>{DialogIDs::GamePlayMenu})) << "the UI blocker was up";
}

TEST_F(GameplayScreenTest, TheTutorialSwitchFlipsItsLabelsTheTutorialAndTheHintHand) {
    auto* hand = add<game::HintHandController>("Hand");
    auto* hints = add<game::HintManager>("Hints");
    hud->enableTutorialText = world().createObject("Enable", content);
    hud->disableTutorialText = world().createObject("Disable", content);
    GameplayScreen::tutorialEnabled = true;
    game::Constants::tutorialActive = true;
    // Both labels are active when created, so it is this refresh that leaves just one on. The
    // label names what a press would do: while the tutorial is enabled, the disable text shows.
    hud->RefreshTutorialButtonState();
    ASSERT_TRUE(hud->disableTutorialText->activeSelf());
    ASSERT_FALSE(hud->enableTutorialText->activeSelf());

    hud->ToggleTutorialEnables();
    EXPECT_FALSE(GameplayScreen::tutorialEnabled || game::Constants::tutorialActive);
    EXPECT_TRUE(hud->enableTutorialText->activeSelf());
    EXPECT_FALSE(hud->disableTutorialText->activeSelf());
    // Counted before the second toggle, so this stop comes from turning the tutorial off.
    EXPECT_EQ(hand->hintStops, 1);

    hud->ToggleTutorialEnables();
    EXPECT_TRUE(GameplayScreen::tutorialEnabled && game::Constants::tutorialActive);
    EXPECT_TRUE(hud->disableTutorialText->activeSelf());
    EXPECT_FALSE(hud->enableTutorialText->activeSelf());
    // One click after two toggles: turning the tutorial off does not press the hint button.
    EXPECT_EQ(hints->hintButtonClicks, 1) << "turning it on presses the hint button";
}

TEST_F(GameplayScreenTest, TheTutorialSwitchShowsOnlyInTheUnfinishedFirstRoom) {
    hud->disableTutButton = world().createObject("Switch", content);
    order->startedLevelIndex = 0;
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    EXPECT_TRUE(hud->disableTutButton->activeSelf());
    game::UIManager::Close(DialogIDs::GamePlayMenu);
    // The level index is still 0 here, so the stored key alone hides the switch. The HUD is closed
    // and shown again because the switch is decided at showing.
    store().setInt("isDiaryButtonActive", 1);
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    EXPECT_FALSE(hud->disableTutButton->activeSelf());
}

TEST_F(GameplayScreenTest, TheRedEnvelopeNoticeFadesInHoldsAndFadesOutEvenWithTheHudHidden) {
    // The notice hangs outside the HUD's content, so closing the HUD does not deactivate it along
    // with the panel.
    auto* notice = world().createObject("Notice")->addComponent<engine::CanvasGroup>();
    notice->alpha = 0;
    hud->redEnvelopeInfoObject = notice;
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    frames(1);
    hud->ShowRedEnvelopeInfo();
    // Closed right after the notice starts. The fade has to carry on although the component that
    // began it is now disabled.
    game::UIManager::Close(DialogIDs::GamePlayMenu);
    seconds(0.25);
    EXPECT_NEAR(notice->alpha, 0.5f, 0.05f);
    // Measured from the call, the checks fall at 0.25, 4.2, 4.5 and 4.8 s: half in, still full,
    // half out, gone. That fits fades of about 0.5 s with a hold of about 3.75 s between them.
    seconds(0.25 + 3.7);
    EXPECT_FLOAT_EQ(notice->alpha, 1.0f);
    seconds(0.05 + 0.25);
    EXPECT_NEAR(notice->alpha, 0.5f, 0.05f);
    seconds(0.3);
    EXPECT_FLOAT_EQ(notice->alpha, 0.0f);
}

TEST_F(GameplayScreenTest, MiniGamesSwitchTheHelpDialogsSectionsExceptKeypads) {
    auto* helpObject = world().createObject("Help");
    auto* help = helpObject->addComponent<game::HelpDialog>();
    // The sections are used by index: 0 and 1 belong to the room, 2 and 3 to mini-games. All four
    // are needed, since the checks below reach up to index 3.
    for (int i = 0; i < 4; ++i) help->helpSections.push_back(world().createObject("Section", helpObject));
    hud->helpDialog = help;
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    frames(1);
    // The argument says whether the mini-game is a keypad. With true nothing is switched; with
    // false the room's pair goes off and the other pair comes on, until MiniGameClose swaps them
    // back.
    hud->MiniGameOpen(true);
    EXPECT_TRUE(help->helpSections[0]->activeSelf()) << "a keypad keeps the room's sections";
    hud->MiniGameOpen(false);
    EXPECT_FALSE(help->helpSections[0]->activeSelf() || help->helpSections[1]->activeSelf());
    EXPECT_TRUE(help->helpSections[2]->activeSelf() && help->helpSections[3]->activeSelf());
    hud->MiniGameClose(false);
    EXPECT_TRUE(help->helpSections[0]->activeSelf() && !help->helpSections[2]->activeSelf());

    game::UIManager::Close(DialogIDs::GamePlayMenu);
    // Static flags carry the news of a mini-game to a HUD that is not enabled yet. They must be
    // set before the Show, and enabling uses up skipOnEnable, so a later showing does not repeat
    // the switch.
    GameplayScreen::skipOnEnable = true;
    GameplayScreen::isKeypadNext = false;
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    EXPECT_TRUE(help->helpSections[2]->activeSelf()) << "a mini-game shown before the HUD is honoured on enable";
    EXPECT_FALSE(GameplayScreen::skipOnEnable);
}

} // namespace
