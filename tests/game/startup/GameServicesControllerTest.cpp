// The game-services facade and its achievements: what each report advances,
// what is stored, what reaches the service and what waits for the next
// sign-in; the sign-in rules, the retry window, the leaderboard, the
// service's screens and the update check.
#include "support/LevelTestUtil.h"

#include "engine/core/Time.h"
#include "game/economy/EconomyManager.h"
#include "game/startup/GameServicesController.h"
#include "game/startup/gameservices/CustomGoogleGameCenterController.h"

#include <nlohmann/json.hpp>

using namespace level_test;
using game::CustomGoogleGameCenterController;
using game::GameServicesController;
using game::SingleAchievement;
using Name = SingleAchievement::AchievementName;

namespace {

// Holds "sss" while some achievement progress is still owed to the service. The key disappears
// once a sign-in has delivered that progress, so its absence means that nothing is waiting.
constexpr const char* kWaitingKey = "UpdateAchivementFlag";

// SetUp starts the engine but no facade. Each test calls startRun itself, because stored settings
// and the scripted sign-in answer must be in place before the facade loads and signs in.
class GameServicesControllerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
    // One run of the app: a fresh facade (and its client) on the stored settings.
    void startRun(bool initialize = true) {
        // The facade comes first and gets one frame before the client instance is read. ASSERT_NE
        // needs a function that returns void, so the results are handed over through the services
        // and client members.
        services = add<GameServicesController>("GameServices");
        frames(1);
        client = CustomGoogleGameCenterController::instance.get();
        ASSERT_NE(client, nullptr);
        if (initialize) {
            services->Initialize();
            frames(1);
        }
    }
    // Ends the run and begins another on the same store. The service double keeps its counters as
    // well, so signInCalls, reportCalls and the sent steps add up over all runs of a test. Both
    // pointers are set anew, so references from achievement() must be fetched again after this
    // call.
    void restartRun(bool initialize = true) {
        restartEngine();
        game::resetGameState();
        startRun(initialize);
    }
    SingleAchievement& achievement(Name name) {
        for (const auto& a : services->achievements)
            if (a->achievementName == name) return *a;
        // ADD_FAILURE marks the test as failed but does not leave the function. The first
        // achievement is returned only to give the reference something to bind to, so the list
        // must not be empty.
        ADD_FAILURE() << "no achievement " << engine::enumName(name);
        return *services->achievements.front();
    }
    // Total steps the service received for an id, summed over calls and runs. One increment of 2
    // and two increments of 1 both give 2; reportCalls tells them apart.
    int sent(const char* id) const { return doubles.gameServices->stepsOf(id); }
    // Counts the entries instead of looking for one, so that an unlock sent twice shows as 2.
    int unlocks(const char* id) const {
        const auto& u = doubles.gameServices->unlocked;
        return static_cast<int>(std::count(u.begin(), u.end(), id));
    }

    GameServicesController* services = nullptr;
    CustomGoogleGameCenterController* client = nullptr;
    // Built with the fixture, before SetUp, so messages logged while startRun loads the
    // achievements can still be checked afterwards.
    engine::LogCapture log;
};

TEST_F(GameServicesControllerTest, AThreeHintAchievementIsDoneAtTheThirdHintAndCountsNoFurther) {
    startRun();
    // One hint more than the smallest target. The 3-step achievement stops at 3, while the
    // statistic and the 6-step achievement both go on to 4.
    for (int i = 0; i < 4; ++i) services->HintUsed();
    frames(1);
    EXPECT_EQ(services->hintsUsedStat, 4);
    SingleAchievement& three = achievement(Name::USE_HINT_3_TIMES);
    EXPECT_TRUE(three.achievementDone);
    EXPECT_EQ(three.stepsCompleted, 3) << "a done achievement takes no more steps";
    EXPECT_EQ(three.stepsSentToServer, 3);
    EXPECT_EQ(sent("USE_HINT_3_TIMES"), 3);
    EXPECT_EQ(sent("USE_HINT_6_TIMES"), 4);
    EXPECT_FALSE(achievement(Name::USE_HINT_6_TIMES).achievementDone);
    EXPECT_EQ(sent("USE_SKIP_1_TIME"), 0) << "only the hint achievements";

    // Stored as the fields' JSON, in field order, enumerations as numbers.
    EXPECT_EQ(store().getString("AchievementSavedUSE_HINT_3_TIMES"),
              R"({"isIncremental":true,"googleAchId":"USE_HINT_3_TIMES","appleAchId":"USE_HINT_3_TIMES",)"
              R"("steamAchId":"USE_HINT_3_TIMES","huaweiAchId":"USE_HINT_3_TIMES","achievementName":0,)"
              R"("achievementType":1,"steps":3,"stepsCompleted":3,"stepsSentToServer":3,"achievementDone":true,)"
              R"("unlockedOnServer":false,"numberOfMinutes":0})");
}

