// The ads manager: one start after consent, units initialised in order, the
// reward of each location (an unknown one grants nothing), the on-demand
// video that waits for its own location and fails visibly, and the rules
// that keep the game-screen banner off.
#include "AdsTestUtil.h"

#include "engine/log/Log.h"
#include "game/ads/CustomAdMobBannerInstance.h"
#include "game/ads/RemoveBannerForXController.h"
#include "game/analytics/EventLoggingController.h"
#include "game/economy/EconomyManager.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

using namespace ads_test;
using platform::AdFormat;

namespace {

// Drives a real ads manager against a double of the network and reads the double's counters to see
// what reached it. The tests call the manager directly and then let frames pass, because starting
// units, loading, waiting and banner checks finish over later frames. Two tests build the manager
// by hand to watch its start; the others take one that is already started. Settings, constants,
// open dialogs and the level index are shared state the manager consults, so a test sets them
// before the call that depends on them.
class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, TheNetworkStartsOnceAndTheUnitsGetTheirWrappersInOrder) {
    auto* ads = add<game::AdsManager>("Ads");
    frames(1);
    ads->InitializeAds();
    ads->InitializeAds();
    EXPECT_EQ(doubles.ads->initializeCalls, 1);
    EXPECT_EQ(doubles.ads->personalisedConsent, true) << "the consent step's answer is passed on";
    ASSERT_EQ(ads->adUnits.size(), 3u);
    // The two runs are 72 and 9 frames, 1.35 s together: past the first unit's 1.3 s but short of
    // the second's 1.5 s. The last second reaches 2.35 s, beyond the third unit's 1.7 s.
    run(1.2);
    EXPECT_FALSE(ads->adUnits[0]->customAdInstance) << "units wait 1.3 s";
    run(0.15);
    EXPECT_TRUE(ads->adUnits[0]->customAdInstance);
    EXPECT_FALSE(ads->adUnits[1]->customAdInstance) << "0.2 s between units";
    run(1.0);
    for (const auto& unit : ads->adUnits) EXPECT_TRUE(unit->customAdInstance) << unit->uniqueId;
    // Nothing has stored isDiaryButtonActive here, which counts as the tutorial still running. It
    // holds back the interstitial but not the banner's load.
    EXPECT_EQ(doubles.ads->loads(AdFormat::Banner), 1) << "the game-screen banner loads";
    EXPECT_EQ(doubles.ads->loads(AdFormat::Interstitial), 0) << "no interstitial loads during the tutorial";

    auto anzu = unit("anzu", AdUnitId::AdType::Interstitial);
    anzu->adProvider = AdUnitId::AdProvider::Anzu;
    // The unit list is replaced before InitializeAds, so this manager deals with the one unit
    // alone. The double's call count is shared by both managers, which is why this start takes it
    // from 1 to 2.
    auto* other = add<game::AdsManager>("Other");
    other->adUnits = {anzu};
    other->initialized = false;
    frames(1);
    other->InitializeAds();
    EXPECT_EQ(doubles.ads->initializeCalls, 2);
    run(2);
    EXPECT_FALSE(anzu->isEnabled) << "a provider of the other region ends disabled";
}

TEST_F(AdsManagerTest, EachRewardedVideoPaysByItsLocationAndAnUnknownOneGrantsNothing) {
    auto* ads = add<game::AdsManager>("Ads");
    add<game::EventLoggingController>("Events");
    // The user property and the named event checked at the end reach the analytics double through
    // the hub, so the hub is added and logging switched on before the first video is paid.
    game::Constants::firebaseLogEnabled = true;
    frames(1);
    std::vector<std::string> raised;
    ads->rewardedVideoWatched.add([&](const std::string& location) { raised.push_back(location); });
    // Paying and logging an error are separate expectations: SpinAgain raises its event and still
    // logs an error because no wheel is open, while None logs one and raises nothing.
    struct Case {
        AdLocation location;
        bool raises;
        const char* errorLine; // empty: none
    };
    const Case cases[] = {
        {AdLocation::ShopItemCoins, true, ""},
        {AdLocation::LevelEnd, true, ""},
        {AdLocation::GamePlayScreenSkipMini, true, ""},
        {AdLocation::SpinAgain, true, "the wheel is closed"},
        {AdLocation::None, false, "has no reward"},
        {static_cast<AdLocation>(99), false, "has no reward"},
    };
    // Counts along with the stored total, which carries over from case to case. A video without a
    // reward is still counted as watched, so the six cases end at 6, and the user property must
    // then read "6".
    int watched = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.location)));
        raised.clear();
        // A new capture for each case keeps an error of one location from satisfying the check of
        // the next.
        engine::LogCapture log;
        ads->currentLocation = c.location;
        ads->RewardVideoWatched();
        EXPECT_EQ(raised.size(), c.raises ? 1u : 0u);
        // The first element may be read only when an event was expected, as the list is empty for
        // the locations that pay nothing.
        if (c.raises) {
            EXPECT_EQ(raised[0], engine::enumName(c.location));
        }
        EXPECT_EQ(store().getInt("total_videos_watched"), ++watched);
        EXPECT_EQ(log.contains(engine::LogLevel::Error, ""), *c.errorLine != '\0');
        EXPECT_TRUE(log.contains(c.errorLine));
    }
    EXPECT_EQ(doubles.analytics->userProperties["rewarded_user_property"], std::to_string(watched));
    ads->currentLocation = AdLocation::Video_NewSpecialOffer;
    ads->RewardVideoWatched();
    EXPECT_EQ(doubles.analytics->named("rw_new_special_offer_done").size(), 1u);
}

