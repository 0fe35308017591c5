// The diary: spreads unlocked by the stored progress as chapters finish, the
// page labels, page taps inside the unlocked spreads, and the first room's
// diary object flying into the game screen's diary button.
#include "support/LevelTestUtil.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/UiText.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/reactions/ReactionController.h"
#include "game/startup/GameServicesController.h"
#include "game/story/StoryController.h"
#include "game/story/diary/CustomDiaryCollect.h"
#include "game/story/diary/DiaryController.h"
#include "game/story/diary/DiaryPageClick.h"
#include "game/ui/GameplayScreen.h"

namespace {

using game::DiaryController;

// Wires up what a finished level passes through on its way to the diary: the level order, the
// signed-in game services and the story controller. The diary itself is left out, so that a case
// can choose when it comes into being, or whether it is awake.
class DiaryTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        bus = add<game::ReactionController>("Reactions");
        bus->hint.add([this](const std::string& id, game::CompletionType) { reactions.push_back(id); });
        order = add<game::LevelOrder>("Order");
        add<game::GameServicesController>("Services")->Initialize(); // the first start signs in
        story = add<game::StoryController>("Story"); // hears the level finish for the diary
    }
    // The frame at the end wakes the diary, which then reads the stored index, so labels and
    // pagesUnlocked can be checked straight after the call. Calling it again builds a second diary
    // and points the diary field at that one.
    DiaryController* makeDiary(int spreads = 4) {
        diary = add<DiaryController>("Diary");
        diary->pagesTextLeft = add<engine::UiText>("Left", diary->gameObject());
        diary->pagesTextRight = add<engine::UiText>("Right", diary->gameObject());
        for (int i = 0; i < spreads; ++i) diary->allPages.push_back(world().createObject("Spread", diary->gameObject()));
        diary->fakeClickClue = world().createObject("Clue", diary->gameObject());
        frames(1);
        return diary;
    }
    std::string labels() const { return diary->pagesTextLeft->text + "/" + diary->pagesTextRight->text; }
    // Levels are numbered from 1 while startedLevelIndex counts from 0, so level 5 is stored as 4.
    // The index must be set before the event is raised, since listeners take the level from it.
    void finishLevel(int number) {
        order->startedLevelIndex = number - 1;
        game::LevelManager::levelFinished.raise();
    }
    // Makes a hit like one from a tap on a page: the collider sits on the same object as the
    // DiaryPageClick that says which side it is.
    engine::RaycastHit2D tapArea(bool left) {
        engine::GameObject* area = world().createObject(left ? "LeftPage" : "RightPage");
        area->addComponent<game::DiaryPageClick>()->left = left;
        engine::RaycastHit2D hit;
        hit.collider = area->addComponent<engine::BoxCollider2D>();
        return hit;
    }

    game::ReactionController* bus = nullptr;
    game::LevelOrder* order = nullptr;
    game::StoryController* story = nullptr;
    DiaryController* diary = nullptr;
    std::vector<std::string> reactions;
};

// Spread n, counted from 0, is labelled 2n+1 and 2n+2. Level 5 ends chapter 1 and raises the
// stored index from 1 to 2, so the diary opens spread 1 with the labels 3/4. Level 1 unlocks an
// achievement but no spread.
TEST_F(DiaryTest, FinishingAChapterUnlocksTheNextSpreadAndOpensIt) {
    makeDiary();
    EXPECT_EQ(diary->pagesUnlocked, 1);
    EXPECT_EQ(labels(), "1/2");
    EXPECT_TRUE(diary->allPages[0]->activeSelf());

    finishLevel(1);
    EXPECT_EQ(doubles.gameServices->unlocked, std::vector<std::string>{"TUTORIAL_COMPLETED"});
    EXPECT_EQ(diary->pagesUnlocked, 1) << "the first level is no chapter";

    finishLevel(5);
    EXPECT_EQ(store().getInt("DiaryIndex", 0), 2);
    EXPECT_EQ(diary->pagesUnlocked, 2);
    EXPECT_EQ(labels(), "3/4");
    EXPECT_FALSE(diary->allPages[0]->activeSelf());
    EXPECT_TRUE(diary->allPages[1]->activeSelf());
    EXPECT_EQ(doubles.gameServices->unlocked,
              (std::vector<std::string>{"TUTORIAL_COMPLETED", "FINISH_CHAPTER_1"})) << "each step once";
}

