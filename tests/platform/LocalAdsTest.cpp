// Local ads: a full-screen placeholder that stays its frames, closes and
// pays its reward; loads and shows that fail as the profile says.
#include "PlatformTestUtil.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/LocalAds.h"

#include <optional>

using namespace platform_test;
using platform::AdFormat;

// Takes LocalAds through the calls a game makes: initialize, load, show, then frames until the ad
// reports back. Results come through callbacks, so the full-screen tests hold an empty optional
// and look at it both before and after running frames. What is drawn is found in the loop's world
// under the name AdPlaceholder, which the full-screen ad and the banner share.
class LocalAdsTest : public PlatformFixture {
protected:
    void start(platform::LocalAds& ads) {
        ads.initialize({});
        frames();
    }
};

TEST_F(LocalAdsTest, ARewardedPlaceholderCoversTheScreenForItsFramesThenPays) {
    platform::LocalAds ads(Json::parse(R"({"placeholderFrames": 5})"));
    start(ads);
    std::optional<bool> loaded;
    ads.load(AdFormat::Rewarded, [&](bool ok) { loaded = ok; });
    frames();
    ASSERT_EQ(loaded, true);

    std::optional<platform::AdResult> closed;
    ads.show(AdFormat::Rewarded, [&](const platform::AdResult& r) { closed = r; });
    EXPECT_TRUE(ads.fullScreenShowing());
    EXPECT_FALSE(ads.isLoaded(AdFormat::Rewarded)) << "a shown ad is used up";
    // The handle turns false once its object is destroyed, so it can be tested after the ad has
    // closed.
    engine::Handle<engine::GameObject> overlay = loop.world().find("AdPlaceholder");
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->getComponent<engine::Canvas>());
    // With placeholderFrames at 5 the ad is still up after five frames and reports its close on
    // the next run.
    frames(5);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(overlay);
    frames();
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->shown);
    EXPECT_TRUE(closed->rewardPaid);
    EXPECT_FALSE(ads.fullScreenShowing());
    frames();
    EXPECT_FALSE(overlay) << "the placeholder is gone once the ad closed";

    // An interstitial pays nothing.
    ads.load(AdFormat::Interstitial, {});
    // Comes straight after load() with no frame between, so showing must not depend on the load
    // callback having run.
    ads.show(AdFormat::Interstitial, [&](const platform::AdResult& r) { closed = r; });
    // Enough for the five placeholder frames and the close after them.
    frames(7);
    EXPECT_TRUE(closed->shown);
    EXPECT_FALSE(closed->rewardPaid);
}

TEST_F(LocalAdsTest, WhatCannotShowSaysWhy) {
    struct Case {
        const char* name;
        const char* profile;
        bool load;
        const char* error;
    } cases[] = {
        {"not loaded", "{}", false, "ad not loaded"},
        {"no fill", R"({"fill": false})", true, "ad not loaded"},
        {"not started", R"({"available": false})", true, "ad not loaded"},
    };
    // All three give the same error: without fill, or without available ads, load() leaves nothing
    // loaded, just as if it had not been called.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LocalAds ads(Json::parse(c.profile));
        start(ads);
        if (c.load) ads.load(AdFormat::Rewarded, {});
        std::optional<platform::AdResult> closed;
        ads.show(AdFormat::Rewarded, [&](const platform::AdResult& r) { closed = r; });
        // A refusal also waits for a later frame, so callers can rely on show() not calling back
        // from inside.
        EXPECT_FALSE(closed);
        frames();
        ASSERT_TRUE(closed);
        EXPECT_FALSE(closed->shown);
        EXPECT_FALSE(closed->rewardPaid);
        EXPECT_EQ(closed->error, c.error);
    }
}

TEST_F(LocalAdsTest, TheBannerStaysUntilHidden) {
    platform::LocalAds ads(Json::object());
    ads.show(AdFormat::Banner, {});
    EXPECT_FALSE(ads.bannerShown()) << "not before the ads started";
    start(ads);
    ads.show(AdFormat::Banner, {});
    ads.show(AdFormat::Banner, {});
    EXPECT_TRUE(ads.bannerShown());
    // More than the five frames used for the full-screen ad above; a banner ends only through
    // hideBanner().
    frames(10);
    EXPECT_TRUE(ads.bannerShown());
    EXPECT_EQ(loop.world().findObjectsOfType<engine::Canvas>().size(), 1u) << "shown twice, drawn once";
    engine::Handle<engine::GameObject> strip = loop.world().find("AdPlaceholder");
    ASSERT_TRUE(strip) << "the banner draws a strip";
    ads.hideBanner();
    EXPECT_FALSE(ads.bannerShown());
    frames();
    EXPECT_FALSE(strip);
}