TEST_F(AdsManagerTest, AnOnDemandVideoWaitsForItsOwnLocationThenFailsVisibly) {
    game::AdsManager* ads = startedManager();
    // This unit joins after the manager has started and belongs to another location. It serves as
    // the video that becomes ready while the player waits for something else.
    auto spare = unit("battle_pass", AdUnitId::AdType::RewardedVideo);
    ads->adPlacements.push_back(placement(AdLocation::BattlePass, {spare}));
    doubles.ads->loadAnswer = platform::Scripted::failure();
    // Counts the special-offer event, which is raised when the wait fails as well, despite its
    // name.
    int offerEvents = 0;
    game::Constants::newSPOfferVideoLoadedEvent.add([&] { ++offerEvents; });
    engine::LogCapture log;
    ads->TryToLoadAndShowAd(AdLocation::Video_NewSpecialOffer, std::nullopt);
    EXPECT_TRUE(ads->showIfLoaded);
    ads->TryToLoadAndShowAd(AdLocation::ShopItemCoins, std::nullopt); // ignored while the first waits
    EXPECT_EQ(ads->currentGameAdInfoLocation, AdLocation::Video_NewSpecialOffer);

    // Calls the loaded handler by hand with a ready unit at BattlePass while the request is for
    // Video_NewSpecialOffer. The handler must look at the requested location, or the player would
    // be shown a video for a different reward.
    spare->isReady = true; // another location's video loaded
    ads->AdLoadedVideo();
    EXPECT_TRUE(ads->showIfLoaded) << "the wait goes on for its own location";
    // Runs 306 frames, long enough for the wait to give up. Both flags must drop, since a request
    // is ignored while an earlier one is waiting.
    run(5.1);
    EXPECT_FALSE(ads->showIfLoaded || ads->currentyCheckingAd);
    EXPECT_TRUE(log.contains("No offers available"));
    EXPECT_EQ(offerEvents, 1);
    EXPECT_EQ(doubles.ads->shows(AdFormat::Rewarded), 0);

    // With loads succeeding again, a new request goes through to a show, which proves that the
    // failed wait left nothing behind that blocks the next one.
    doubles.ads->loadAnswer = platform::Scripted::success();
    ads->TryToLoadAndShowAd(AdLocation::ShopItemCoins, std::nullopt);
    frames(3);
    EXPECT_FALSE(ads->showIfLoaded) << "its own video ended the wait";
    EXPECT_EQ(doubles.ads->shows(AdFormat::Rewarded), 1);
}

