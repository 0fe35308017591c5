// The story's analytics as the hub sends them: the level's steps from load
// to pick-up, the dialog's tap steps by line and kind, the evidence board
// opened from the header and a replay; and the voice-overs the authoring
// operation gives the story lines.
#include "StoryFixture.h"

#include "engine/ui/UiText.h"
#include "game/analytics/EventLoggingController.h"
#include "game/Constants.h"
#include "game/localization/ScriptableText.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/story/StoryDialog.h"

#include <gtest/gtest.h>

namespace {

using namespace story_test;
using Type = game::StorySCData::StoryType;

// Runs the story in a small scene and reads back the events that a test analytics double captured.
// SetUp switches event logging on and adds the event controller, the texts, a story dialog and
// three level entries; a test then loads a level, picks evidence up or taps through the dialog,
// and steps() turns the captured events into a list to compare. The order of steps is part of the
// check. The voice-over test at the end needs no scene: it fills a bare story table and looks at
// the clips its lines received.
class StoryAnalyticsTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        game::Constants::firebaseLogEnabled = true;
        add<game::EventLoggingController>("Events");
        texts = add<game::ScriptableTextContainer>("Texts");
        // The ids match those entry() hands out, 4600 + i, so a six-line entry finds a text for
        // 4600 to 4605.
        for (int id = 4600; id < 4606; ++id) {
            auto t = std::make_shared<game::ScriptableText>();
            t->SetData(id, "x");
            texts->scriptableTexts.push_back(t);
        }
        storyDialog = dialog<game::StoryDialog>(DialogIDs::StoryDialog, "Story");
        storyDialog->contentText = world().createObject("Text", storyDialog->gameObject())->addComponent<engine::UiText>();
        auto& entries = story->scStoryData->storyData.storyLevelData;
        // No lines here, so a pick-up on this level has nothing to show and the story goes
        // straight from 07_item_cl to 13_completed.
        entries.push_back(entry(0, Type::Collectible, true, 0));
        // Six lines are one more than the five text steps, which lets the tests see what a tap
        // beyond the fifth sends.
        entries.push_back(entry(2, Type::Collectible, true, 6));
        entries.push_back(entry(3, Type::Monologue, false, 6));
        a1 = evidence("A1", StoryAssetType::Room_Koverta_A1);
        a3 = evidence("A3", StoryAssetType::Room_Koverta_A3);
        frames(2);
    }
    std::vector<std::string> steps() const {
        std::vector<std::string> out;
        for (const auto& e : doubles.analytics->named("gameplay_story")) out.push_back(e.text("story_step"));
        return out;
    }
    // Every line of the open story typed out and tapped on.
    void tapThrough() {
        // Six lines close the dialog with the sixth tap; the limit of 10 ends the loop if the
        // dialog stays open, so the test fails instead of hanging.
        for (int i = 0; i < 10 && isOpen(DialogIDs::StoryDialog); ++i) {
            // The text is the single letter x, typed well within 0.4 s. A tap during typing would
            // merely complete the line and not move on.
            seconds(0.4);
            storyDialog->TapToContinueButtonClick();
            frames(1);
        }
    }

    game::ScriptableTextContainer* texts = nullptr;
    game::StoryDialog* storyDialog = nullptr;
    game::StoryAssetSingleData* a1 = nullptr;
    game::StoryAssetSingleData* a3 = nullptr;
};

TEST_F(StoryAnalyticsTest, ALevelReportsItsStartThePickUpAndTheEndOfAStorylessEvidence) {
    load(0); // the first room: its envelope has no lines
    EXPECT_EQ(steps(), std::vector<std::string>{"01_started"});
    pick(a1);
    // The extra parentheses keep the commas of the list from being read as separate macro
    // arguments.
    EXPECT_EQ(steps(), (std::vector<std::string>{"01_started", "07_item_cl", "13_completed"}));

    load(0); // again, the envelope collected: no story, nothing sent
    frames(2);
    EXPECT_EQ(steps().size(), 3u);
}

TEST_F(StoryAnalyticsTest, TapsOnFullyShownLinesReportTheirStepByKindUpToTheFifthLine) {
    const struct {
        const char* name;
        int level;
        game::StorySystemController::StoryDialogType kind;
        std::vector<std::string> expected;
    } cases[] = {
        {"monologue", 3, game::StorySystemController::StoryDialogType::Monologue,
         {"01_started", "02_txt1_cl", "03_txt2_cl", "04_txt3_cl", "05_txt4_cl", "06_txt5_cl", "13_completed"}},
        {"collectable", 2, game::StorySystemController::StoryDialogType::Collectable,
         {"01_started", "08_txt1_cl", "09_txt2_cl", "10_txt3_cl", "11_txt4_cl", "12_txt5_cl", "13_completed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one analytics double; without clearing, the second list would begin
        // with the seven steps of the first.
        doubles.analytics->events.clear();
        load(c.level);
        // The kind picks the step range, 02 to 06 or 08 to 12. Setting it by hand avoids a
        // pick-up, which is why 07_item_cl is missing from the collectable case.
        story->storyDialogType = c.kind;
        game::UIManager::Show(DialogIDs::StoryDialog);
        frames(1);
        tapThrough();
        EXPECT_FALSE(isOpen(DialogIDs::StoryDialog));
        EXPECT_EQ(steps(), c.expected) << "six lines: the sixth tap reports nothing";
    }
}

TEST_F(StoryAnalyticsTest, TheHeaderOpensTheBoardFromHelpAndAReplayNamesItsLevel) {
    story->OpenEvidenceFromHeaderButtonClick();
    const auto board = doubles.analytics->named("evidence_btn_cl");
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].text("events_placement"), "help");

    // Number 4 is the entry with level index 3; the event carries it padded to three digits.
    story->ShowStoryFromEvidence(4);
    const auto replay = doubles.analytics->named("replay_story");
    ASSERT_EQ(replay.size(), 1u);
    EXPECT_EQ(replay[0].text("level_replay_index"), "004");
}

TEST(StoryVoiceOverNamesTest, LinesCountUpFromTheFirstStoryClipSteppingOverOneSkippedValue) {
    const int first = static_cast<int>(game::SoundItem::StoryAudio_01);
    const struct {
        const char* name;
        std::vector<std::int32_t> skipIDs;
        std::vector<int> expected; // offsets from the first clip, line by line
    } cases[] = {
        {"no skips", {}, {0, 1, 2, 3}},
        {"one skipped value", {first + 1}, {0, 2, 3, 4}},
        // one skip only: the value after a skipped one is not tested again
        {"two skipped in a row", {first + 1, first + 2}, {0, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::StorySCData data;
        data.skipIDs = c.skipIDs;
        // The middle entry has no lines, so the count has to run on across levels: without skips,
        // level 0 gets offsets 0 and 1, level 2 gets 2 and 3.
        data.storyData.storyLevelData = {entry(0, Type::Monologue, false, 2), entry(1, Type::Collectible, true, 0),
                                         entry(2, Type::Monologue, false, 2)};
        data.FillNames();
        std::vector<int> got;
        for (const auto& e : data.storyData.storyLevelData)
            for (const auto& line : e.singleStoryLine) got.push_back(static_cast<int>(line.soundItem) - first);
        EXPECT_EQ(got, c.expected);
    }
}

} // namespace
