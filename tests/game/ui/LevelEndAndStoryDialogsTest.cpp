// The tutorial-complete and all-levels dialogs, and the story and tutorial
// switch dialogs: what each stores, grants, opens and reports.
#include "ScreenFixture.h"

#include "engine/render/Image.h"
#include "engine/render/PngIO.h"
#include "engine/ui/UiText.h"
#include "game/analytics/EventLoggingController.h"
#include "game/economy/EconomyManager.h"
#include "game/hints/HintHandController.h"
#include "game/room/input/InputManager.h"
#include "game/startup/GameServicesController.h"
#include "game/story/StorySystemController.h"
#include "game/ui/AllLevelsCompletedDialog.h"
#include "game/ui/crosspromo/CrossPromoController.h"
#include "game/ui/crosspromo/CrossPromoSingleField.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/DisableStoryDialog.h"
#include "game/ui/DisableTutorialDialog.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/SkipStory_1_Dialog.h"
#include "game/ui/SkipStory_2_Dialog.h"
#include "game/ui/TutorialControll.h"
#include "game/ui/TutorialDoneDialog.h"
#include "game/level/reactions/ReactionObject.h"
#include "game/ui/UIManager.h"

namespace {

using game::DialogIDs;
using test_support::TempDir;

// Stages a small scene with real controllers behind recorded doubles, then drives each dialog by
// calling its handlers or raising the back button. Results are read from four places: the
// key-value store, the UI manager's open dialogs, the process-wide game constants and the recorded
// analytics or game-service calls. The controller pointers belong to the current engine, so
// buildScene fills them again after a restart. Dialogs are not part of that shared scene; a test
// creates its own and must create them again after restarting.
class LevelEndAndStoryDialogsTest : public ui_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        startBus();
        buildScene();
    }
    // Shared by SetUp and restart, so both runs start from the same controllers. The bus has to be
    // started before this is called.
    void buildScene() {
        input = add<game::InputManager>("Input");
        order = add<game::LevelOrder>("LevelOrder");
        economy = add<game::EconomyManager>("Economy");
        add<game::GameServicesController>("GameServices");
        add<game::EventLoggingController>("Analytics");
        story = add<game::StorySystemController>("Story");
        // Set here and not in SetUp, because restart resets the process-wide values and the second
        // run needs it too.
        game::Constants::firebaseLogEnabled = true;
        closeFirstScreen();
        order->finalLevels = {std::make_shared<game::SingleLevel>(), std::make_shared<game::SingleLevel>()};
        // The index counts from zero, while skip events report it from one with three digits: 1
        // becomes "002".
        order->startedLevelIndex = 1;
    }
    // A new run on the same data folder: the process-wide values start over.
    void restart() {
        // The engine quits while its objects still exist and is destroyed before the game state is
        // reset, so the old run cannot write into the fresh values. Dialog pointers taken before
        // this call must not be used after it.
        engine->quit();
        engine.reset();
        game::resetGameState();
        startBus();
        buildScene();
    }
    std::string lastSkipStep() {
        const platform::RecordedEvent* e = doubles.analytics->last("gameplay_story_skip");
        return e ? e->text("story_skip") + " " + e->text("level_index") : "<none>";
    }

    game::InputManager* input = nullptr;
    game::LevelOrder* order = nullptr;
    game::EconomyManager* economy = nullptr;
    game::StorySystemController* story = nullptr;
};

// Two runs on one data folder: the first grants 50 coins and stores the key, the second finds the
// key and leaves the balance at 50. The runs also cover both sides of the 4 s sign-in delay.
TEST_F(LevelEndAndStoryDialogsTest, TheTutorialRewardIsGrantedOncePerInstallation) {
    auto* done = screen<game::TutorialDoneDialog>(DialogIDs::TutorialCompleteDialog);
    done->tutorialRewardItem = {{{game::EconomyManager::ItemType::Coins, 50}}};
    done->rewardLabel = world().createObject("Reward", done->gameObject())->addComponent<engine::UiText>();
    frames(1);
    game::UIManager::Show(DialogIDs::TutorialCompleteDialog);
    frames(1);
    EXPECT_EQ(done->rewardLabel->text, "+50");
    EXPECT_EQ(economy->coins, 50);
    // Checked while the dialog is still open: the key is stored with the grant, not on closing, so
    // ending the game at this point cannot earn the reward twice.
    EXPECT_EQ(store().getInt(game::TutorialDoneDialog::kRewardGrantedKey, 0), 1);

    // Back continues to the next level; before 4 s it signs in at once.
    input->systemBackButton.raise();
    frames(1);
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::TutorialCompleteDialog));
    EXPECT_EQ(doubles.gameServices->signInCalls, 1);
    // Signing in through an early close has not unlocked the achievement by this frame. In the
    // second run sign-in comes first, and closing then unlocks it.
    EXPECT_TRUE(doubles.gameServices->unlocked.empty());

    restart();
    // The earlier dialog went away with the old engine, so the pointer is taken anew.
    done = screen<game::TutorialDoneDialog>(DialogIDs::TutorialCompleteDialog);
    done->tutorialRewardItem = {{{game::EconomyManager::ItemType::Coins, 50}}};
    frames(1);
    game::UIManager::Show(DialogIDs::TutorialCompleteDialog);
    seconds(4.1); // signed in 4 s after showing
    EXPECT_EQ(economy->coins, 50) << "granted once per installation (the stored 50, not 100)";
    done->CloseDialog();
    frames(1);
    EXPECT_EQ(doubles.gameServices->unlocked,
              std::vector<std::string>{game::GameServicesController::kTutorialAchievement});
}