TEST_F(AdsManagerTest, TheGameScreenBannerShowsOnlyWhenEveryRuleAllows) {
    game::AdsManager* ads = startedManager();
    auto* ui = add<game::UIManager>("UI");
    auto* economy = add<game::EconomyManager>("Economy");
    auto* removeBanner = add<game::RemoveBannerForXController>("RemoveBanner");
    frames(1);
    // Puts each rule back to its permitting state. It runs before every case because a broken rule
    // stays broken in the settings, the dialogs or the static flags, and a leftover would hide
    // whether the next rule works by itself.
    const auto allow = [&] {
        store().setInt("isDiaryButtonActive", 1);
        ui->openedDialogs = {game::DialogIDs::GamePlayMenu};
        game::LoadingPanel::loadingShown = false;
        economy->inventory.adsAreRemoved = false;
        economy->removedLocations.clear();
        ads->disableBannerForLevelsList.clear();
        removeBanner->removeAdsForXItem.reset();
        game::RemoveBannerForXController::StoreLong(game::RemoveBannerForXController::kEndKey, 0);
    };
    struct Case {
        const char* name;
        std::function<void()> breakRule;
    };
    // Each case breaks one rule from the permitting state. The no-banner period is set through its
    // stored end time, here far ahead of the clock, where 0 means no period.
    const Case cases[] = {
        {"ads removed", [&] { economy->inventory.adsAreRemoved = true, economy->removedLocations = {"GameScreen"}; }},
        {"the tutorial runs", [&] { store().deleteKey("isDiaryButtonActive"); }},
        {"a no-banner period runs",
         [&] { game::RemoveBannerForXController::StoreLong(game::RemoveBannerForXController::kEndKey, 4102444800); }},
        {"the loading panel is up", [&] { game::LoadingPanel::loadingShown = true; }},
        {"a dialog is open", [&] { ui->openedDialogs.push_back(game::DialogIDs::SettingsDialog); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        allow();
        c.breakRule();
        ads->ShowBannerGameScreen();
        EXPECT_FALSE(ads->IsBannerShownOnScreen());
    }
    // The switch is cleared by the show it suppresses, so the same call made again right after
    // brings the banner up.
    allow();
    ads->disableBaner = true;
    ads->ShowBannerGameScreen();
    EXPECT_FALSE(ads->IsBannerShownOnScreen()) << "the one-shot switch swallows one show";
    EXPECT_FALSE(ads->disableBaner);
    ads->ShowBannerGameScreen();
    EXPECT_TRUE(ads->IsBannerShownOnScreen());
    EXPECT_TRUE(doubles.ads->bannerShown());
    // The count runs from the start of the test, so 1 also shows that none of the refused calls
    // above reached the network.
    ads->ShowBannerGameScreen();
    EXPECT_EQ(doubles.ads->shows(AdFormat::Banner), 1) << "one banner at a time";
    ads->HideBannerGameScreen();
    EXPECT_FALSE(ads->IsBannerShownOnScreen());
    EXPECT_FALSE(ads->gameScreenBannerWanted);

    // CheckBanner is called with a dialog open that would forbid the banner, and the dialog is
    // gone before the check falls due. The banner appears, so the rules are read at the end of the
    // delay and not at the call: 54 frames are too few, 66 are enough.
    ui->openedDialogs = {game::DialogIDs::SettingsDialog};
    ads->CheckBanner(false);
    ui->openedDialogs = {game::DialogIDs::GamePlayMenu};
    run(0.9);
    EXPECT_FALSE(ads->IsBannerShownOnScreen());
    run(0.2);
    EXPECT_TRUE(ads->IsBannerShownOnScreen()) << "decided 1 s later";
}

TEST_F(AdsManagerTest, InterstitialsLoadFromTheStartingLevelAndShowWhatWasLoaded) {
    game::AdsManager* ads = startedManager();
    auto* order = add<game::LevelOrder>("LevelOrder");
    // Ends the tutorial, which would otherwise block loading and make the level check below pass
    // for the wrong reason.
    store().setInt("isDiaryButtonActive", 1);
    order->activeLevelIndex = 1;
    ads->LoadInterstitial(AdLocation::LevelComplete);
    frames(2);
    EXPECT_EQ(doubles.ads->loads(AdFormat::Interstitial), 0) << "below the starting level";
    order->activeLevelIndex = 2;
    ads->LoadInterstitial(AdLocation::LevelComplete);
    frames(2);
    EXPECT_EQ(doubles.ads->loads(AdFormat::Interstitial), 1);
    // Goes back below the starting level after the load. The loaded ad stays available and is
    // shown, so the level limits loading and not showing.
    order->activeLevelIndex = 1;
    EXPECT_TRUE(ads->IsInterstitialAvailable(AdLocation::LevelComplete));
    ads->ShowInterstitial("LevelComplete");
    EXPECT_EQ(doubles.ads->shows(AdFormat::Interstitial), 1) << "the starting level is tested only when loading";
    ads->DisableInterstitialTemporarily();
    ads->ShowInterstitial(AdLocation::LevelComplete);
    EXPECT_EQ(doubles.ads->shows(AdFormat::Interstitial), 1);

    // The text overload looks the location up by name. A name that matches none is reported in an
    // error that carries the name.
    engine::LogCapture log;
    ads->ShowInterstitial("NoSuchPlace");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "NoSuchPlace"));
}

} // namespace
