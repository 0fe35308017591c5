/*
 * Plays a short script through the story dialog and checks what is said, which reactions fire and
 * which screen is left open. Most cases open the dialog, press next or skip, or let time pass, and
 * then read the scene through the fixture. The choice of story travels through static fields
 * (isTutorial, groupToShow, titleToShow), so a case sets them before it opens the dialog. Skips
 * are counted in the store, which the later cases use to test when the player is asked about
 * switching story dialogues off.
 */
#include "DialogueFixture.h"

#include "game/story/comics/ComicController.h"

#include "game/Constants.h"
#include "game/story/dialogue/SpeechBubbleWidth.h"
#include "game/story/dialogue/StorySkips.h"

#include <gtest/gtest.h>

namespace {

using game::DialogIDs;
using game::DodCatStoryDialog;

const std::string kOnboarding = "— Onboarding\n"
                                "—— 1\n"
                                "——— 1.1\n"
                                "————— frown\n"
                                "———— devojcica_delovi\n"
                                "————— smile\n"
                                "girl: Where is my key?\n"
                                "spine: 1\n"
                                "——— 1.3\n"
                                "———— cat_delovi\n"
                                "————— smile\n"
                                "cat: Look in the drawer.\n"
                                "continue: 2\n"
                                "—— 2\n"
                                "——— 2.1\n"
                                "girl: Found it!\n"
                                "— Linear\n"
                                "—— 1\n"
                                "——— 9.1\n"
                                "cat: A story of its own.\n";

class DodCatStoryDialogTest : public story_test::DialogueFixture {
protected:
    void SetUp() override {
        DialogueFixture::SetUp();
        build(kOnboarding);
    }
};

// Follows the group from its first line to its end: next, the timed step, then next again. The
// last next finds no further story, so the dialog fires the group's name and gives way to the HUD.
TEST_F(DodCatStoryDialogTest, TheOnboardingPlaysEveryStoryOfItsGroupThenOpensTheHud) {
    open(true);
    EXPECT_TRUE(game::Constants::onBoardingActive);
    EXPECT_EQ(said(1), "Where is my key?");
    EXPECT_EQ(said(0), "") << "the cat does not speak";
    dialog->NextButtonClicked();
    EXPECT_EQ(said(0), "Look in the drawer.");
    // The whole list is compared, so a second reaction fired up to this point would fail the test
    // as well.
    EXPECT_EQ(fired, std::vector<std::string>{"002_tut_text1_imp"});
    EXPECT_EQ(dialog->currentStepForLog, "002_tut_text1");
    seconds(2.1); // the auto-continue moves on to the next story
    EXPECT_EQ(said(1), "Found it!");
    EXPECT_EQ(fired.back(), "008_tut_text7_imp");
    dialog->NextButtonClicked();
    EXPECT_EQ(fired.back(), "Onboarding") << "the end fires the reaction named like the group";
    EXPECT_FALSE(dialog->actuallySkipped);
    EXPECT_FALSE(game::Constants::onBoardingActive);
    // The screens are read one frame after the end, when the dialog has closed and the HUD has
    // opened.
    frames(1);
    EXPECT_FALSE(isOpen(DialogIDs::TutorialDialog));
    EXPECT_TRUE(isOpen(DialogIDs::GamePlayMenu));
    EXPECT_EQ(store().getInt(game::StorySkips::kCountKey), 0) << "an ending is no skip";
}

// Presses next at 1.9 s, inside the 2 s block, and then waits until 2.1 s. The press must be
// dropped rather than remembered, and the move to the next story has to come from the timer.
TEST_F(DodCatStoryDialogTest, AnAutoContinueLineIgnoresNextUntilItsDelayHasPassed) {
    open(true);
    dialog->NextButtonClicked(); // line 1.3: 2 s
    seconds(1.9);
    dialog->NextButtonClicked();
    EXPECT_EQ(said(0), "Look in the drawer.") << "next is ignored for 2 s";
    EXPECT_TRUE(dialog->nextButtonBlocked);
    seconds(0.2);
    EXPECT_FALSE(dialog->nextButtonBlocked);
    EXPECT_EQ(said(1), "Found it!") << "then the line moves on by itself";
}

// Covers both sides of one line: the speaker gets full colour and the animation picked by "spine:
// 1", an index from zero, so "Talk" runs and "Idle" does not. The listener keeps the part named in
// the script but in hideColor, with both animations and the speech text off.
TEST_F(DodCatStoryDialogTest, TheSpeakerIsInColourAndAnimatedWhileTheOtherIsGreyedAndSilent) {
    open(true); // line 1.1: the girl speaks with animation 1, the cat's part "frown"
    seconds(0.2); // past the 0.1 s fade
    const auto& girl = characters[1];
    const auto& cat = characters[0];
    EXPECT_TRUE(girl.anims[1]->activeSelf());
    EXPECT_FALSE(girl.anims[0]->activeSelf());
    EXPECT_FALSE(cat.anims[0]->activeSelf() || cat.anims[1]->activeSelf());
    EXPECT_EQ(colour(1, 0), (engine::Color{1, 1, 1, 1})) << "the girl's smile in full colour";
    // Just the alpha is compared, since a part that the line doesn't name has to be invisible
    // whatever its tint.
    EXPECT_EQ(colour(1, 1).a, 0) << "her other part is clear";
    EXPECT_EQ(colour(0, 1), dialog->allCharacters[0]->characterExpression->hideColor) << "the cat's frown greyed";
    EXPECT_EQ(colour(0, 0).a, 0);
    EXPECT_FALSE(cat.text->gameObject()->activeSelf());
}

// Skipping fires the same group reaction and opens the same HUD as a normal ending. What tells the
// two apart is actuallySkipped and the stored count, which goes to 1 here and stays 0 after an
// ending.
TEST_F(DodCatStoryDialogTest, TheSkipButtonEndsAtOnceAndIsCounted) {
    open(true);
    dialog->SkipButtonClicked();
    EXPECT_EQ(fired.back(), "Onboarding");
    EXPECT_TRUE(dialog->actuallySkipped);
    frames(1);
    EXPECT_TRUE(isOpen(DialogIDs::GamePlayMenu));
    EXPECT_FALSE(isOpen(DialogIDs::TutorialDialog));
    EXPECT_EQ(store().getInt(game::StorySkips::kCountKey), 1);
    EXPECT_FALSE(game::Constants::onBoardingActive);
}

// With isTutorial false the dialog looks up a single story by the two static names. The end still
// fires the group's name, so "Linear" is the one reaction recorded.
TEST_F(DodCatStoryDialogTest, OutsideTheOnboardingOneStoryPlaysByGroupAndTitle) {
    DodCatStoryDialog::groupToShow = "Linear";
    DodCatStoryDialog::titleToShow = "1";
    open(false);
    EXPECT_EQ(said(0), "A story of its own.");
    EXPECT_TRUE(fired.empty()) << "only the onboarding group reports its steps";
    dialog->NextButtonClicked();
    EXPECT_EQ(fired, std::vector<std::string>{"Linear"});
}

// The same story is selected throughout, so the comic alone decides whether it plays. The first
// opening stays silent because the blink begins before the frames in which the dialog would start
// its story; the second, after the blink has ended, speaks.
TEST_F(DodCatStoryDialogTest, AnOpeningThatHostsTheBlinkOrAComicStartsNoStory) {
    DodCatStoryDialog::groupToShow = "Linear";
    DodCatStoryDialog::titleToShow = "1";
    auto* comics = add<game::ComicController>("Comics");
    comics->blinkingAnim = world().createObject("Blink", comics->gameObject());
    // As the comic reaction does: the dialog opens, then the blink starts.
    game::UIManager::Show(game::DialogIDs::TutorialDialog);
    // This has to come before the frames below: once the dialog has had its frames with no comic
    // running, it would begin the story.
    comics->PlayComicWithID(-1);
    frames(2);
    EXPECT_FALSE(dialog->playing());
    EXPECT_EQ(said(0), "");
    seconds(2); // the blink ends and closes the dialog
    EXPECT_FALSE(isOpen(DialogIDs::TutorialDialog));
    open(false);
    EXPECT_EQ(said(0), "A story of its own.") << "with no comic, the dialog tells its story again";
}

// Title "7" exists in neither group, so the lookup fails whichever group is set. The dialog hides
// its view and treats next as having no effect: no reaction fires and the dialog does not close
// itself.
TEST_F(DodCatStoryDialogTest, AStoryThatIsNotInTheScriptShowsNothing) {
    auto* view = world().createObject("View", dialog->gameObject());
    dialog->dialogueView = view;
    DodCatStoryDialog::titleToShow = "7";
    open(false);
    EXPECT_FALSE(dialog->playing());
    EXPECT_FALSE(view->activeSelf());
    dialog->NextButtonClicked();
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(isOpen(DialogIDs::TutorialDialog)) << "whoever opened the dialog keeps it";
}

// The two frames inside open pass while the loading flag is set, so the girl's text stays empty.
// Once the flag is cleared one frame is enough, which shows that the dialog keeps waiting and
// needs no second opening.
TEST_F(DodCatStoryDialogTest, TheDialogueWaitsForTheLevelToLoad) {
    game::LevelManager::isCurrentlyLoadingLevel = true;
    open(true);
    EXPECT_EQ(said(1), "");
    game::LevelManager::isCurrentlyLoadingLevel = false;
    frames(1);
    EXPECT_EQ(said(1), "Where is my key?");
}

// StorySkipped returns true when a skip brings up the question. Ten skips in a row give true at 3
// and 8, and the last two show that the question does not return after the second time.
TEST_F(DodCatStoryDialogTest, TheQuestionComesAtTheThirdAndTheEighthSkipOnly) {
    std::vector<int> asked;
    for (int skip = 1; skip <= 10; ++skip)
        if (game::StorySkips::StorySkipped()) asked.push_back(skip);
    EXPECT_EQ(asked, (std::vector<int>{3, 8}));
    frames(1);
    EXPECT_TRUE(isOpen(DialogIDs::DisableStoryDialog));
}

// The first three skips use up the first question while dialogues are still on. With them off,
// skips 4 to 9 pass over the eighth, where the second question would come, and its key must not be
// written either.
TEST_F(DodCatStoryDialogTest, TheSecondQuestionIsNotAskedOnceStoryDialoguesAreOff) {
    for (int skip = 1; skip <= 3; ++skip) game::StorySkips::StorySkipped();
    game::Constants::storyDialogsEnabled = false;
    for (int skip = 4; skip <= 9; ++skip) EXPECT_FALSE(game::StorySkips::StorySkipped()) << skip;
    EXPECT_FALSE(store().hasKey(game::StorySkips::kAskedAgainKey));
}

// The width depends on the ratio of the sides: 1024 by 768 is 4:3 and gives 700, while 1920 by
// 1080 is 16:9 and gives about 1076.35. A height of 0 has no ratio, and the result is then 0.
TEST(SpeechBubbleWidthTest, TheBubbleWidthFollowsTheScreenShape) {
    EXPECT_NEAR(game::SpeechBubbleWidth::widthFor(1024, 768), 700, 0.01);
    EXPECT_NEAR(game::SpeechBubbleWidth::widthFor(1920, 1080), 1076.35, 0.01);
    EXPECT_EQ(game::SpeechBubbleWidth::widthFor(100, 0), 0);
}

} // namespace

namespace {

// The parts are first made opaque white, so a call that changed nothing would be noticed. No frame
// passes before the check, hence the colours must be set directly and not by a fade.
TEST_F(DodCatStoryDialogTest, AnEmptyPartListClearsEveryPartAtOnce) {
    game::Expressions* face = dialog->allCharacters[0]->characterExpression.get();
    for (auto* part : characters[0].parts) part->color = {1, 1, 1, 1};
    face->SetSpritesFromStringList({}, false);
    for (auto* part : characters[0].parts) EXPECT_EQ(part->color, face->clearWhite);
}

} // namespace