TEST_F(GameServicesControllerTest, EachReportAdvancesTheAchievementsOfItsType) {
    startRun();
    services->SkipUsed();
    services->RewardedVideoWatched();
    services->MiniGameCompleted();
    services->ItemCollected();
    services->LevelComplete();
    EXPECT_EQ(sent("USE_SKIP_1_TIME"), 1);
    EXPECT_TRUE(achievement(Name::USE_SKIP_1_TIME).achievementDone);
    EXPECT_EQ(sent("USE_SKIP_5_TIMES"), 1);
    EXPECT_EQ(sent("WATCH_5_REWARDED_VIDEOS"), 1);
    EXPECT_EQ(sent("WATCH_50_REWARDED_VIDEOS"), 1);
    EXPECT_EQ(sent("FINISH_10_MINIGAMES"), 1);
    EXPECT_EQ(sent("COLLECT_50_ITEMS"), 1);
    EXPECT_EQ(sent("COMPLETE_100_LEVELS"), 1);
    // A timed achievement keeps the time of each finished level instead of a plain count, so one
    // level leaves one entry.
    EXPECT_EQ(achievement(Name::FINISH_3_LEVELS_IN_10_MINUTES).timesOfSteps.size(), 1u);
    EXPECT_EQ(services->skipsUsedStat, 1);
    EXPECT_EQ(services->miniGamesCompletedStat, 1);
    EXPECT_EQ(services->itemCollectedStat, 1);
    EXPECT_EQ(services->levelsCompletedStat, 1);

    services->AllLevelsCompleted();
    services->TutorialCompleted();
    // No frame passes between the two reports, so the second has to be dropped on the strength of
    // what the first one left behind.
    services->TutorialCompleted();
    frames(1);
    EXPECT_EQ(unlocks("COMPLETE_ALL_LEVELS"), 1);
    EXPECT_EQ(unlocks("TUTORIAL_COMPLETED"), 1) << "a confirmed unlock is not sent again";
    EXPECT_TRUE(achievement(Name::TUTORIAL_COMPLETED).unlockedOnServer);

    // The economy reports spent hints and skips.
    auto* economy = add<game::EconomyManager>("Economy");
    // The economy gets its first frame before the balances are set, so nothing that runs in that
    // frame can overwrite them. Two skips are just enough for SpendSkip and SpendSkipMG.
    frames(1);
    economy->hints = 2;
    economy->skips = 2;
    economy->SpendHint();
    economy->SpendSkip();
    economy->SpendSkipMG();
    EXPECT_EQ(services->hintsUsedStat, 1);
    // 3 is the direct SkipUsed at the top plus one for each of the two economy calls. The hint
    // statistic is 1 because only SpendHint has reported a hint.
    EXPECT_EQ(services->skipsUsedStat, 3);
}

