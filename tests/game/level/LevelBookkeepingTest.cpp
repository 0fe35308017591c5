// What a level's completion, skip and start do: states, points, dialog
// state, services told, and the level reports.
#include "support/LevelTestUtil.h"

#include "game/analytics/EventLoggingController.h"
#include "game/economy/EconomyManager.h"
#include "game/liveops/NewSpecialOffersManager.h"
#include "game/startup/GameServicesController.h"
#include "game/story/StoryController.h"
#include "game/ui/UIManager.h"
#include "game/ui/levellist/ChooseLevelDialog.h"
#include "game/liveops/battlepass/BattlepassLevelDoneDialog.h"
#include "game/ui/LevelDoneDialog.h"

using namespace level_test;
using Done = game::LevelDoneDialog::LevelDoneState;
using Status = game::EventLoggingController::LevelStatus;
using Report = game::EventLoggingController::LevelReport;

// Calls the finish, skip, start and timer methods of a level directly and reads what they leave
// behind: the stored score and state, the static fields of the two dialogs, the services' doubles
// and the level reports. SetLevelStartTime opens a play and the first finish or skip closes it, so
// a level used again within a test needs that call before it can end again. The store and the
// doubles keep their totals through a test, which is why scores are compared as differences from a
// value read just before.
class LevelBookkeepingTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        game::Constants::firebaseLogEnabled = true;
        order = add<game::LevelOrder>("LevelOrder");
        // The default levels have to be set before GenerateLevels, which builds finalLevels from
        // them.
        order->SetDefaultLevels(makeLevels({"A1", "A2", "A3"}));
        order->GenerateLevels(false, false);
        analytics = add<game::EventLoggingController>("Analytics");
        // Every report is collected in order, so a test finds the latest one with
        // reports().back(). The listener captures this, and reports_ belongs to the fixture.
        analytics->levelReported.add([this](Report r) { reports_.push_back(std::move(r)); });
        economy = add<game::EconomyManager>("Economy");
        services = add<game::GameServicesController>("GameServices");
        services->Initialize(); // the first start signs in
        story = add<game::StoryController>("Story");
        offers = add<game::NewSpecialOffersManager>("Offers");
        frames(1); // the sign-in's answer
    }
    // The index is not checked. The fixture builds three levels, so only 0 to 2 are valid.
    std::shared_ptr<SingleLevel> level(int i) { return order->finalLevels[static_cast<size_t>(i)]; }
    // What the hub was told (level reports) and what went to the platform:
    // the levels achievement, scores.
    const std::vector<Report>& reports() const { return reports_; }
    // Reads the step count of an achievement, which grows by one for a completion that counts as
    // new.
    int levelsCompleted() const {
        return doubles.gameServices->stepsOf("COMPLETE_10_LEVELS");
    }
    bool allLevelsUnlocked() const {
        return doubles.gameServices->isUnlocked(game::GameServicesController::kAllLevelsAchievement);
    }

    game::LevelOrder* order = nullptr;
    game::EventLoggingController* analytics = nullptr;
    game::EconomyManager* economy = nullptr;
    game::GameServicesController* services = nullptr;
    game::StoryController* story = nullptr;
    game::NewSpecialOffersManager* offers = nullptr;
    std::vector<Report> reports_;
};

