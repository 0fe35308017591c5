// The preloaded path: pools start once the network, the configs and the
// starting level allow; caps per run, levels and seconds; the rewarded wait
// that fails visibly; the app-open ad on a return after the break.
#include "AdsTestUtil.h"

#include "engine/log/Log.h"
#include "game/ads/AdsPreloadingController.h"
#include "game/ads/AppOpenController.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"

using namespace ads_test;
using game::AdsPreloadingController;

namespace {

// Feeds the preloader one JSON record per ad kind and checks when its pools fill and when a filled
// pool may be used. LoadConfigs and OnSdkInitialized together open the pools, LevelDone checks the
// starting level again, and frames let the loads finish. A placement's caps then decide whether
// CanShowAd allows a show. The ads manager sits beside the preloader because game code asks it for
// interstitials, and the pause after a rewarded video must hold there too.
constexpr const char* kRewarded =
    R"({"ad_unit_id": "rw-unit", "pre_loading": 0, "ad_placement": [{"placement_id": "level_complete", "capping": 2},
        {"placement_id": "shop_coins"}, {"placement_id": "offer_dialog", "frequency_time": 60}]})";
// Uses the same placement id as the rewarded record but is counted apart from it: LevelComplete
// reads this one, LevelEnd the rewarded one.
constexpr const char* kInterstitial =
    R"({"ad_unit_id": "int-unit", "starting_level": 3, "ad_placement": [{"placement_id": "level_complete", "frequency_levels": 1}]})";
// Sets no caps, so the resume test varies only the time away and the skip flag.
constexpr const char* kAppOpen = R"({"ad_unit_id": "ao-unit", "ad_placement": [{"placement_id": "app_open_resume"}]})";

class AdsPreloadingControllerTest : public AdsFixture {
protected:
    void SetUp() override {
        // The base set-up starts the engine that the components below are added to, so it comes
        // first.
        AdsFixture::SetUp();
        order = add<game::LevelOrder>("LevelOrder");
        preloader = add<AdsPreloadingController>("Preloader");
        manager = add<game::AdsManager>("Ads");
        frames(1);
    }
    // Gives the configs before the network start, while the first test does it the other way
    // round; the pools open in either order. The frames let the first loads arrive.
    void ready() {
        preloader->LoadConfigs(kRewarded, kInterstitial, kAppOpen);
        preloader->OnSdkInitialized();
        frames(2);
    }
    // Shows a preloaded rewarded video and lets it close.
    void watch(AdLocation location) {
        preloader->TryToLoadAndShowAd(location);
        frames(3);
    }
    game::LevelOrder* order = nullptr;
    AdsPreloadingController* preloader = nullptr;
    game::AdsManager* manager = nullptr;
};

TEST_F(AdsPreloadingControllerTest, PoolsStartOnlyWithTheNetworkTheConfigsAndTheStartingLevel) {
    preloader->OnSdkInitialized();
    frames(2);
    EXPECT_FALSE(preloader->IsAdLoaded(AdLocation::LevelEnd)) << "no configs yet";
    preloader->LoadConfigs(kRewarded, kInterstitial, kAppOpen);
    frames(2);
    EXPECT_TRUE(preloader->IsAdLoaded(AdLocation::LevelEnd));
    EXPECT_TRUE(preloader->IsAdLoaded(AdLocation::BattlePass)) << "the battle-pass video shares the level-end pool";
    EXPECT_FALSE(preloader->IsAdLoaded(AdLocation::ShopItemHints)) << "no record for shop_hints";
    EXPECT_FALSE(preloader->IsAdLoaded(AdLocation::LevelComplete)) << "interstitials start at level 3";
    // Changing the index alone is not relied on: LevelDone follows it to make the preloader look
    // at the level again. The limit is inclusive, so level 2 is refused and level 3 loads.
    order->activeLevelIndex = 2;
    preloader->LevelDone();
    frames(2);
    EXPECT_FALSE(preloader->IsAdLoaded(AdLocation::LevelComplete));
    order->activeLevelIndex = 3;
    preloader->LevelDone();
    frames(2);
    EXPECT_TRUE(preloader->IsAdLoaded(AdLocation::LevelComplete));
    EXPECT_EQ(preloader->rewardedConfig->pre_loading, 0) << "a pool size of 0 still keeps one ad";
}