TEST_F(GameServicesControllerTest, OnlyChaptersOneThreeAndFiveHaveAnAchievement) {
    startRun();
    // 2 and 4 lie between chapters that have an achievement; 0, 6 and -1 lie outside them. All
    // five must be ignored without an unlock.
    const struct {
        int chapter;
        const char* unlocked; // nullptr: nothing
    } cases[] = {{0, nullptr}, {1, "FINISH_CHAPTER_1"}, {2, nullptr}, {3, "FINISH_CHAPTER_3"},
                 {4, nullptr}, {5, "FINISH_CHAPTER_5"}, {6, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        doubles.gameServices->unlocked.clear();
        services->ChapterDone(c.chapter);
        // Comparing the whole list also catches a second, unexpected unlock for the same chapter.
        if (c.unlocked) EXPECT_EQ(doubles.gameServices->unlocked, std::vector<std::string>{c.unlocked});
        else EXPECT_TRUE(doubles.gameServices->unlocked.empty());
    }
}

TEST_F(GameServicesControllerTest, OfflineIncrementsGoOutAsOneIncrementAfterTheNextSignIn) {
    // Set before startRun, because Initialize makes the first sign-in attempt.
    doubles.gameServices->signInAnswer = platform::Scripted::failure();
    startRun();
    seconds(6); // past the retry window
    EXPECT_FALSE(client->isLoggedIn);
    EXPECT_FALSE(client->currentlyLoggingIn);
    services->HintUsed();
    services->HintUsed();
    frames(1);
    EXPECT_EQ(doubles.gameServices->reportCalls, 0) << "nothing is sent while signed out";
    EXPECT_EQ(store().getString(kWaitingKey), "sss");
    EXPECT_EQ(achievement(Name::USE_HINT_3_TIMES).stepsCompleted, 2);
    // The gap between stepsCompleted and stepsSentToServer is what the service is still owed: 2 -
    // 0 = 2 steps here.
    EXPECT_EQ(achievement(Name::USE_HINT_3_TIMES).stepsSentToServer, 0);

    // The next run: the player opens the achievements screen, which signs in.
    doubles.gameServices->signInAnswer = platform::Scripted::success();
    restartRun();
    EXPECT_EQ(doubles.gameServices->signInCalls, 1) << "a player who never signed in is not signed in automatically";
    // Opening the screen triggers the sign-in, and the sign-in triggers the re-sync. Each of the
    // three hint achievements sends its gap of 2 in a single call, which makes 3 calls instead of
    // the 6 that two separate hints would have cost.
    services->ShowAchievements();
    frames(1);
    EXPECT_TRUE(client->isLoggedIn);
    EXPECT_EQ(doubles.gameServices->reportCalls, 3) << "one increment for each hint achievement";
    EXPECT_EQ(sent("USE_HINT_3_TIMES"), 2);
    EXPECT_EQ(sent("USE_HINT_9_TIMES"), 2);
    EXPECT_FALSE(store().hasKey(kWaitingKey));
    EXPECT_TRUE(doubles.gameServices->screens.empty()) << "the screen opens 1 s after the sign-in";
    seconds(1.1);
    EXPECT_EQ(achievement(Name::USE_HINT_3_TIMES).stepsSentToServer, 2);
    EXPECT_EQ(doubles.gameServices->screens, std::vector<std::string>{"achievements"});

    // From then on every start signs in, and nothing is sent twice.
    restartRun();
    EXPECT_TRUE(client->isLoggedIn);
    // Stays at 3 because the confirmed steps were stored too. Had stepsSentToServer been lost with
    // the restart, the gap would be 2 again and the service would end up with 4.
    EXPECT_EQ(doubles.gameServices->reportCalls, 3);
    EXPECT_EQ(sent("USE_HINT_3_TIMES"), 2);
}

TEST_F(GameServicesControllerTest, AnUnlockTheServiceNeverConfirmedIsSentAgainAfterTheNextSignIn) {
    startRun();
    // Scripted after startRun, so the sign-in succeeds and only the report fails.
    doubles.gameServices->reportAnswer = platform::Scripted::failure();
    services->TutorialCompleted();
    frames(1);
    EXPECT_TRUE(achievement(Name::TUTORIAL_COMPLETED).achievementDone);
    EXPECT_FALSE(achievement(Name::TUTORIAL_COMPLETED).unlockedOnServer);
    // The waiting mark is set for a failed report as well, not just for progress made while signed
    // out.
    EXPECT_EQ(store().getString(kWaitingKey), "sss");
    EXPECT_TRUE(log.contains("unlock of TUTORIAL_COMPLETED failed"));

    // The service would accept the unlock now, but the achievement is already done, so another
    // report from the game changes nothing. The double lists only accepted unlocks, which is why
    // the count is still 0 after the failed attempt.
    doubles.gameServices->reportAnswer = platform::Scripted::success();
    services->TutorialCompleted();
    frames(1);
    EXPECT_EQ(unlocks("TUTORIAL_COMPLETED"), 0) << "reached locally: only the re-sync sends it again";

    restartRun(); // signs in: the player did before
    frames(1);
    EXPECT_EQ(unlocks("TUTORIAL_COMPLETED"), 1);
    EXPECT_TRUE(achievement(Name::TUTORIAL_COMPLETED).unlockedOnServer);
    // Comparing the number of calls shows that the second restart sends no report of any kind, not
    // merely no second unlock.
    const int calls = doubles.gameServices->reportCalls;
    restartRun();
    EXPECT_EQ(unlocks("TUTORIAL_COMPLETED"), 1) << "a confirmed unlock is never sent again";
    EXPECT_EQ(doubles.gameServices->reportCalls, calls);
}

TEST_F(GameServicesControllerTest, ASignInWhileReportsAreUnansweredSendsThemOnce) {
    startRun();
    // A delayed answer keeps both reports open while the next sign-in happens.
    doubles.gameServices->reportAnswer = platform::Scripted::success(3);
    services->HintUsed();
    services->TutorialCompleted();
    // Runs the re-sync a sign-in brings, at a moment when nothing is confirmed yet. Judged by
    // confirmed steps alone, the hint would look unsent and go out again, giving 2 steps for one
    // hint; reports under way must count as sent.
    client->LogInCallback(); // another sign-in before the answers
    frames(5);
    EXPECT_EQ(sent("USE_HINT_3_TIMES"), 1);
    EXPECT_EQ(unlocks("TUTORIAL_COMPLETED"), 1);
    EXPECT_EQ(achievement(Name::USE_HINT_3_TIMES).stepsSentToServer, 1);
    EXPECT_TRUE(achievement(Name::TUTORIAL_COMPLETED).unlockedOnServer);
}

TEST_F(GameServicesControllerTest, ATimedAchievementMeasuresTheLastLevelsOfThisRunOnly) {
    startRun();
    // Moves the clock first and then finishes the level, so the argument is the gap in minutes
    // since the previous level.
    const auto level = [&](double minutesLater) {
        clock.advance(minutesLater * 60);
        services->LevelComplete();
        frames(1);
    };
    // The levels end at minutes 0, 30, 32 and 35. The first three span 32 minutes; after the
    // fourth, the last three run from 30 to 35. The window slides, so an early slow level does not
    // spoil later ones.
    level(0);
    level(30); // a slow level
    level(2);
    EXPECT_FALSE(achievement(Name::FINISH_3_LEVELS_IN_10_MINUTES).achievementDone) << "32 minutes over three levels";
    level(3);
    EXPECT_TRUE(achievement(Name::FINISH_3_LEVELS_IN_10_MINUTES).achievementDone) << "the last three took 5 minutes";
    EXPECT_EQ(unlocks("FINISH_3_LEVELS_IN_10_MINUTES"), 1);
    EXPECT_FALSE(achievement(Name::FINISH_5_LEVELS_IN_10_MINUTES).achievementDone);

    // Levels finished before a restart do not count.
    level(1);
    // Five levels are finished by now, but over 36 minutes. Were their times kept, the next three
    // levels would make the last five span only about 4 minutes and complete the achievement too
    // early. It takes five levels of the new run.
    restartRun();
    level(1);
    level(1);
    level(1);
    EXPECT_FALSE(achievement(Name::FINISH_5_LEVELS_IN_10_MINUTES).achievementDone) << "three in this run";
    level(1);
    level(1);
    EXPECT_TRUE(achievement(Name::FINISH_5_LEVELS_IN_10_MINUTES).achievementDone);
}

TEST_F(GameServicesControllerTest, StoredProgressOverwritesTheAssetAndBadTextKeepsIt) {
    // A partial record: fields it holds replace those of the asset, and absent ones keep the
    // asset's value. The unknown field and the number given for a text field are passed over
    // without rejecting the rest.
    store().setString("AchievementSavedUSE_HINT_3_TIMES",
                      R"({"googleAchId":"hints-id","steps":2,"stepsCompleted":1,"stepsSentToServer":1,"unknown":5,"steamAchId":7})");
    // Text that does not parse is logged with its key, and the asset's target of 6 stays.
    store().setString("AchievementSavedUSE_HINT_6_TIMES", "{broken");
    startRun();
    SingleAchievement& three = achievement(Name::USE_HINT_3_TIMES);
    EXPECT_EQ(three.googleAchId, "hints-id");
    EXPECT_EQ(three.steamAchId, "USE_HINT_3_TIMES") << "a value of the wrong kind is ignored";
    EXPECT_EQ(three.steps, 2);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "AchievementSavedUSE_HINT_6_TIMES"));
    EXPECT_EQ(achievement(Name::USE_HINT_6_TIMES).steps, 6);
    // The stored 1 plus this hint reaches the stored target of 2. One step was already sent, so
    // only 2 - 1 = 1 goes out, under the stored id.
    services->HintUsed();
    EXPECT_TRUE(three.achievementDone) << "the stored target of 2";
    EXPECT_EQ(sent("hints-id"), 1);

    // The result is read through the reference taken earlier, so the reset has to change the
    // achievements in place rather than rebuild the list.
    services->ResetAllAchievements();
    EXPECT_FALSE(three.achievementDone);
    EXPECT_EQ(three.stepsCompleted, 0);
    EXPECT_FALSE(store().hasKey("AchievementSavedUSE_HINT_3_TIMES"));
}