TEST_F(LevelEndAndStoryDialogsTest, TheAllLevelsDialogFillsItsRowsFromTheCrossPromotionListAndLoadsTheFinalLevelWhenClosed) {
    TempDir icons;
    auto* promo = add<game::CrossPromoController>("CrossPromo");
    // The folder and the list are filled before the dialog is shown, since showing it is what
    // fills the rows.
    promo->cacheFolder = icons.path();
    for (const char* name : {"A", "B", "C", "D"}) {
        game::CrossPromoItem::CrossData entry;
        entry.gameNameAndroid = std::string("Game ") + name;
        entry.fileName = name;
        promo->crossPromoData.crossDatas.push_back(entry);
        // D has no icon in the cache and no fallback image: its row hides
        if (std::string(name) != "D") {
            // The icon's name is the entry's fileName plus ".png". A failed write stops the test
            // here, as it would otherwise look like a wrongly hidden row.
            ASSERT_TRUE(engine::PngIO::write(icons.path() / (std::string(name) + ".png"), engine::Image(4, 4)));
        }
    }
    auto* all = screen<game::AllLevelsCompletedDialog>(DialogIDs::AllLevelsCompletedDialog);
    // Six rows for four entries: A, B and C fill the first three, D hides for want of an icon, and
    // the last two have no entry.
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* row = world().createObject("Row" + std::to_string(i), all->gameObject());
        auto* field = row->addComponent<game::CrossPromoSingleField>();
        field->gameName = world().createObject("Name", row)->addComponent<engine::UiText>();
        all->crossPromoSingleFields.push_back(field);
    }
    game::UIManager::Show(DialogIDs::AllLevelsCompletedDialog);
    frames(2);
    std::string rows;
    // Dropping the five characters of "Game " turns "Game B" into "B", and a hidden row adds "-".
    // A visible row with a text shorter than five characters would make substr throw.
    for (auto& row : all->crossPromoSingleFields)
        rows += row->gameObject()->activeSelf() ? row->gameName->text.substr(5) : std::string("-");
    EXPECT_EQ(rows, "ABC---") << "rows beyond the list and a row without an icon are hidden";
    EXPECT_EQ(all->crossPromoSingleFields[1]->crossData.fileName, "B");
    EXPECT_FALSE(order->loadFinalAgain);
    // No frame runs between closing and the checks, so the final level has to be requested within
    // the Close call itself.
    game::UIManager::Close(DialogIDs::AllLevelsCompletedDialog);
    EXPECT_TRUE(order->loadFinalAgain);
    EXPECT_EQ(order->activeLevelIndex, 1);
}

// Skipping one level lives in memory and concerns the started level, index 1. Skipping the whole
// story also goes to the store, which the restart at the end proves.
TEST_F(LevelEndAndStoryDialogsTest, SkippingTheWholeStoryIsStoredAndSkippingOneLevelIsNot) {
    auto* first = screen<game::SkipStory_1_Dialog>(DialogIDs::SkipStory_1);
    frames(1);
    game::UIManager::Show(DialogIDs::StoryDialog);
    first->SkipStoryForThisLevelButtonClicked();
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::StoryDialog));
    EXPECT_FALSE(game::StorySystemController::StoryShownForLevel(1));
    EXPECT_TRUE(game::StorySystemController::StoryShownForLevel(2)) << "the next level shows its story";
    EXPECT_FALSE(store().hasKey(game::StorySystemController::kDisabledByUserKey));
    // Skipping one level from this first dialog reports no step, unlike the same choice in the
    // second skip dialog.
    EXPECT_EQ(lastSkipStep(), "<none>");

    first->NoButtonClicked();
    EXPECT_EQ(lastSkipStep(), "skip_whole_story_no 002");
    // The level skip above closed the story, so it is opened again to show that the whole-story
    // choice closes it too.
    game::UIManager::Show(DialogIDs::StoryDialog);
    first->SkipWholeStoryButtonClicked();
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::StoryDialog)) << "the running story closes at once";
    EXPECT_TRUE(game::Constants::storyDisabledByUser);
    EXPECT_EQ(lastSkipStep(), "skip_whole_story_yes 002");

    restart();
    frames(1);
    EXPECT_TRUE(game::Constants::storyDisabledByUser) << "read again at start";
    // Level 5 was not skipped by itself, so the answer can come only from the switch for the whole
    // story.
    EXPECT_FALSE(game::StorySystemController::StoryShownForLevel(5));
}

