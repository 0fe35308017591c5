// Engagement events: return days counted from the first launch, levels
// finished per launch, played seconds kept across a pause, and a room's
// level step events sent once per entry and room load.
#include "AnalyticsFixture.h"

#include "game/analytics/EngagementTrackController.h"
#include "game/level/LevelEvents.h"
#include "game/level/reactions/ReactionController.h"

using namespace analytics_test;
using game::CompletionType;
using game::EngagementTrackController;

namespace {

// A launch here is a new controller in the same world and store. The clock carries the time
// between launches and the stored keys carry what must outlast them.
class EngagementTest : public AnalyticsFixture {
protected:
    // A launch `hours` after the first one.
    void launchAfter(double hours) {
        // The old controller goes and a frame passes before the clock moves, so the hours fall
        // between two launches and not into the old controller's play.
        if (engine::GameObject* old = world().find("Engagement")) world().destroy(old);
        frames(1);
        clock.advance(hours * 3600);
        add<EngagementTrackController>("Engagement");
        frames(1);
    }
};

TEST_F(EngagementTest, AReturnDaySendsItsEventOnceAndOnlyTheFirstMatchingDayCounts) {
    // Hours count from the first launch and are cut to whole days: 74 h is 3 days and 2 h, so day
    // 3 matches, while 98 h is day 4, which has no event. 30 h and 180 h fall on days whose event
    // has already gone out.
    struct Case {
        double hoursSinceFirst;
        std::vector<std::string> sent; // by this launch
    } cases[] = {
        {0, {}},   {25, {"day_1_login"}}, {30, {}}, {74, {"day_3_login"}},
        {98, {}},  {170, {"day_7_login"}}, {180, {}},
    };
    double last = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hoursSinceFirst);
        doubles.analytics->events.clear();
        // launchAfter moves the clock on from where it stands, so the table's absolute hours
        // become steps: from 25 to 30 it advances 5 h.
        launchAfter(c.hoursSinceFirst - last);
        last = c.hoursSinceFirst;
        EXPECT_EQ(names(*doubles.analytics), c.sent);
    }
}

TEST_F(EngagementTest, ALateFirstReturnSkipsTheEarlierDays) {
    launchAfter(0);
    // Exactly 72 h already counts as day 3, so the limit is inclusive.
    launchAfter(72);
    EXPECT_EQ(names(*doubles.analytics), std::vector<std::string>{"day_3_login"});
    // This launch is at 73 h, still inside day 3, and has nothing left to send.
    launchAfter(1);
    EXPECT_EQ(doubles.analytics->count("day_1_login"), 0u) << "never, once day 3 is past";
}

TEST_F(EngagementTest, TheThirdFifthAndTenthLevelOfALaunchAreMarked) {
    // The count is static and needs no controller in the world. The eleventh call shows that
    // nothing follows the mark at ten.
    for (int i = 0; i < 11; ++i) EngagementTrackController::LevelFinished();
    EXPECT_EQ(names(*doubles.analytics), (std::vector<std::string>{"finished_3_levels_in_one_session",
                                                                   "finished_5_levels_in_one_session",
                                                                   "finished_10_levels_in_one_session"}));
}

TEST_F(EngagementTest, PlayedSecondsAreKeptAtPauseAndMarkedFromTenMinutes) {
    // Both keys are written before the controller exists, so it starts from them: 598 stored
    // seconds plus three played ones give 601, just past the 600 mark.
    store().setInt(EngagementTrackController::kSecondsKey, 598);
    store().setString(EngagementTrackController::kFirstEntryKey, std::to_string(engine::Time::now().toBinary()));
    launchAfter(0);
    seconds(3.05);
    EXPECT_TRUE(store().hasKey("time_spent_600_sec"));
    EXPECT_FALSE(store().hasKey("time_spent_900_sec"));
    world().find("Engagement")->getComponent<EngagementTrackController>()->onApplicationPause(true);
    EXPECT_EQ(store().getInt(EngagementTrackController::kSecondsKey), 601);
}

TEST_F(EngagementTest, ARoomStepIsSentOncePerEntryForNormalReactionsAndSceneSwitches) {
    auto* order = add<game::LevelOrder>("LevelOrder");
    order->SetDefaultLevels(level_test::makeLevels({"A1"}));
    order->GenerateLevels(false, false);
    auto* manager = add<game::LevelManager>("LevelManager");
    manager->singleLevel = order->finalLevels[0];
    auto* reactions = add<game::ReactionController>("Reactions");
    auto* steps = add<game::LevelEvents>("Steps");
    // The double and the trailing space must give no empty steps, hence exactly two. The check is
    // an assert because the next lines index into the list.
    steps->AddEventsFromSpaceSeparatedString("open  safe ");
    ASSERT_EQ(steps->levelEvents.size(), 2u);
    steps->levelEvents[0].reactionId = "door";
    steps->levelEvents[1].reactionId = "scene_switched";
    steps->levelEvents.push_back(steps->levelEvents[0]); // the same reaction id: never sent
    steps->levelEvents.back().stepName = "again";
    // The steps are complete before this frame, the first one the new components get.
    frames(1);

    // Undone sends nothing, the first Normal sends "open" and the second is a repeat. The scene
    // switch counts even as a Simulation, and an unknown id matches no step, so five raises give
    // two events.
    struct Step {
        const char* reaction;
        CompletionType type;
    } script[] = {{"door", CompletionType::Undone},       {"door", CompletionType::Normal},
                  {"door", CompletionType::Normal},       {"scene_switched", CompletionType::Simulation},
                  {"unknown", CompletionType::Normal}};
    for (const Step& s : script) reactions->hint.raise(s.reaction, s.type);
    std::vector<std::string> sent;
    for (const auto& e : doubles.analytics->named("level_details")) sent.push_back(e.text("level_step"));
    // The step text splits the level name into letter and number, A1 to A_1, while level_name
    // keeps it whole.
    EXPECT_EQ(sent, (std::vector<std::string>{"details_A_1_open", "details_A_1_safe"}));
    EXPECT_EQ(doubles.analytics->last("level_details")->text("level_name"), "A1");
}

} // namespace
