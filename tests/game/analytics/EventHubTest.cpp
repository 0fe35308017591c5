// The hub's machinery: name cleaning, the level index text, the gates and
// consent, the property queue, the first-time-user steps queued until the
// backend is ready, and the played-time milestones kept across a pause.
#include "AnalyticsFixture.h"

#include "game/startup/ConsentAnswers.h"
#include "game/startup/VersionController.h"

using namespace analytics_test;

namespace {

// The class adds nothing to the base fixture and only gives these tests a suite name of their own.
class EventHubTest : public AnalyticsFixture {};

TEST_F(EventHubTest, NamesAreCleanedAndLevelIndexesPaddedToThreeDigits) {
    // A space becomes an underscore, while a colon or slash is dropped, so a name made only of
    // slashes ends up empty.
    EXPECT_EQ(EventLoggingController::CleanName("a b:c/d"), "a_b_cd");
    EXPECT_EQ(EventLoggingController::CleanName("//"), "");
    // Three digits are the least width, not a limit: 7 becomes 007 and 1234 stays whole.
    const std::pair<int, const char*> indexes[] = {{0, "000"}, {7, "007"}, {42, "042"}, {100, "100"}, {1234, "1234"}};
    for (const auto& [index, text] : indexes) EXPECT_EQ(EventLoggingController::GetLevelIndexInFormat(index), text);
    EXPECT_EQ(EventLoggingController::GetLevelIndexInFormat("level_", 7, "_x"), "level_007_x");

    // The sending calls clean names themselves, so a caller may pass a raw one. The attribution
    // record must hold the cleaned name too.
    hub->LogujFirebase("a b:c/d");
    hub->LogAppsFlyer("x y");
    EXPECT_EQ(names(*doubles.analytics), std::vector<std::string>{"a_b_cd"});
    EXPECT_EQ(names(*doubles.audience), std::vector<std::string>{"x_y"});
    EXPECT_TRUE(attributed("\"event\":\"x_y\""));
}

TEST_F(EventHubTest, NothingLeavesForAnySinkWithoutAnalyticsConsent) {
    // The cases differ in what happens to a property. While the answer is unknown it is kept for
    // later, and after a refusal it is dropped.
    struct Case {
        const char* name;
        std::function<void(engine::SettingsStore&)> answers;
        size_t queued; // properties kept for later
    } cases[] = {
        {"not known yet", [](engine::SettingsStore& s) { s.deleteKey(game::ConsentAnswers::kStatusKey); }, 1},
        {"refused", [](engine::SettingsStore& s) { s.setInt(game::ConsentAnswers::kAnalyticsKey, 0); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from full consent and then takes back one answer, so a case does not
        // depend on the one before.
        store().setString(game::ConsentAnswers::kStatusKey, "NotRequired");
        store().setInt(game::ConsentAnswers::kAnalyticsKey, 1);
        // The first case leaves a property in the queue, which would spoil the count of the
        // second.
        hub->UserpropertiesList.clear();
        c.answers(store());
        hub->LogujFirebase("plain");
        hub->LogAppsFlyer("attributed");
        hub->LogPurchaseStatusCanceled("coins_500", "shop");
        hub->LogFtuEvent("ftu_step");
        // Only this property can end up in the queue. The direct change below is not kept, which
        // is why the first case expects one entry and not two.
        hub->SetUserProperty("p", "v");
        hub->FlushProperties();
        hub->HandleChangeProperty("q", "w");
        // Some events leave only as frames run, so checking at once could miss a late one.
        frames(2);
        EXPECT_TRUE(doubles.analytics->events.empty());
        EXPECT_TRUE(doubles.analytics->userProperties.empty());
        EXPECT_TRUE(doubles.audience->events.empty());
        EXPECT_TRUE(doubles.audience->userProperties.empty());
        EXPECT_FALSE(attributed("attributed"));
        EXPECT_EQ(hub->UserpropertiesList.size(), c.queued);
    }
}

TEST_F(EventHubTest, APropertySetBeforeTheSwitchIsOnGoesOutWithTheNextFlush) {
    // With the switch off, a property is queued and not lost. This is the only path that fills the
    // queue in this test.
    game::Constants::firebaseLogEnabled = false;
    hub->SetUserProperty("early", "1");
    hub->FlushProperties();
    EXPECT_TRUE(doubles.analytics->userProperties.empty()) << "a flush waits for the switch";

    game::Constants::firebaseLogEnabled = true;
    backend->initialized = false;
    hub->SetUserProperty("between", "2"); // switch on, backend not ready: lost
    // This flush finds the switch on but the backend not ready. It must leave "early" in the
    // queue, or the next flush would have nothing to send.
    hub->FlushProperties();
    EXPECT_TRUE(doubles.analytics->userProperties.empty()) << "the queued one waits for the backend";
    backend->initialized = true;
    hub->FlushProperties();
    // The second flush must find an empty queue, and the call count of 1 below proves it.
    hub->FlushProperties();
    const std::map<std::string, std::string> expected{{"early", "1"}};
    EXPECT_EQ(doubles.analytics->userProperties, expected);
    EXPECT_EQ(doubles.audience->userProperties, expected);
    EXPECT_EQ(doubles.analytics->userPropertyCalls, 1) << "the queue empties";

    // The remote test version sends no queued property.
    game::AnalyticsConstants::testVersionName = game::VersionController::GetCurrentVersionName();
    // The switch goes off so that the property takes the queue, and on again before the flush.
    // Only the matching version name is then left to hold it back.
    game::Constants::firebaseLogEnabled = false;
    hub->SetUserProperty("test_build", "1");
    game::Constants::firebaseLogEnabled = true;
    hub->FlushProperties();
    EXPECT_EQ(doubles.analytics->userProperties.count("test_build"), 0u);
}

TEST_F(EventHubTest, FirstTimeUserStepsWaitForTheBackendAndGoOutOncePerInstall) {
    // With the switch on and the backend not ready, steps are kept in order and not dropped.
    backend->initialized = false;
    for (const char* step : {"s1", "s2", "s3"}) hub->LogFtuEvent(step);
    EXPECT_TRUE(doubles.analytics->events.empty());
    EXPECT_EQ(hub->logAfterInit.size(), 3u);

    backend->initialized = true;
    // This sends the kept steps in their order. The "s2" after it has already gone out, so the
    // total stays at three.
    hub->RelogFtuEvents();
    hub->LogFtuEvent("s2");
    const auto sent = doubles.analytics->named("ftue");
    ASSERT_EQ(sent.size(), 3u);
    // Only the first step of the install carries "true", although all three are logged in the same
    // run.
    const char* firstSession[] = {"true", "false", "false"};
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].text("ftu_step"), "s" + std::to_string(i + 1));
        EXPECT_EQ(sent[i].text("ftu_first_session"), firstSession[i]);
        EXPECT_EQ(sent[i].text("ftu_version_order"), game::Constants::ftu_version_order);
        EXPECT_TRUE(sent[i].has("ftu_time_spent"));
    }
    EXPECT_TRUE(hub->logAfterInit.empty());