TEST_F(AdsPreloadingControllerTest, ARecordsCapsCountShowsLevelsAndSeconds) {
    struct Case {
        const char* name;
        game::AdPreloadPlacement record;
        double now;
        bool ok;
    };
    // Fills in only the counters and limits and leaves the other fields at their defaults, so a
    // case differs from the next only by the numbers in its row. A limit of 0 means that limit is
    // off.
    auto record = [](int capping, int shown, int levelsRule, int levels, int seconds, float last) {
        game::AdPreloadPlacement r;
        r.capping = capping;
        r.shownThisSession = shown;
        r.frequency_levels = levelsRule;
        r.levelsSinceLastShow = levels;
        r.frequency_time = seconds;
        r.lastShownTime = last;
        return r;
    };
    game::AdPreloadPlacement off;
    off.enabled = false;
    // IsFrequencyOk works on the record and the time passed in, so no ad has to be shown. With a
    // last show at 10 s, 69.9 gives 59.9 s and is refused, while 70 gives exactly 60 s and is
    // allowed. The level rule needs an earlier show to count from, so a record that was never
    // shown passes it.
    const Case cases[] = {
        {"capping 2 after two shows", record(2, 2, 0, 0, 0, 0), 100, false},
        {"capping 2 after one show", record(2, 1, 0, 0, 0, 0), 100, true},
        {"no cap", record(0, 50, 0, 0, 0, 0), 100, true},
        {"one level rule before any show", game::AdPreloadPlacement{"id", true, 0, 1}, 0, true},
        {"one level rule right after a show", record(0, 1, 1, 0, 0, 0), 100, false},
        {"60 s rule at 59.9 s", record(0, 1, 0, 0, 60, 10), 69.9, false},
        {"60 s rule at 60 s", record(0, 1, 0, 0, 60, 10), 70, true},
        {"disabled", off, 100, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.record.IsFrequencyOk(c.now), c.ok) << c.name;
}

TEST_F(AdsPreloadingControllerTest, TheBattlePassVideoSharesTheLevelEndCapsAndRewardedVideosPauseInterstitials) {
    ready();
    // Level 3 opens the interstitial pool first. Without a loaded interstitial, the refusal below
    // would prove nothing about the pause.
    order->activeLevelIndex = 3;
    preloader->LevelDone();
    frames(2);
    watch(AdLocation::LevelEnd);
    EXPECT_TRUE(game::Constants::isInterstitialTemporarilyDisabled);
    manager->ShowInterstitial(AdLocation::LevelComplete);
    EXPECT_FALSE(doubles.ads->fullScreenShowing()) << "no interstitial within 60 s of a rewarded video";
    // One of the two shows is used up, so the shared record still has one left, and the next video
    // spends it under the other location's name.
    EXPECT_TRUE(preloader->CanShowAd(AdLocation::BattlePass));
    watch(AdLocation::BattlePass);
    EXPECT_FALSE(preloader->CanShowAd(AdLocation::LevelEnd)) << "capping 2, counted for both";
    EXPECT_EQ(doubles.ads->shows(platform::AdFormat::Rewarded), 2);

    // Outlasts the 60 s pause counted from the second video, after which the interstitial held
    // back earlier can be shown.
    run(61);
    EXPECT_FALSE(game::Constants::isInterstitialTemporarilyDisabled);
    manager->ShowInterstitial(AdLocation::LevelComplete);
    EXPECT_TRUE(doubles.ads->fullScreenShowing());
    frames(3);
    EXPECT_FALSE(preloader->CanShowAd(AdLocation::LevelComplete)) << "no level since the show";
    // The record asks for one level between shows. The show set its level count back to 0, and one
    // finished level brings it to the required 1.
    preloader->LevelDone();
    EXPECT_TRUE(preloader->CanShowAd(AdLocation::LevelComplete));
}

TEST_F(AdsPreloadingControllerTest, ARewardedWaitPollsThePoolThenTellsThePlayer) {
    // Must be set before ready(), which starts the first loads; otherwise the pool would hold an
    // ad and there would be no wait.
    doubles.ads->loadAnswer = platform::Scripted::failure();
    ready();
    int offerEvents = 0;
    game::Constants::newSPOfferVideoLoadedEvent.add([&] { ++offerEvents; });
    engine::LogCapture log;
    preloader->TryToLoadAndShowAd(AdLocation::Video_NewSpecialOffer);
    // Stops after 294 frames, just short of the 5 s wait; the next 12 frames carry it to 5.1 s.
    run(4.9);
    EXPECT_FALSE(log.contains("No offers available"));
    run(0.2);
    EXPECT_TRUE(log.contains("No offers available"));
    EXPECT_EQ(offerEvents, 1) << "the special-offer dialog hears of the failure";
    EXPECT_EQ(doubles.ads->shows(platform::AdFormat::Rewarded), 0);

    game::Constants::adsLoadingWaitTime = 0;
    // Drops the message of the first wait, which would otherwise satisfy the check below.
    log.clear();
    preloader->TryToLoadAndShowAd(AdLocation::ShopItemCoins);
    frames(1);
    EXPECT_TRUE(log.contains("No offers available")) << "a wait of 0 fails at once";
}

TEST_F(AdsPreloadingControllerTest, AReturnAfterTheBreakShowsTheAppOpenAd) {
    ready();
    struct Case {
        double away;
        bool skipFlag;
        bool shows;
    };
    // 119 s is one second short of the break and 120 s is enough. The skip case uses 120 s as
    // well, so only the flag can be what holds the ad back.
    for (const Case c : {Case{119, false, false}, Case{120, true, false}, Case{120, false, true}}) {
        SCOPED_TRACE(std::to_string(c.away) + (c.skipFlag ? " skip" : ""));
        // The double counts the app-open ad among the interstitials. The difference from this
        // value gives the shows of the one return.
        const int before = doubles.ads->shows(platform::AdFormat::Interstitial);
        game::AppOpenController::skipNextAppOpenOnResume = c.skipFlag;
        preloader->onApplicationPause(true);
        // Only the clock moves and no frames run, as for an app in the background, so the time
        // away has to be measured by the clock.
        clock.advance(c.away);
        preloader->onApplicationPause(false);
        EXPECT_EQ(doubles.ads->shows(platform::AdFormat::Interstitial) - before, c.shows ? 1 : 0);
        // The flag covers a single return: coming back clears it, so it cannot suppress the ad of
        // a later one.
        EXPECT_FALSE(game::AppOpenController::skipNextAppOpenOnResume);
        frames(3);
    }
}

} // namespace
