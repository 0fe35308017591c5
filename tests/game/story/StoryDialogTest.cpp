// The monologue dialog over the dialog bus: typing a line, tap to complete
// and to go on, the end of the story, skip and back, replays and the first
// room's tutorial line.
#include "StoryFixture.h"

#include "engine/ui/UiText.h"
#include "game/Constants.h"
#include "game/localization/ScriptableText.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/story/StoryDialog.h"

#include <gtest/gtest.h>

namespace {

using namespace story_test;

// Plays chosen lines through a story dialog and checks its text and the open dialogs as time and
// taps go by. The tests put a selection straight into the story controller with select(), or ask
// it for a replay, and so need no level load; open() then shows the dialog and runs one frame.
// Timing matters throughout: a tap during typing completes the line, a tap on a finished line goes
// on or closes, so the waits decide which of the two a test exercises.
class StoryDialogTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        texts = add<game::ScriptableTextContainer>("Texts");
        hud = add<game::DialogInstance>("Hud");
        hud->dialogInstanceId = DialogIDs::GamePlayMenu;
        hud->playAnimation = false;
        world().createObject("Content", world().createObject("Frame", hud->gameObject()));
        storyDialog = dialog<game::StoryDialog>(DialogIDs::StoryDialog, "Story");
        storyDialog->contentText = world().createObject("Text", storyDialog->gameObject())->addComponent<engine::UiText>();
        storyDialog->skipButtonObj = world().createObject("Skip", storyDialog->gameObject());
        frames(1);
        // The HUD starts closed, so finding it open after a story means that the end of the story
        // opened it.
        game::UIManager::Close(DialogIDs::GamePlayMenu);
        frames(1);
        text(4600, "ab<br/>cd");
        text(4601, "<b>x</b>[y]z");
        // Index 2 is room A3; the tutorial test swaps in index 0, the first room.
        manager->singleLevel = order->finalLevels[2];
    }
    void text(int id, const std::string& value) {
        auto t = std::make_shared<game::ScriptableText>();
        t->SetData(id, value);
        texts->scriptableTexts.push_back(t);
    }
    void select(std::vector<int> ids, Constants::Rooms room = Constants::Rooms::A3, bool tutorial = false) {
        game::StorySystemController::StoryLevelData data;
        data.storyType = game::StorySCData::StoryType::Monologue;
        data.roomID = room;
        data.tutorial = tutorial;
        for (int id : ids) {
            game::StoryLineData line;
            // A tutorial selection fills its own list and leaves the normal one empty, so text on
            // screen in that test shows that the dialog read the tutorial list.
            line.storySCText = id;
            (tutorial ? data.singleStoryLine_Tutorial : data.storyLineData).push_back(line);
        }
        story->storyLevelData = data;
    }
    std::string shown() const { return storyDialog->contentText->text; }
    void open() {
        game::UIManager::Show(DialogIDs::StoryDialog);
        frames(1);
    }
    game::ScriptableTextContainer* texts = nullptr;
    game::DialogInstance* hud = nullptr;
    game::StoryDialog* storyDialog = nullptr;
};

TEST_F(StoryDialogTest, TypesTheLineAndTapsGoOnToTheEnd) {
    select({4600, 4601});
    open();
    EXPECT_EQ(shown(), "") << "typing starts 0.1 s in";
    seconds(0.14);
    const std::string typing = shown();
    // Letters fall due at about 0.1, 0.13 and 0.16 s. With the frame already spent in open(), the
    // check lands close to the third, so both results are accepted.
    EXPECT_TRUE(typing == "ab" || typing == "ab\nc") << "one letter per 0.03 s without a voice-over: " << typing;
    seconds(0.1);
    EXPECT_EQ(shown(), "ab\ncd");
    storyDialog->TapToContinueButtonClick();
    // The raw text has 12 characters, 0.36 s at 0.03 s apiece; it can be complete after 0.12 s
    // because the markup is not typed out letter by letter.
    seconds(0.12);
    EXPECT_EQ(shown(), "<b>x</b>[y]z") << "bold and the bracket take no time";
    storyDialog->TapToContinueButtonClick();
    frames(1);
    EXPECT_FALSE(isOpen(DialogIDs::StoryDialog));
    EXPECT_TRUE(isOpen(DialogIDs::GamePlayMenu)) << "the HUD follows the story";
}