TEST_F(LevelBookkeepingTest, CompletionDependsOnWhatTheLevelWasBefore) {
    // The two dialogs judge "first time" differently. The level-done dialog says FirstTime for any
    // level not completed before, while the battle pass says so only for one that was Active. A
    // level skipped earlier and now completed therefore gives FirstTime in one, NthTime in the
    // other, and still the full points.
    struct Case {
        State before;
        Done dialog, battlePass;
        bool fullPoints; // else the 2 points of a repeat
    } cases[] = {
        {State::Active, Done::FirstTime, Done::FirstTime, true},
        {State::Locked, Done::FirstTime, Done::NthTime, true},
        {State::Skipped, Done::FirstTime, Done::NthTime, true},
        {State::FinalSkipped, Done::FirstTime, Done::NthTime, true},
        {State::Completed, Done::NthTime, Done::NthTime, false},
        {State::FinalFinished, Done::NthTime, Done::NthTime, false}, // the last level played again
    };
    // The cases share level 0, and each overwrites the state the last one left. Over the whole
    // loop the score grows by 4 x 100 + 2 x 2 = 404 and the achievement by 4 steps.
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.before));
        auto l = level(0);
        l->levelState = c.before;
        l->secondsInLevel = 5; // under maxPointsTime: the full 100 points at active index 0
        l->SetLevelStartTime();
        // Set again after SetLevelStartTime, so the finish is scored for 5 seconds whatever that
        // call leaves in the field.
        l->secondsInLevel = 5;
        int scoreBefore = store().getInt("previousScore");
        int completedBefore = levelsCompleted();

        EXPECT_TRUE(l->LevelCompleted());
        int points = c.fullPoints ? 100 : 2;
        EXPECT_EQ(game::LevelDoneDialog::levelDoneState, c.dialog);
        EXPECT_EQ(game::BattlepassLevelDoneDialog::levelDoneState, c.battlePass);
        EXPECT_EQ(game::LevelDoneDialog::currentPoints, points);
        EXPECT_EQ(store().getInt("previousScore"), scoreBefore + points);
        // The platform receives the new total, not the points of this finish.
        EXPECT_EQ(doubles.gameServices->lastScore(), scoreBefore + points);
        EXPECT_EQ(levelsCompleted(), completedBefore + (c.fullPoints ? 1 : 0));
        EXPECT_EQ(l->levelState, State::Completed);
        // The state is stored by its name, not its number, so renaming an enum value would change
        // what is saved.
        EXPECT_EQ(store().getString(l->LevelStateKey()), "Completed");
        EXPECT_TRUE(game::ChooseLevelDialog::levelsDidChange);
        ASSERT_FALSE(reports().empty());
        EXPECT_EQ(reports().back().isFistTimeCompleted, c.fullPoints);
    }
}

TEST_F(LevelBookkeepingTest, SkipGivesTwoPointsAndChangesOnlyTheActiveLevel) {
    // Only an Active level turns Skipped. Skipping a completed one leaves it Completed, so a
    // replay cannot take a completion away, but it still earns 2 points.
    struct Case {
        State before, after;
        Done battlePass;
    } cases[] = {
        {State::Active, State::Skipped, Done::FirstTime},
        {State::Completed, State::Completed, Done::NthTime},
        {State::Skipped, State::Skipped, Done::NthTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.before));
        auto l = level(1);
        l->levelState = c.before;
        l->SetLevelStartTime();
        int scoreBefore = store().getInt("previousScore");
        EXPECT_TRUE(l->LevelSkipped());
        EXPECT_EQ(l->levelState, c.after);
        // Unlike the battle pass state, this one does not depend on what the level was before.
        EXPECT_EQ(game::LevelDoneDialog::levelDoneState, Done::Skipped);
        EXPECT_EQ(game::BattlepassLevelDoneDialog::levelDoneState, c.battlePass);
        EXPECT_EQ(store().getInt("previousScore"), scoreBefore + 2);
        // Still 0 after all the cases: a skip never advances the levels achievement.
        EXPECT_EQ(levelsCompleted(), 0);
        EXPECT_EQ(reports().back().levelStatus, Status::Completed_Skip);
    }
}

