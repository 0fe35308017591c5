// Ad units and their format wrappers over the ads network double: the
// wrapper each format gets, loads reported a frame later, rewards checked
// after the close, banner content and the app-open ad's age.
#include "AdsTestUtil.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/ads/AppOpenController.h"
#include "game/ads/CustomAdMobAppOpenInstance.h"
#include "game/ads/CustomAdMobBannerInstance.h"
#include "game/ads/CustomAdMobInterstitialInstance.h"
#include "game/ads/CustomAdMobNativeInstance.h"
#include "game/ads/CustomAdMobRewardedInstance.h"
#include "game/ads/CustomAdMobRewardedInterstitialInstance.h"

using namespace ads_test;
using T = AdUnitId::AdType;

namespace {

class AdFormatWrapperTest : public AdsFixture {
protected:
    // Returns a unit that has been through InitializeAd, which creates its adInstanceObject and,
    // for the formats that have one, the customAdInstance wrapper. Nothing is loaded yet; tests
    // call LoadAd themselves.
    std::shared_ptr<AdUnitId> initialized(T type) {
        auto u = unit("unit", type);
        u->InitializeAd();
        return u;
    }
};

// The cast gives null both for another wrapper type and for a missing wrapper, so one check covers
// the two cases. As a template it also yields plain function pointers for the table below.
template <class W>
bool wrapperIs(const AdUnitId& u) {
    return dynamic_cast<W*>(u.customAdInstance.get()) != nullptr;
}

TEST_F(AdFormatWrapperTest, EachFormatGetsItsWrapperOnItsOwnObject) {
    struct Case {
        T type;
        const char* object;
        bool (*isRight)(const AdUnitId&);
    };
    // NativeInterstitial and NativeBanner share one wrapper class, so only the object name tells
    // these two rows apart.
    const Case cases[] = {
        {T::Interstitial, "adInstanceObjectInterstitial", wrapperIs<game::CustomAdMobInterstitialInstance>},
        {T::NativeInterstitial, "adInstanceObjectNativeInterstitial", wrapperIs<game::CustomAdMobNativeInstance>},
        {T::RewardedInterstitial, "adInstanceObjectRewardedInterstitial", wrapperIs<game::CustomAdMobRewardedInterstitialInstance>},
        {T::RewardedVideo, "adInstanceObjectRewardedVideo", wrapperIs<game::CustomAdMobRewardedInstance>},
        {T::Banner, "adInstanceObjectBanner", wrapperIs<game::CustomAdMobBannerInstance>},
        {T::NativeBanner, "adInstanceObjectNativeBanner", wrapperIs<game::CustomAdMobNativeInstance>},
        {T::AppOpen, "adInstanceObjectAppOpen", wrapperIs<game::CustomAdMobAppOpenInstance>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        auto u = initialized(c.type);
        // ASSERT, because the next line dereferences the object.
        ASSERT_TRUE(u->adInstanceObject);
        EXPECT_EQ(u->adInstanceObject->name(), c.object);
        EXPECT_TRUE(c.isRight(*u));
    }
    auto inGame = initialized(T::InGameAdd);
    EXPECT_TRUE(inGame->adInstanceObject);
    EXPECT_FALSE(inGame->customAdInstance) << "in-game ads have no wrapper";

    auto off = unit("off", T::Interstitial);
    off->isEnabled = false;
    off->InitializeAd();
    EXPECT_FALSE(off->adInstanceObject) << "a disabled unit gets nothing";

    // Set after the other checks, since the flag is a static that every later InitializeAd in this
    // test would see. With it on, InitializeAd replaces the live id with the one in testAds.
    game::Constants::isTestAds = true;
    auto test = unit("live", T::Interstitial);
    test->testAds = "test-unit";
    test->InitializeAd();
    EXPECT_EQ(test->adUnitIdAndroid, "test-unit");
}

TEST_F(AdFormatWrapperTest, ALoadIsReportedAFrameLaterAndAShowIsRecordedWhenItCloses) {
    auto u = initialized(T::Interstitial);
    auto p = placement(AdLocation::LevelComplete, {u});
    u->LoadAd();
    EXPECT_FALSE(u->HasAdReady());
    frames(2);
    EXPECT_TRUE(u->HasAdReady());

    // The show's answer is scripted before the show starts. One frame after the show the ad is
    // still open, and four more frames are enough for the close to be recorded.
    doubles.ads->showAnswer = platform::Scripted::success(2);
    doubles.ads->paidValue = platform::AdPaidValue{1500, "USD", 1, "adapter"};
    p->TryAndShowInterstitial();
    EXPECT_TRUE(doubles.ads->fullScreenShowing());
    frames(1);
    EXPECT_FALSE(u->HasAdReady()) << "a shown ad is used up";
    EXPECT_TRUE(p->timesWhenShown.empty()) << "recorded at the close";
    frames(4);
    EXPECT_EQ(p->timesWhenShown.size(), 1u);
    // The count is taken after the close and before the wait, so the comparison sees just the
    // request made by the 1 s delay; 1.1 s leaves a small margin.
    const int loads = doubles.ads->loads(platform::AdFormat::Interstitial);
    run(1.1);
    EXPECT_EQ(doubles.ads->loads(platform::AdFormat::Interstitial), loads + 1) << "requested again 1 s after the close";

    doubles.ads->loadAnswer = platform::Scripted::failure();
    u->LoadAd();
    frames(2);
    EXPECT_FALSE(u->HasAdReady());
}

TEST_F(AdFormatWrapperTest, ARewardedVideoClosedWithoutItsRewardIsReportedNotFinished) {
    struct Case {
        bool rewardPaid;
        bool cached;
    };
    // Paying the reward decides the log message, and cacheVideoAds decides whether a new video is
    // requested afterwards. The two are checked independently of each other.
    for (const Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.rewardPaid ? "paid" : "not paid") + (c.cached ? ", cached" : ""));
        game::Constants::cacheVideoAds = c.cached;
        doubles.ads->rewardPaid = c.rewardPaid;
        auto u = initialized(T::RewardedVideo);
        auto p = placement(AdLocation::ShopItemCoins, {u});
        u->LoadAd();
        frames(2);
        ASSERT_TRUE(p->TryAndShowRewarded());
        // Created inside the loop, so a "not finished" message from the first case cannot satisfy
        // or break the check in a later one.
        engine::LogCapture log;
        frames(3);
        // The network double keeps counting across the cases, so each case compares with its own
        // starting count instead of a fixed number.
        const int loads = doubles.ads->loads(platform::AdFormat::Rewarded);
        run(1.1);
        EXPECT_EQ(log.contains("rewarded video not finished"), !c.rewardPaid);
        // Together with the 1.1 s above this gives a reload 3.1 s to happen. The same wait shows
        // that with caching off no request is made.
        run(2);
        EXPECT_EQ(doubles.ads->loads(platform::AdFormat::Rewarded), loads + (c.cached ? 1 : 0));
    }
}

