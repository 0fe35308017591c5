// Lifetime earnings: floors sent once per install in order, per-level
// snapshots, purchases converted through the rate table, sessions split by
// a 30 s gap, and the daily rates download that keeps the old rates when
// the answer is not a rates document.
#include "AnalyticsFixture.h"

#include "engine/net/LoopbackHttpServer.h"
#include "game/analytics/CurrencyConversationHelper.h"
#include "game/analytics/UserEarningsController.h"

#include <chrono>
#include <thread>

using namespace analytics_test;
using game::CurrencyConversationHelper;
using game::UserEarningsController;

namespace {

// Rates are units per euro. 100 XYZ are 50 euros and so 55 dollars, the figure the purchase test
// expects.
constexpr const char* kRates = R"({"base":"EUR","rates":{"EUR":1,"USD":1.1,"XYZ":2}})";

// Earnings come in through static events of the controller and are read back through its static
// getters. The tests start a controller first and mostly need no pointer to it.
class UserEarningsTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The rates are stored before a controller starts, so conversions have a table without a
        // download.
        store().setString(CurrencyConversationHelper::kDocumentKey, kRates);
    }
    UserEarningsController* startEarnings(const std::string& endpoint = {}) {
        auto* e = world().createObject("Earnings")->addComponent<UserEarningsController>();
        // The endpoint is set between adding the component and its first frame, so it is in place
        // when frames run.
        e->ratesEndpoint = endpoint;
        frames(2);
        return e;
    }
    // Floor names go on with a digit after "ltv_", which keeps other events such as ltv_adrevenue
    // out of the list.
    std::vector<std::string> floorsSent() const {
        std::vector<std::string> out;
        for (const auto& e : doubles.analytics->events)
            if (e.name.rfind("ltv_0", 0) == 0 || e.name.rfind("ltv_1", 0) == 0) out.push_back(e.name);
        return out;
    }
    // Frames until `done` holds (at most 10 s of wall time).
    template <class Done>
    bool awaitFrames(Done done) {
        // The limit uses real time because the answer comes over a real socket, which the test
        // clock does not drive.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The condition is asked once more, so a timeout gives false unless the result came in at
        // the last moment.
        return done();
    }
};

TEST_F(UserEarningsTest, FloorsAreSentInOrderOncePerInstall) {
    startEarnings();
    // The digits in a floor's name are hundredths of a dollar, so ltv_0005 stands at 0.05.
    // Reaching it exactly sends nothing.
    UserEarningsController::addNewUserEarningsEvent.raise(0.05f, true);
    EXPECT_TRUE(floorsSent().empty()) << "a floor must be passed, not reached";
    // The total becomes 1.20, which passes 0.05, 0.10, 0.50 and 1.00 in one step. All four are
    // sent, lowest first.
    UserEarningsController::addNewUserEarningsEvent.raise(1.15f, true);
    EXPECT_EQ(floorsSent(), (std::vector<std::string>{"ltv_0005", "ltv_0010", "ltv_0050", "ltv_0100"}));
    EXPECT_FLOAT_EQ(UserEarningsController::getTotalUserEarningsInUsDollars(), 1.2f);
    // Only the first four characters are compared, so further digits do not matter.
    EXPECT_EQ(doubles.analytics->userProperties["total_rev_property"].substr(0, 4), "1.20");
    frames(2);
    EXPECT_FLOAT_EQ(static_cast<float>(doubles.analytics->last("ltv_adrevenue")->number("value")), 1.15f)
        << "each earning is sent as it comes";

    restartEngine();
    doubles.analytics->events.clear();
    game::Constants::firebaseLogEnabled = true;
    add<EventLoggingController>("Analytics");
    startEarnings();
    // The stored total grows to 1.30, past the same four floors, so a lost record of sent floors
    // would send them again.
    UserEarningsController::addNewUserEarningsEvent.raise(0.1f, false);
    EXPECT_TRUE(floorsSent().empty()) << "never again after a restart";
}

TEST_F(UserEarningsTest, AFloorPassedWithoutAHubIsSentWithTheNextEarning) {
    startEarnings();
    world().destroy(world().find("Analytics"));
    frames(1);
    // The floor is passed while no hub exists to send it, so it must not be marked as sent.
    UserEarningsController::addNewUserEarningsEvent.raise(0.06f, false);
    hub = add<EventLoggingController>("Analytics");
    frames(1);
    // 0.07 passes no further floor. The event comes only because the earlier one is still owed.
    UserEarningsController::addNewUserEarningsEvent.raise(0.01f, false);
    EXPECT_EQ(floorsSent(), std::vector<std::string>{"ltv_0005"});
}

TEST_F(UserEarningsTest, LevelSnapshotsGiveWhatWasEarnedSinceTheLevelBefore) {
    startEarnings();
    // The flag tells ads (true) from purchases (false). The split shows in the ads and purchase
    // totals below.
    UserEarningsController::addNewUserEarningsEvent.raise(0.5f, true);
    EXPECT_FLOAT_EQ(UserEarningsController::getUserTotalEarningsInUsDollarsForLevelComplete(0), 0.5f);
    UserEarningsController::addNewUserEarningsEvent.raise(0.25f, false);
    // The total is 0.75 and the snapshot of level 0 was 0.50, which leaves 0.25 for level 1.
    EXPECT_FLOAT_EQ(UserEarningsController::getUserTotalEarningsInUsDollarsForLevelComplete(1), 0.25f);
    EXPECT_FLOAT_EQ(UserEarningsController::getUserAdsEarningsInUsDollarsForLevelComplete(1), 0.5f)
        << "no ads snapshot of level 0 was taken";
    EXPECT_FLOAT_EQ(UserEarningsController::getTotalUserInappEarningsInUsDollars(), 0.25f);
}