// The return value tells whether the call ended the play. After the first finish both
// LevelCompleted and LevelSkipped return false and leave score, reports, achievement and session
// count as they were.
TEST_F(LevelBookkeepingTest, ASecondFinishInOnePlayChangesNothing) {
    auto l = level(0);
    l->levelState = State::Active;
    l->SetLevelStartTime();
    ASSERT_TRUE(l->LevelCompleted());
    int score = store().getInt("previousScore");
    size_t reportCount = reports().size();

    engine::LogCapture log;
    EXPECT_FALSE(l->LevelCompleted());
    EXPECT_FALSE(l->LevelSkipped());
    EXPECT_EQ(store().getInt("previousScore"), score);
    EXPECT_EQ(reports().size(), reportCount);
    EXPECT_EQ(levelsCompleted(), 1);
    EXPECT_EQ(offers->sessionLevelCompletes, 1);
    EXPECT_TRUE(log.contains("already ended"));

    l->SetLevelStartTime(); // loaded again: a new play
    EXPECT_TRUE(l->LevelCompleted());
    // The level is Completed by now, so the new play earns the 2 points of a repeat, not 100.
    EXPECT_EQ(store().getInt("previousScore"), score + 2);
}

TEST_F(LevelBookkeepingTest, FinishingTellsTheStoryOffersAndServicesWhenTheActiveLevelPlays) {
    auto l = level(0);
    l->levelState = State::Active;
    l->levelDifficulty = SingleLevel::LevelDifficulty::Hard;
    order->isActiveLevelPlaying = true;
    // Succeeds without a SetLevelStartTime before it: a freshly generated level counts as open.
    ASSERT_TRUE(l->LevelSkipped());
    EXPECT_TRUE(story->lastLevelWasSkipped);
    EXPECT_EQ(story->lastLevelDifficulty, SingleLevel::LevelDifficulty::Hard);
    EXPECT_EQ(offers->sessionLevelCompletes, 1);
    EXPECT_EQ(doubles.analytics->userProperties["user_level_completes"], "1");

    order->isActiveLevelPlaying = false; // a replay leaves the story alone
    auto replay = level(1);
    replay->levelState = State::Completed;
    ASSERT_TRUE(replay->LevelCompleted());
    // The replay was completed, not skipped, so a value that is still true shows the story was not
    // told of it.
    EXPECT_TRUE(story->lastLevelWasSkipped);
    EXPECT_FALSE(allLevelsUnlocked());

    // Level 0 was skipped above and level 1 completed. Setting level 0 to Completed makes the
    // finish of level 2 the one that completes the whole list. isActiveLevelPlaying is still
    // false, so the achievement does not depend on it.
    level(0)->levelState = State::Completed;
    level(2)->levelState = State::Completed;
    level(2)->SetLevelStartTime();
    level(2)->levelState = State::Active;
    ASSERT_TRUE(level(2)->LevelCompleted());
    EXPECT_TRUE(allLevelsUnlocked());

    // The balance event of every finish, and the engagement event at the third.
    EXPECT_EQ(doubles.analytics->count("economy_balance_v2"), 3u);
    // The three finishes are a skip, a replay and a first completion, so all of these kinds count
    // towards the session's third.
    EXPECT_EQ(doubles.analytics->count("finished_3_levels_in_one_session"), 1u);
}

