// The ads manager over the ads service: one start, the game-screen banner
// shown and hidden through the service, and the banner state read back.
#include "support/LevelTestUtil.h"

#include "game/ads/AdsManager.h"

using namespace level_test;
using platform::AdFormat;

class AdsManagerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ads = add<game::AdsManager>("Ads");
    }
    game::AdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, TheServiceStartsOnceAndCarriesTheBanner) {
    ads->ShowBannerGameScreen();
    EXPECT_EQ(doubles.ads->shows(AdFormat::Banner), 0) << "no banner before the ads started";
    EXPECT_TRUE(ads->gameScreenBannerWanted);

    ads->InitializeAds();
    ads->InitializeAds();
    EXPECT_EQ(doubles.ads->initializeCalls, 1);
    frames(1);

    ads->ShowBannerGameScreen();
    EXPECT_EQ(doubles.ads->shows(AdFormat::Banner), 1);
    EXPECT_TRUE(ads->IsBannerShownOnScreen());
    ads->HideBannerGameScreen();
    EXPECT_FALSE(ads->gameScreenBannerWanted);
    EXPECT_EQ(doubles.ads->hideBannerCalls, 1);
    EXPECT_FALSE(ads->IsBannerShownOnScreen());

    doubles.ads->showAnswer = platform::Scripted::failure();
    ads->ShowBannerGameScreen();
    EXPECT_FALSE(ads->IsBannerShownOnScreen()) << "no fill: no banner on screen";
}
