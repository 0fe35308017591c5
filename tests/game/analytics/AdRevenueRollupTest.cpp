// The ad revenue roll-up: impressions add up in the settings until the
// threshold in cents is reached, then the whole sum goes out in one event
// named after the threshold; the remote backend sets the threshold.
#include "AnalyticsFixture.h"

#include "game/analytics/TaiChiController.h"

using namespace analytics_test;
using game::TaiChiController;

namespace {

class AdRevenueRollupTest : public AnalyticsFixture {};

TEST_F(AdRevenueRollupTest, ImpressionsAddUpUntilTheThresholdThenTheWholeSumGoesOut) {
    for (double usd : {0.004, 0.004, 0.0, -0.5}) TaiChiController::AccumulateRevenue(usd);
    EXPECT_TRUE(doubles.analytics->events.empty());
    EXPECT_NEAR(TaiChiController::TaichiTroasCache(), 0.008, 1e-6) << "nothing or less adds nothing";
    TaiChiController::AccumulateRevenue(0.004);
    const platform::RecordedEvent* rollup = doubles.analytics->last("Total_Ads_Revenue_001");
    ASSERT_TRUE(rollup);
    EXPECT_NEAR(rollup->number("value"), 0.012, 1e-6);
    EXPECT_EQ(rollup->text("currency"), "USD");
    EXPECT_EQ(TaiChiController::TaichiTroasCache(), 0.0f);
}

TEST_F(AdRevenueRollupTest, TheRemoteThresholdRenamesTheEventAndZeroKeepsIt) {
    const std::pair<long long, const char*> cases[] = {
        {0, "Total_Ads_Revenue_001"}, {-3, "Total_Ads_Revenue_001"}, {25, "Total_Ads_Revenue_025"}, {1500, "Total_Ads_Revenue_1500"}};
    for (const auto& [cents, name] : cases) {
        platform::RemoteConfigDouble remote;
        remote.values.active["ua_ads_revenue_treshold"] = std::to_string(cents);
        backend->ReadStep(6, remote);
        EXPECT_EQ(TaiChiController::RollupEventName(), name) << cents;
    }
}

TEST_F(AdRevenueRollupTest, WithoutAHubTheSumStaysForTheFirstImpressionWithOne) {
    world().destroy(world().find("Analytics"));
    frames(1);
    TaiChiController::AccumulateRevenue(0.02); // past the 1 cent threshold
    EXPECT_NEAR(TaiChiController::TaichiTroasCache(), 0.02, 1e-6);
    add<EventLoggingController>("Analytics");
    frames(1);
    TaiChiController::AccumulateRevenue(0.001);
    ASSERT_TRUE(doubles.analytics->last("Total_Ads_Revenue_001"));
    EXPECT_NEAR(doubles.analytics->last("Total_Ads_Revenue_001")->number("value"), 0.021, 1e-6);
}

} // namespace