TEST_F(GameServicesControllerTest, TheFirstStartSignsInAndADeclinedPlayerIsAskedOnlyByAnAction) {
    doubles.gameServices->signInAnswer = platform::Scripted::failure();
    startRun();
    EXPECT_EQ(doubles.gameServices->signInCalls, 1);
    // Written although the sign-in failed: it records the attempt and keeps later starts from
    // asking again. DidLogInGPG is the mark of success and makes later starts sign in by
    // themselves.
    EXPECT_EQ(store().getString("TriedToLogInFirstTimeGPG"), "aaa");
    EXPECT_FALSE(store().hasKey("DidLogInGPG"));
    services->Initialize();
    EXPECT_EQ(doubles.gameServices->signInCalls, 1) << "once per run";

    restartRun();
    EXPECT_EQ(doubles.gameServices->signInCalls, 1);
    // Unlike achievement steps, a score is not kept for later. The check after the successful
    // sign-in expects exactly one entry, so this 50 must not turn up there.
    services->SendScoreToLeaderboard(50);
    EXPECT_TRUE(doubles.gameServices->scores.empty()) << "a score while signed out is dropped";
    services->ShowLeaderboard();
    frames(1);
    EXPECT_EQ(doubles.gameServices->signInCalls, 2);
    seconds(1.1);
    EXPECT_TRUE(doubles.gameServices->screens.empty()) << "a failed sign-in opens nothing";

    doubles.gameServices->signInAnswer = platform::Scripted::success();
    // Only the stored mark is set and TutorialCompleted is not called, so the unlock below can
    // only come from the sign-in itself.
    store().setString("TutorialCompleted", "aaa");
    services->ShowLeaderboard();
    frames(1);
    EXPECT_EQ(store().getString("DidLogInGPG"), "aaa");
    EXPECT_EQ(game::Constants::myPlayerName, "Test Player");
    EXPECT_EQ(store().getString("playerName"), "Test Player");
    EXPECT_EQ(store().getString("playerAvatarURL"), doubles.gameServices->avatarUrl);
    EXPECT_EQ(unlocks("TUTORIAL_COMPLETED"), 1) << "a sign-in reports a finished tutorial";
    seconds(1.1);
    EXPECT_EQ(doubles.gameServices->screens, std::vector<std::string>{"leaderboard:leaderboard_total_score"});
    services->SendScoreToLeaderboard(50);
    EXPECT_EQ(doubles.gameServices->scores,
              (std::vector<std::pair<std::string, long long>>{{"leaderboard_total_score", 50}}));

    restartRun();
    EXPECT_TRUE(client->isLoggedIn) << "a player who signed in once is signed in at every start";
}