// The diary lies inactive until the player first opens it; a chapter finished
// before that is kept: stored progress, achievement step, the HUD's dot, and
// the new spread once the diary opens.
TEST_F(DiaryTest, AChapterFinishedBeforeTheDiaryWasEverOpenedIsKept) {
    auto* hud = add<game::GameplayScreen>("Hud");
    hud->diaryOrangeDot = world().createObject("Dot", hud->gameObject());
    hud->diaryOrangeDot->setActive(false);
    engine::GameObject* closed = world().createObject("Diary");
    // Switched off before the component is added, so the diary does not wake in the frame below
    // and instance stays null.
    closed->setActive(false);
    diary = closed->addComponent<DiaryController>();
    diary->pagesTextLeft = add<engine::UiText>("Left", closed);
    diary->pagesTextRight = add<engine::UiText>("Right", closed);
    for (int i = 0; i < 3; ++i) diary->allPages.push_back(world().createObject("Spread", closed));
    frames(1);
    ASSERT_FALSE(DiaryController::instance) << "an inactive diary has not woken";

    finishLevel(4);
    // The default of 1 lets the check hold whether the key is absent or already stored as 1;
    // either way no spread was gained.
    EXPECT_EQ(store().getInt("DiaryIndex", 1), 1) << "level 4 ends no chapter";
    finishLevel(5);
    EXPECT_EQ(store().getInt("DiaryIndex", 0), 2);
    EXPECT_EQ(doubles.gameServices->unlocked, std::vector<std::string>{"FINISH_CHAPTER_1"});
    EXPECT_TRUE(hud->diaryOrangeDot->activeSelf()) << "the HUD shows the new entry";

    closed->setActive(true); // the player opens it
    frames(1);
    EXPECT_EQ(diary->pagesUnlocked, 2);
    EXPECT_TRUE(diary->allPages[1]->activeSelf()) << "it opens on the new spread";
    // Level 10 ends chapter 2, which makes the index 3. The diary is awake now, so its count
    // follows without a further frame.
    finishLevel(10);
    EXPECT_EQ(diary->pagesUnlocked, 3) << "the open diary recounts at once";
    EXPECT_EQ(doubles.gameServices->unlocked.size(), 1u) << "chapter 2 has no achievement, and nothing counts twice";
}

// A chapter can raise the stored index but not lower it: with 5 stored, the 3 that chapter 2 would
// bring is dropped.
TEST_F(DiaryTest, TheProgressOnlyGrows) {
    makeDiary();
    diary->SetDiaryIndex(5);
    diary->ActiveDiaryNotes();
    EXPECT_EQ(diary->pagesUnlocked, 5);
    finishLevel(10); // chapter 2 would make it 3
    EXPECT_EQ(store().getInt("DiaryIndex", 0), 5);
    EXPECT_EQ(diary->pagesUnlocked, 5);
    EXPECT_EQ(doubles.gameServices->unlocked, std::vector<std::string>{}) << "chapter 2 has no achievement";

    // Writing to the store directly gets round that rule, so the second diary can be seen to take
    // its index from the store and not from the 5 the first one reached.
    store().setInt("DiaryIndex", 3); // a later start reads what is stored
    DiaryController* again = makeDiary();
    EXPECT_EQ(again->diaryIndex, 3);
    EXPECT_EQ(again->pagesUnlocked, 3);
}