    game::Constants::firebaseLogEnabled = false;
    hub->LogFtuEvent("s4");
    EXPECT_TRUE(hub->logAfterInit.empty()) << "with the switch off a step is dropped";
}

TEST_F(EventHubTest, PlayedTimeMilestonesFireOnceAndTheTimeIsKeptAtPause) {
    // The hub from the set-up must go, because the stored time has to be in place before a hub
    // starts from it.
    world().destroy(world().find("Analytics"));
    frames(1);
    store().setInt(EventLoggingController::kTotalTimeKey, 58);
    hub = add<EventLoggingController>("Analytics");
    frames(1);
    seconds(1.05);
    EXPECT_TRUE(doubles.audience->events.empty()) << "the first tick takes 58";
    // 58 stored seconds and the second tick's worth of play reach the one-minute mark, which the
    // first 1.05 s did not.
    seconds(1);
    EXPECT_EQ(names(*doubles.audience), std::vector<std::string>{"total_time_spent_01_min"});

    hub->onApplicationPause(true); // a process killed in the background keeps its time
    EXPECT_EQ(store().getInt(EventLoggingController::kTotalTimeKey), 60);
    // The restart replaces the world, so the hub is created again and its pointer taken anew. The
    // store keeps the 60 s and the fact that the mark was sent.
    restartEngine();
    game::Constants::firebaseLogEnabled = true;
    doubles.audience->events.clear();
    hub = add<EventLoggingController>("Analytics");
    // Three more seconds take the total beyond 60 again, so a mark that was not remembered would
    // show up here.
    seconds(3);
    EXPECT_TRUE(doubles.audience->events.empty()) << "never again";
}

// The hub logs the balances its caller hands over; it asks no economy.
TEST_F(EventHubTest, TheBalancesAnEventCarriesAreTheOnesItsCallerHandedOver) {
    game::Constants::kinoa_enabled = false;
    // The order is coins, hints, skips. Three different numbers make a mix-up visible.
    const game::AnalyticsBalance balance{7, 5, 1};
    // One raise gives two events, the help earned and a balance, and the second takes its numbers
    // straight from the argument.
    hub->economyHelpEarnedEvent.raise("Hints", 2, "in_app", "shop", balance);
    const platform::RecordedEvent* earned = doubles.analytics->last("economy_help_earned");
    ASSERT_TRUE(earned);
    EXPECT_EQ(earned->text("help_name"), "Hints");
    EXPECT_EQ(earned->number("value_economy"), 2);
    const platform::RecordedEvent* shown = doubles.analytics->last("economy_balance");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->number("coins"), 7);
    EXPECT_EQ(shown->number("hints"), 5);
    EXPECT_EQ(shown->number("skips"), 1);

    hub->LogPurchaseStatusCompleted("coins_500", "order-1", "shop", balance);
    // The level name is empty but its separator stays, which gives the two asterisks in a row.
    EXPECT_EQ(doubles.analytics->last("purchase_status_completed")->text("inapp_full"), "000**coins_500*c:7*h:5*s:1")
        << "no level order: index 000 and no name";
}

TEST_F(EventHubTest, AChangedPropertyIsSetAtOnceInBothServices) {
    // This path does not use the queue: the value reaches both services within the call, with no
    // flush.
    hub->changePropertyEvent.raise("segment", "b");
    EXPECT_EQ(doubles.analytics->userProperties["segment"], "b");
    EXPECT_EQ(doubles.audience->userProperties["segment"], "b");
    EXPECT_TRUE(hub->UserpropertiesList.empty());
}

} // namespace