TEST_F(GameServicesControllerTest, TheRetryWindowFindsALateSignInWithinFiveSeconds) {
    for (bool late : {true, false}) {
        SCOPED_TRACE(late);
        restartEngine();
        game::resetGameState();
        // Each round must be a first start. A DidLogInGPG left by the late round would make the
        // final check of the second round fail. The double's signed-in state outlives the engine
        // too and is reset separately.
        store().deleteAll();
        doubles.gameServices->setSignedIn(false);
        doubles.gameServices->signInAnswer = platform::Scripted::failure();
        startRun();
        EXPECT_FALSE(client->isLoggedIn);
        // The player becomes signed in at 2 s and must be noticed by 2.6 s, without a new request
        // from the game. The last wait ends at 5.6 s, past the window, where currentlyLoggingIn
        // has to be false in both rounds.
        seconds(2);
        if (late) doubles.gameServices->setSignedIn(true);
        seconds(0.6);
        EXPECT_EQ(client->isLoggedIn, late);
        seconds(3);
        EXPECT_EQ(client->isLoggedIn, late);
        EXPECT_FALSE(client->currentlyLoggingIn);
        EXPECT_EQ(store().hasKey("DidLogInGPG"), late);
    }
}

TEST_F(GameServicesControllerTest, TheUpdateCheckSetsTheFlagOnlyForAnAvailableUpdate) {
    // The third answer carries an error and still ends in true, so a failed check must be
    // recognised before availability is considered.
    const struct {
        platform::AppUpdateInfo answer;
        bool flag;
    } cases[] = {{{true, "", true}, true}, {{true, "", false}, false}, {{false, "ERROR_INSTALL_NOT_ALLOWED", true}, false}};
    // The update check works without Initialize, and so without a sign-in.
    startRun(false);
    for (const auto& c : cases) {
        doubles.gameServices->updateAnswer = c.answer;
        // Raised before each case, since otherwise the clearing could not be told from a flag that
        // was never set.
        game::Constants::gameUpdateAvailable = true;
        services->CheckGameUpdate();
        EXPECT_FALSE(game::Constants::gameUpdateAvailable) << "cleared while the check runs";
        frames(1);
        EXPECT_EQ(game::Constants::gameUpdateAvailable, c.flag);
    }
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "AppUpdateManager, Update check failed: ERROR_INSTALL_NOT_ALLOWED"));
}

TEST_F(GameServicesControllerTest, PcStatsRiseToTheStepsTheAchievementsCounted) {
    store().setString("AchievementSavedUSE_HINT_9_TIMES", R"({"stepsCompleted":7})");
    store().setString("AchievementSavedCOMPLETE_10_LEVELS", R"({"stepsCompleted":4})");
    startRun(false);
    services->hintsUsedStat = 2;
    services->levelsCompletedStat = 9;
    // Each statistic becomes the larger of its own value and the steps counted by its
    // achievements: max(2, 7) = 7 for hints and max(9, 4) = 9 for levels. Skips have no stored
    // progress and stay at 0.
    services->FixSteamStats();
    EXPECT_EQ(services->hintsUsedStat, 7);
    EXPECT_EQ(services->levelsCompletedStat, 9) << "never lowered";
    EXPECT_EQ(services->skipsUsedStat, 0);
}

} // namespace