TEST_F(StoryDialogTest, TapWhileTypingShowsTheWholeLineAsWritten) {
    select({4600});
    open();
    seconds(0.15);
    storyDialog->TapToContinueButtonClick();
    // A completed line keeps a <br> tag where the typewriter writes a newline, so the two ways of
    // finishing a line give different strings.
    EXPECT_EQ(shown(), "ab<br>cd");
    EXPECT_EQ(storyDialog->storyIndex, 0) << "the same line";
    // Long enough for the whole line to be typed; a typewriter still running would have replaced
    // the tag with a newline by now.
    seconds(0.5);
    EXPECT_EQ(shown(), "ab<br>cd") << "the typewriter stopped";
    storyDialog->TapToContinueButtonClick();
    frames(1);
    EXPECT_FALSE(isOpen(DialogIDs::StoryDialog));
}

TEST_F(StoryDialogTest, SkipClosesBelowLevelTenAndAsksFromThere) {
    const struct {
        int activeIndex;
        bool asks;
    } cases[] = {{9, false}, {10, true}};
    for (const auto& c : cases) {
        // Open dialogs carry over between cases, so a leftover question from an earlier one would
        // spoil the check.
        game::UIManager::Close(DialogIDs::SkipStory_2);
        order->SetActiveLevelIndex(c.activeIndex);
        select({4600});
        open();
        storyDialog->SkipButtonClicked();
        frames(1);
        EXPECT_EQ(isOpen(DialogIDs::StoryDialog), c.asks) << c.activeIndex;
        // SetUp adds no dialog with this id; the check rests on the open state kept by the UI
        // manager.
        EXPECT_EQ(isOpen(DialogIDs::SkipStory_2), c.asks) << c.activeIndex;
        game::UIManager::Close(DialogIDs::StoryDialog);
        frames(1);
    }
}

TEST_F(StoryDialogTest, BackSkipsOnlyWhenNothingElseIsOpen) {
    select({4600});
    // Opened before the story, so the first back press finds a second dialog open and is refused;
    // the same press works once this one is closed.
    game::UIManager::Show(DialogIDs::HelpDialog);
    open();
    storyDialog->EscapeButtonClicked();
    frames(1);
    EXPECT_TRUE(isOpen(DialogIDs::StoryDialog)) << "another dialog is open";
    game::UIManager::Close(DialogIDs::HelpDialog);
    frames(1);
    storyDialog->EscapeButtonClicked();
    frames(1);
    EXPECT_FALSE(isOpen(DialogIDs::StoryDialog));
}

TEST_F(StoryDialogTest, ReplayHasNoSkipAndLeavesTheBoardOpen) {
    game::UIManager::Show(DialogIDs::EvidenceDialog);
    // Level index 4 is number 5 for the replay call below. Its one line means a single tap on the
    // finished text ends the replay.
    story->scStoryData->storyData.storyLevelData.push_back(entry(4, game::StorySCData::StoryType::Monologue, false, 1));
    story->ShowStoryFromEvidence(5);
    frames(1);
    EXPECT_FALSE(storyDialog->skipButtonObj->activeSelf());
    seconds(0.5);
    storyDialog->TapToContinueButtonClick();
    frames(1);
    EXPECT_FALSE(isOpen(DialogIDs::StoryDialog));
    EXPECT_TRUE(isOpen(DialogIDs::EvidenceDialog));
    // An ordinary story brings the HUD up when it ends; a replay returns to the evidence board
    // instead.
    EXPECT_FALSE(isOpen(DialogIDs::GamePlayMenu));
    EXPECT_FALSE(game::Constants::storyfromevidence);
}

TEST_F(StoryDialogTest, FirstRoomTutorialLineEndsInTheHintAndMarksTheStoryRead) {
    manager->singleLevel = order->finalLevels[0];
    select({4600}, Constants::Rooms::A1, true);
    open();
    EXPECT_TRUE(storyDialog->tutorial);
    seconds(0.5);
    EXPECT_EQ(shown(), "ab\ncd");
    storyDialog->TapToContinueButtonClick();
    frames(1);
    EXPECT_FALSE(isOpen(DialogIDs::StoryDialog));
    EXPECT_TRUE(game::StorySystemController::tutorialStoryRead);
    EXPECT_TRUE(game::Constants::tutorialActive);
}

TEST_F(StoryDialogTest, ASelectionWithoutLinesClosesAtOnce) {
    select({});
    open();
    // No tap is made: with an empty selection the dialog has to close by itself.
    frames(1);
    EXPECT_FALSE(isOpen(DialogIDs::StoryDialog));
}

} // namespace
