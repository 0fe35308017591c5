// One paid ad reaches every revenue sink, with the differences between the
// placement path and the preloaded path; another currency is not taken as
// US dollars.
#include "AdsTestUtil.h"

#include "engine/log/Log.h"
#include "game/ads/AdRevenueReport.h"
#include "game/analytics/EventLoggingController.h"
#include "game/analytics/TaiChiController.h"
#include "game/analytics/UserEarningsController.h"
#include "game/Constants.h"
#include "game/startup/AttributionController.h"

using namespace ads_test;
using game::AdRevenueReport;

namespace {

class AdRevenueReportTest : public AdsFixture {
protected:
    // The base fixture is set up first, since add, frames and the doubles are used right after it.
    // The key is in place before the component's first frame and before StartAttribution, and two
    // more frames let the start finish before a test reports revenue.
    void SetUp() override {
        AdsFixture::SetUp();
        add<game::EventLoggingController>("Events");
        game::Constants::firebaseLogEnabled = true;
        auto* attribution = add<game::AttributionController>("Attribution");
        attribution->devKey = "dev-key";
        frames(1);
        attribution->StartAttribution();
        frames(2);
        // 1000000 cents are 10000 dollars, far more than the 1.5 dollars one report adds, so the
        // cache simply holds the sum and can be compared directly.
        game::TaiChiController::SetThresholdCents(1000000); // nothing rolls over here
        // The listener captures the fixture and writes to its earnings list, so it may run only
        // while the test object is alive.
        game::UserEarningsController::addNewUserEarningsEvent.add([this](float usd, bool isAd) {
            earnings.push_back(usd);
            EXPECT_TRUE(isAd);
        });
    }
    // Looks for the text inside each recorded line, so a test can name one key and value of the
    // JSON without spelling out the rest.
    bool attributed(const std::string& text) const {
        for (const std::string& line : doubles.attribution->recorded())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<float> earnings;
    // Amounts are in millionths of the currency unit: 1500000 is 1.5 dollars. The 2 is the
    // precision that PrecisionText turns into PUBLISHER_PROVIDED.
    platform::AdPaidValue paid{1500000, "USD", 2, "AdapterClass"};
};

TEST_F(AdRevenueReportTest, APlacementPathReportReachesEverySinkWithTheUnitsNames) {
    auto u = unit("unit-7", AdUnitId::AdType::Interstitial);
    u->remoteConfigId = "interstitial_level_complete";
    auto p = placement(AdLocation::LevelComplete, {u});
    // This link is where the report finds its placement name. The rewarded unit in the next test
    // has none and is named by its format text instead.
    u->currentPlacementSettings = p;
    AdRevenueReport::FromUnit(*u, AdRevenueReport::GameAdType::Interstitial, "interstitial", false, true, paid);

    // An exact comparison of floats works here because 1.5 has an exact binary form.
    EXPECT_EQ(earnings, std::vector<float>{1.5f});
    const auto impressions = doubles.analytics->named("paid_ad_impression");
    ASSERT_EQ(impressions.size(), 1u);
    // Analytics gets the raw amount in millionths as text, while the earnings event, the audience
    // event and the cache get dollars.
    EXPECT_EQ(impressions[0].text("value"), "1500000");
    EXPECT_TRUE(doubles.analytics->named("Ad_Impression_Revenue").empty()) << "the placement path sends one event";
    ASSERT_EQ(doubles.ads->audienceEvents.size(), 1u);
    EXPECT_EQ(doubles.ads->audienceEvents[0].name, "LevelComplete");
    EXPECT_DOUBLE_EQ(doubles.ads->audienceEvents[0].usd, 1.5);
    EXPECT_EQ(doubles.ads->audienceEvents[0].network, "Google");
    EXPECT_FLOAT_EQ(game::TaiChiController::TaichiTroasCache(), 1.5f);
    EXPECT_FALSE(attributed("unit-7")) << "attribution waits a frame";
    frames(2);
    EXPECT_TRUE(attributed("\"ad_type\":\"Interstitial\""));
    EXPECT_TRUE(attributed("\"placement\":\"LevelComplete\""));
}

TEST_F(AdRevenueReportTest, RewardedVideosRollUpOnlyOnThePreloadedPath) {
    auto u = unit("rewarded", AdUnitId::AdType::RewardedVideo);
    AdRevenueReport::FromUnit(*u, AdRevenueReport::GameAdType::RewardedVideo, "rewarded_video", true, false, paid);
    EXPECT_EQ(earnings.size(), 1u);
    // Still zero after the placement path, so the 1.5 found after FromPreload below comes from
    // that one call.
    EXPECT_FLOAT_EQ(game::TaiChiController::TaichiTroasCache(), 0.0f);
    ASSERT_EQ(doubles.ads->audienceEvents.size(), 1u);
    EXPECT_EQ(doubles.ads->audienceEvents[0].name, "rewarded_video") << "a unit without placement is named by its format";
    EXPECT_TRUE(doubles.ads->audienceEvents[0].rewarded);

    AdRevenueReport::FromPreload("RewardedVideo", "pool-unit", "level_complete", AdLocation::LevelEnd, true, paid);
    EXPECT_EQ(earnings.size(), 1u) << "no earnings event on the preloaded path";
    EXPECT_FLOAT_EQ(game::TaiChiController::TaichiTroasCache(), 1.5f);
    // No frames run between the report and this check; the placement path needs them before
    // attribution shows up.
    EXPECT_TRUE(attributed("\"ad_type\":\"RewardedVideo\"")) << "at once";
    const auto revenue = doubles.analytics->named("Ad_Impression_Revenue");
    ASSERT_EQ(revenue.size(), 1u);
    // back() skips the event left by FromUnit. The name comes from the AdLocation argument, not
    // from the "level_complete" text passed next to it.
    EXPECT_EQ(doubles.ads->audienceEvents.back().name, "LevelEnd");
}

TEST_F(AdRevenueReportTest, PrecisionsAndCurrencies) {
    struct Case {
        int precision;
        const char* text;
    };
    // The 9 stands for a value outside the known range, which has to give UNKNOWN, the same as 0.
    for (const Case c : {Case{0, "UNKNOWN"}, Case{1, "ESTIMATED"}, Case{2, "PUBLISHER_PROVIDED"}, Case{3, "PRECISE"},
                         Case{9, "UNKNOWN"}})
        EXPECT_EQ(AdRevenueReport::PrecisionText(c.precision), c.text) << c.precision;

    engine::LogCapture log;
    // 2000000 is 2 euros. The amount is neither converted nor counted as 2 dollars: the impression
    // is not sent, the cache stays at 0 and a warning names the currency.
    platform::AdPaidValue euros{2000000, "EUR", 1, ""};
    AdRevenueReport::FromPreload("Interstitial", "unit", "level_complete", AdLocation::LevelComplete, false, euros);
    EXPECT_TRUE(doubles.analytics->named("paid_ad_impression").empty()) << "euros are not sent as dollars";
    EXPECT_FLOAT_EQ(game::TaiChiController::TaichiTroasCache(), 0.0f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "EUR"));
}

} // namespace