// Page 1 is the last unlocked spread although makeDiary built four, so a right tap there must not
// turn. Page 0 is the lower limit for left taps.
TEST_F(DiaryTest, TapsTurnOnlyWithinTheUnlockedSpreads) {
    makeDiary();
    diary->ActivateDiaryWithIndex(1); // two spreads, the second open
    const engine::RaycastHit2D left = tapArea(true), right = tapArea(false);
    // The steps run in order on one diary, so the page expected from one step is the starting
    // point of the next; reordering them changes the results.
    struct Step {
        const char* name;
        engine::RaycastHit2D hit;
        int page; // open spread after the tap
    } steps[] = {
        {"right on the last unlocked spread", right, 1},
        {"left turns back", left, 0},
        {"left on the first spread", left, 0},
        {"right turns forward", right, 1},
        {"a tap elsewhere", engine::RaycastHit2D{}, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // The position is the same for all the taps, so the collider in the hit decides the side.
        // An empty hit, as in the last step, turns nothing.
        diary->Pressed({0, 0}, s.hit);
        EXPECT_EQ(diary->currentPage, s.page);
    }
    EXPECT_EQ(labels(), "3/4");
}

// The clue follows the stored isDiaryButtonActive value, but it is read when CheckFakeClickClue
// runs; the test therefore calls it after changing the store.
TEST_F(DiaryTest, TheClueShowsUntilTheDiaryButtonExists) {
    makeDiary();
    EXPECT_TRUE(diary->fakeClickClue->activeSelf());
    store().setInt("isDiaryButtonActive", 1);
    diary->CheckFakeClickClue();
    EXPECT_FALSE(diary->fakeClickClue->activeSelf());
    diary->DiaryClosed();
    EXPECT_EQ(reactions, std::vector<std::string>{"DiaryClosed"});
}

// ShowDiary takes a page index from 0 and stores that index plus one: 2 gives 3 unlocked spreads
// and the labels 5/6, and 3 gives 4 with 7/8. An index of 0 would give 1, which is below the
// stored 4 and so changes nothing.
TEST_F(DiaryTest, ShowDiaryUnlocksUpToItsIndexWhetherOrNotTheDiaryWasOpened) {
    frames(1);
    story->ShowDiary(2); // no diary yet: the progress waits in the store
    EXPECT_EQ(store().getInt("DiaryIndex", 0), 3);
    makeDiary();
    EXPECT_EQ(diary->pagesUnlocked, 3) << "the diary opens on what was stored";
    EXPECT_EQ(labels(), "5/6");

    story->ShowDiary(3);
    EXPECT_EQ(diary->pagesUnlocked, 4);
    EXPECT_EQ(labels(), "7/8");
    story->ShowDiary(0); // an earlier page locks nothing again
    EXPECT_EQ(store().getInt("DiaryIndex", 0), 4);
    EXPECT_EQ(diary->pagesUnlocked, 4);
}

// Adds a HUD whose diary button is hidden and a diary object placed away from its target, so both
// the flight and the button's appearance can be seen. The last frame lets the new components start
// before a test calls them.
class DiaryCollectTest : public DiaryTest {
protected:
    void SetUp() override {
        DiaryTest::SetUp();
        hud = add<game::GameplayScreen>("Hud");
        hud->diaryUiBtn = world().createObject("DiaryButton", hud->gameObject());
        hud->diaryUiBtn->setActive(false);
        book = add<game::CustomDiaryCollect>("Book");
        book->gameObject()->transform().setPosition({4, -2, 0});
        book->targetPosition = {0, 3, 0};
        frames(1);
    }
    game::GameplayScreen* hud = nullptr;
    game::CustomDiaryCollect* book = nullptr;
};

// MoveDiaryToUI does nothing until SetCollectToFalse has been called; despite its name, that call
// is what makes the book collectable. The flight is then sampled at 0.5 s while it grows, at 0.7 s
// while it still flies and at 1.2 s when it is over. By then the book is inactive at its target
// with scale 2, and the HUD button is shown.
TEST_F(DiaryCollectTest, TheDiaryGrowsFliesIntoTheHudAndBecomesItsButton) {
    book->MoveDiaryToUI();
    EXPECT_TRUE(reactions.empty()) << "not collectable yet";
    book->SetCollectToFalse();
    book->MoveDiaryToUI();
    EXPECT_EQ(reactions, (std::vector<std::string>{"DiaryMoving", "BlockDiaryMove"}));
    seconds(0.5);
    EXPECT_NEAR(book->gameObject()->transform().localScale().x, 1.175f, 0.02f);
    seconds(0.2);
    EXPECT_TRUE(book->gameObject()->activeSelf()) << "still flying";
    seconds(0.5);
    EXPECT_FALSE(book->gameObject()->activeSelf());
    EXPECT_TRUE(hud->diaryUiBtn->activeSelf());
    EXPECT_EQ(reactions.back(), "DiaryCollected");
    const engine::Vec3 at = book->gameObject()->transform().position();
    EXPECT_NEAR(at.x, book->targetPosition.x, 1e-4f);
    EXPECT_NEAR(at.y, book->targetPosition.y, 1e-4f);
    EXPECT_FLOAT_EQ(book->gameObject()->transform().localScale().x, 2.0f);

    // The book is made collectable again, so the silence that follows can come from the stored
    // button flag alone. The list is cleared first to drop the reactions of the first flight.
    book->SetCollectToFalse();
    store().setInt("isDiaryButtonActive", 1);
    reactions.clear();
    book->MoveDiaryToUI();
    EXPECT_TRUE(reactions.empty()) << "the diary button exists already";
}

// With a start x of -500 the speed works out as 2.5 - 12.5 = -10, which would never bring the book
// to its target. The test allows 12 s and expects the book to have arrived and switched itself
// off.
TEST_F(DiaryCollectTest, AFarEarlierFlightStillEnds) {
    book->startPosition = {-500, 0, 0}; // speed 2.5 - 500 / 40 would be negative
    book->SetCollectToFalse();
    book->MoveDiaryToUI();
    seconds(12);
    EXPECT_FALSE(book->gameObject()->activeSelf());
}

} // namespace