TEST_F(UserEarningsTest, PurchasesAreConvertedFromTheirCurrencyAndCounted) {
    startEarnings();
    UserEarningsController::addNewInAppPriceEvent.raise("pack", {100, "XYZ"});
    UserEarningsController::addNewInAppPriceEvent.raise("pack", {1, "USD"}); // the first price wins
    UserEarningsController::addNewInAppPriceEvent.raise("odd", {5, "QQQ"});
    EXPECT_EQ(UserEarningsController::ReturnLocalCurrencyCode("pack"), "XYZ");
    // A product without a known price falls back to USD.
    EXPECT_EQ(UserEarningsController::ReturnLocalCurrencyCode("unknown"), "USD");

    UserEarningsController::addNewInappToEarnings.raise("pack");
    EXPECT_FLOAT_EQ(UserEarningsController::getTotalUserEarningsInUsDollars(), 55.0f);
    UserEarningsController::addNewInappToEarnings.raise("odd"); // an unknown currency: 0 dollars, still counted
    // A product that never had a price is not counted at all, while "odd" is counted with 0
    // dollars. That makes two purchases, not three.
    UserEarningsController::addNewInappToEarnings.raise("never_priced");
    EXPECT_EQ(UserEarningsController::getInappsCount(), 2);
    EXPECT_FLOAT_EQ(UserEarningsController::getTotalUserEarningsInUsDollars(), 55.0f);

    EXPECT_TRUE(doubles.analytics->userProperties.count("ftd"));
    // The property is there at once, but its event needs about a second of play. It comes once in
    // spite of several purchases.
    seconds(1.1);
    EXPECT_EQ(doubles.analytics->count("ftd_event"), 1u);
    // Ad revenue comes in millionths: 2,000,000 are 2 XYZ, or 1 euro, or 1.1 dollars. An unknown
    // currency gives no value here, not zero.
    EXPECT_NEAR(*CurrencyConversationHelper::AdRevenueInUsd(2'000'000, "XYZ"), 1.1, 1e-6);
    EXPECT_DOUBLE_EQ(*CurrencyConversationHelper::AdRevenueInUsd(12'300, "USD"), 0.0123);
    EXPECT_FALSE(CurrencyConversationHelper::AdRevenueInUsd(1, "QQQ"));
}

TEST_F(UserEarningsTest, AFocusGapOfMoreThanThirtySecondsStartsANewSession) {
    UserEarningsController* e = startEarnings();
    EXPECT_EQ(UserEarningsController::GetSessionsCount(), 1);
    // The gaps are counted from losing focus to getting it back. 20 s stay in session 1 and 31 s
    // open session 2.
    const std::pair<double, int> gaps[] = {{20, 1}, {31, 2}};
    for (const auto& [gap, sessions] : gaps) {
        SCOPED_TRACE(gap);
        doubles.analytics->events.clear();
        e->onApplicationFocus(false);
        clock.advance(gap);
        e->onApplicationFocus(true);
        EXPECT_EQ(UserEarningsController::GetSessionsCount(), sessions);
        EXPECT_EQ(doubles.analytics->count("session_start_corvane"), gap > 30 ? 1u : 0u);
    }
}

TEST_F(UserEarningsTest, TheRatesDownloadKeepsTheOldRatesUnlessItGetsARatesDocument) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool replaced;
    } cases[] = {
        {"a not-found page", 404, "<html>not found</html>", false},
        {"a page that is not rates", 200, R"({"error":"quota"})", false},
        {"rates", 200, R"({"rates":{"USD":1,"XYZ":4}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round restores the old rates and removes the fetch mark, so a download is due again
        // and a change can only come from this answer.
        store().setString(CurrencyConversationHelper::kDocumentKey, kRates);
        store().deleteKey(UserEarningsController::kRatesFetchedKey);
        test_support::LoopbackHttpServer server;
        test_support::LoopbackHttpServer::Route answer;
        answer.status = c.status;
        answer.body = c.body;
        server.route("/latest.json", answer);
        std::string base = server.url("/latest.json");
        // The controller adds the path itself, so the path is cut off the server's address to
        // leave the base.
        base.resize(base.size() - std::string("/latest.json").size());
        // The capture must exist before the controller starts, or an early log line could be
        // missed and the wait would run out.
        engine::LogCapture log;
        startEarnings(base);
        // Each way the download can end writes one of these lines, so the wait also stops for the
        // failing cases.
        ASSERT_TRUE(awaitFrames([&] { return log.contains("rates download failed") || log.contains("rates stored") || log.contains("not a rates document"); }));
        EXPECT_EQ(store().getString(CurrencyConversationHelper::kDocumentKey), c.replaced ? c.body : kRates);
        // Only a stored rates document sets the mark. After a failure the download stays due.
        EXPECT_EQ(store().hasKey(UserEarningsController::kRatesFetchedKey), c.replaced);
        // The controller goes while the server still exists, and the name is free for the next
        // round.
        world().destroy(world().find("Earnings"));
        frames(1);
    }
    // The rates in use are dropped so that the stored document is read again: 100 XYZ at 4 to the
    // dollar are 25.
    CurrencyConversationHelper::Forget();
    EXPECT_FLOAT_EQ(CurrencyConversationHelper::ReturnPriceInUSDollars("XYZ", 100), 25.0f) << "used from the next build";
    // The mark left by the last case is still in the store, so a new controller finds it.
    EXPECT_FALSE(startEarnings()->RatesRefreshDue()) << "fetched less than a day ago";
    // One second more than a day makes the refresh due again.
    clock.advance(24 * 3600 + 1);
    EXPECT_TRUE(world().find("Earnings")->getComponent<UserEarningsController>()->RatesRefreshDue());
}

} // namespace