TEST_F(LevelBookkeepingTest, LevelReportTextsFollowTheStatusAndTheHelpUsed) {
    // The help texts are compared letter by letter, so "False" and "false" are different results.
    // For a completed level any hint or skip turns withoutHelp to "false". A mini-game skip counts
    // in hintAndSkip but not in usingSkip: one hint and one such skip give usingSkip "False" and
    // hintAndSkip "true". Starts and restarts carry fixed texts.
    struct Case {
        Status status;
        int hints, skips, mgSkips;
        const char* withoutHelp;
        const char* usingHints;
        const char* usingSkip;
        const char* anyHelp;
        const char* hintAndSkip;
    } cases[] = {
        {Status::Completed, 0, 0, 0, "true", "False", "False", "false", "false"},
        {Status::Completed, 2, 0, 0, "false", "True", "False", "true", "false"},
        {Status::Completed, 1, 0, 1, "false", "True", "False", "true", "true"},
        {Status::Completed, 0, 1, 0, "false", "False", "True", "true", "false"},
        {Status::Completed_Skip, 0, 1, 0, "false", "False", "true", "true", "False"},
        {Status::Completed_Skip, 3, 1, 0, "false", "True", "true", "true", "True"},
        {Status::Started, 0, 0, 0, "false", "true", "true", "true", "true"},
        {Status::Restarted, 0, 0, 0, "false", "true", "true", "true", "true"},
    };
    order->startedLevelIndex = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.status));
        auto l = level(2);
        l->levelState = State::Active;
        // A level does not report a start again for the index it last reported. -1 matches no
        // index, so the Started case gets its report.
        l->previousLevelStarted = -1;
        l->SetLevelStartTime();
        // Has to follow SetLevelStartTime, as the 42 seconds are expected in the report.
        l->secondsInLevel = 42;
        // The help counts and coins are read from the economy when the report is made, so they are
        // set before the call below.
        economy->numberOfHintsOnLevel = c.hints;
        economy->numberOfSkipsOnLevel = c.skips;
        economy->numberOfMGOnLevel = c.mgSkips;
        economy->coins = 120;
        switch (c.status) {
        case Status::Completed: l->LevelCompleted(); break;
        case Status::Completed_Skip: l->LevelSkipped(); break;
        case Status::Started: l->LevelStarted(); break;
        default: l->LevelRestarted(); break;
        }
        ASSERT_FALSE(reports().empty());
        const Report r = reports().back();
        EXPECT_EQ(r.levelStatus, c.status);
        EXPECT_EQ(r.levelName, "Room A3");
        // The reported index counts from 1: the third level, index 2, reports 3.
        EXPECT_EQ(r.levelIndex, 3);
        EXPECT_EQ(r.coinsbalans, 120);
        // A start reports no time, even though the level holds 42 seconds here.
        EXPECT_EQ(r.timespent, c.status == Status::Started ? 0.0f : 42.0f);
        EXPECT_EQ(r.completed_without_help, c.withoutHelp);
        EXPECT_EQ(r.completed_using_hints, c.usingHints);
        EXPECT_EQ(r.completed_using_skip, c.usingSkip);
        EXPECT_EQ(r.completed_using_any_help, c.anyHelp);
        EXPECT_EQ(r.completed_using_hint_and_skip, c.hintAndSkip);
    }
}

// The count goes 1, 1, 2, 2. The last call adds nothing although another level started in between,
// so each level remembers its own last reported index.
TEST_F(LevelBookkeepingTest, AStartIsReportedOncePerStartedIndex) {
    auto a1 = level(0), a2 = level(1);
    auto starts = [&] {
        auto all = reports();
        return std::count_if(all.begin(), all.end(), [](const Report& r) { return r.levelStatus == Status::Started; });
    };
    order->startedLevelIndex = 0;
    a1->LevelStarted();
    a1->LevelStarted(); // a restart
    EXPECT_EQ(starts(), 1);
    order->startedLevelIndex = 1;
    a2->LevelStarted(); // a replay of another level
    order->startedLevelIndex = 0;
    a1->LevelStarted(); // back to the first one
    EXPECT_EQ(starts(), 2);
}

TEST_F(LevelBookkeepingTest, TheTimeCountsOnlyWhileOnlyTheGameplayScreenShows) {
    auto* ui = add<game::UIManager>("UI");
    auto l = level(0);
    l->SetLevelStartTime();
    l->TimerTick();
    EXPECT_EQ(l->secondsInLevel, 0);
    // From here the two ticks count. The settings dialog then opens over the gameplay screen
    // without closing it, and the third tick no longer does, which leaves 2 of the 4 ticks.
    ui->showDialog.raise(game::DialogIDs::GamePlayMenu);
    l->TimerTick();
    l->TimerTick();
    ui->showDialog.raise(game::DialogIDs::SettingsDialog);
    l->TimerTick();
    EXPECT_EQ(l->GetTimeSpentOnLevel(), 2.0f);
}