TEST_F(AdFormatWrapperTest, ABannerShowsOnceItsViewLoadedAndItsContentRecordsAShow) {
    auto u = initialized(T::Banner);
    auto p = placement(AdLocation::GameScreen, {u});
    auto* banner = dynamic_cast<game::CustomAdMobBannerInstance*>(u->customAdInstance.get());
    ASSERT_TRUE(banner);
    u->LoadAd();
    frames(3);
    // The counter goes up with each new banner view, so it tells a real reload from a LoadAd call
    // that was ignored.
    EXPECT_EQ(banner->counter, 1);
    ASSERT_TRUE(u->HasAdReady());
    p->TryAndShowBanner();
    EXPECT_TRUE(u->HasAdReady()) << "a banner on screen stays ready";
    EXPECT_TRUE(doubles.ads->bannerShown());
    // Two calls in a row, because neither may replace the view while the banner is on screen; the
    // counter has to stay at 1.
    u->LoadAd();
    u->LoadAd();
    frames(2);
    EXPECT_EQ(banner->counter, 1) << "no new view while a banner is on screen";

    banner->ContentOpened();
    frames(1);
    EXPECT_TRUE(game::AppOpenController::skipNextAppOpenOnResume);
    banner->ContentClosed();
    // Checked before any frame runs: hiding happens inside ContentClosed itself, while the
    // recorded show is looked for one frame later.
    EXPECT_FALSE(doubles.ads->bannerShown()) << "the banner hides with its content";
    frames(1);
    EXPECT_EQ(p->timesWhenShown.size(), 1u);
    // Runs 0.1 s past the 3 s delay, after which the counter moves from 1 to 2.
    run(3.1);
    EXPECT_EQ(banner->counter, 2) << "a new banner 3 s later";
}

TEST_F(AdFormatWrapperTest, AnAppOpenAdOlderThanFourHoursDoesNotShow) {
    auto u = initialized(T::AppOpen);
    auto* appOpen = dynamic_cast<game::CustomAdMobAppOpenInstance*>(u->customAdInstance.get());
    ASSERT_TRUE(appOpen);
    u->LoadAd();
    frames(2);
    EXPECT_TRUE(appOpen->IsAdAvailable());
    // 4 * 3600 + 1 = 14401 s, one second past the age limit. The ad was available just before, so
    // age alone makes it unavailable.
    clock.advance(4 * 3600.0 + 1);
    EXPECT_FALSE(appOpen->IsAdAvailable());
    appOpen->Show();
    EXPECT_EQ(doubles.ads->shows(platform::AdFormat::Interstitial), 0);
}

} // namespace