TEST_F(LevelEndAndStoryDialogsTest, TheSecondSkipDialogClosesATenthOfASecondAfterBack) {
    auto* second = screen<game::SkipStory_2_Dialog>(DialogIDs::SkipStory_2, false); // its own back handling
    frames(1);
    game::UIManager::Show(DialogIDs::StoryDialog);
    game::UIManager::Show(DialogIDs::SkipStory_2);
    frames(1);
    input->systemBackButton.raise();
    // The two waits lie on either side of the 0.1 s delay: at 0.05 s the dialog is still open, at
    // 0.15 s it is gone.
    seconds(0.05);
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::SkipStory_2));
    seconds(0.1);
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::SkipStory_2));
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::StoryDialog)) << "the monologue stays";

    // The handler is called after its own dialog has closed; it still closes the story and reports
    // the step.
    second->SkipStoryForThisLevelButtonClicked();
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::StoryDialog));
    EXPECT_EQ(lastSkipStep(), "skip_this_level 002");
}

TEST_F(LevelEndAndStoryDialogsTest, TheStoryAndTutorialSwitchesWriteTheirKeys) {
    auto* stories = screen<game::DisableStoryDialog>(DialogIDs::DisableStoryDialog);
    auto* tutorial = screen<game::DisableTutorialDialog>(DialogIDs::DisableTutorialDialog);
    auto* hand = add<game::HintHandController>("Hand");
    frames(1);
    game::UIManager::Show(DialogIDs::DisableStoryDialog);
    // One call stores the key, clears the running flag and closes the dialog, with no frame needed
    // in between.
    stories->YesButton();
    EXPECT_EQ(store().getString(game::DisableStoryDialog::kDialogsDisabledKey, ""), "aaa");
    EXPECT_FALSE(game::Constants::storyDialogsEnabled);
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::DisableStoryDialog));

    // Starts as true so that the false checked below is the work of DisableTutorial.
    game::Constants::tutorialActive = true;
    game::UIManager::Show(DialogIDs::DisableTutorialDialog);
    tutorial->DisableTutorial();
    // The level-done dialog reads this same key to choose between the tutorial dialog and the next
    // level.
    EXPECT_EQ(store().getInt("isDiaryButtonActive", 0), 1);
    EXPECT_TRUE(game::LevelDoneDialog::showTutorialFinished);
    EXPECT_FALSE(game::Constants::tutorialActive);
    EXPECT_EQ(hand->hintStops, 1) << "a hint on screen stops";
    // Unlike YesButton above, DisableTutorial leaves its dialog open, and no button is bound in
    // this scene.
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::DisableTutorialDialog)) << "its button's binding closes it";
}

TEST_F(LevelEndAndStoryDialogsTest, TutorialEntriesBecomeReactionEntriesOfTheSameObject) {
    engine::GameObject* holder = world().createObject("Tutorial");
    // Kept inactive while its components are filled, so that they wake with their entries in
    // place. Waking is what copies the tutorial entries.
    holder->setActive(false);
    auto* reactions = holder->addComponent<game::ReactionObject>();
    // One empty entry stands for the authored one. It keeps index 0, so the tutorial's two land at
    // 1 and 2.
    reactions->reactionEvents.resize(1);
    auto* tutorial = holder->addComponent<game::TutorialControll>();
    // The last two numbers of an entry are its delay in seconds and its comic index: the first
    // waits 2, the second shows comic 3.
    tutorial->allReactions = {{"first tap", {"tap_drawer", game::ReactionType::Toggle, game::CompletionType::BeforeHint, 2, 0}},
                              {"comic", {"show_comic", game::ReactionType::Toggle, game::CompletionType::Normal, 0, 3}}};
    holder->setActive(true);
    frames(1);
    // Stops the test on a wrong size, because the lines below index up to 2.
    ASSERT_EQ(reactions->reactionEvents.size(), 3u) << "appended after the authored entry";
    const game::ReactionEvent& first = reactions->reactionEvents[1];
    EXPECT_EQ(first.reactionId, "tap_drawer");
    EXPECT_EQ(first.completionType, game::CompletionType::BeforeHint);
    EXPECT_EQ(first.delay, 2.0f);
    EXPECT_EQ(reactions->reactionEvents[2].comicIndex, 3);
    EXPECT_FALSE(first.isLevelDependant);
}

} // namespace
