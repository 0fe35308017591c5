// Placements: show limits on the fake clock, stored show times, the choice
// of unit and the remote overwrite.
#include "AdsTestUtil.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/ads/PrefsStringArray.h"

using namespace ads_test;

namespace {

class AdPlacementSettingsTest : public AdsFixture {};

TEST_F(AdPlacementSettingsTest, TimeAndLevelLimitsAllowOrBlockAShow) {
    struct Case {
        const char* name;
        std::vector<Limit> limits;
        bool allMustPass;
        std::vector<double> showsSecondsAgo;
        int levelsSinceShow;
        bool allowed;
    };
    // The values after the type are the number of shows, the time frame in seconds and the number
    // of levels. A time limit leaves the level value at 0, and a level limit leaves the first two
    // at 0.
    const Limit onePer300{LimitType::MaxNumberInTimeFrame, 1, 300, 0};
    // With a limit of 3, the third newest show decides. Shows 3000, 5 and 1 s ago block, since
    // 3000 is within 3600; 3601, 5 and 1 s ago pass. Two shows pass whatever their age.
    const Limit threePerHour{LimitType::MaxNumberInTimeFrame, 3, 3600, 0};
    const Limit twoLevels{LimitType::MaxNumberInLevelFrame, 0, 0, 2};
    // The time frame includes its end: a show exactly 300 s ago still blocks and one 301 s ago
    // does not. The fake clock makes such an exact age possible.
    const Case cases[] = {
        {"1 per 300 s, shown 299 s ago", {onePer300}, true, {299}, 0, false},
        {"1 per 300 s, shown exactly 300 s ago", {onePer300}, true, {300}, 0, false},
        {"1 per 300 s, shown 301 s ago", {onePer300}, true, {301}, 0, true},
        {"1 per 300 s, the newest of two shows counts", {onePer300}, true, {600, 10}, 0, false},
        {"3 per hour with two shows", {threePerHour}, true, {5, 1}, 0, true},
        {"3 per hour with three shows in it", {threePerHour}, true, {3000, 5, 1}, 0, false},
        {"3 per hour, the third newest an hour ago", {threePerHour}, true, {3601, 5, 1}, 0, true},
        {"a limit of 0 shows passes", {{LimitType::MaxNumberInTimeFrame, 0, 300, 0}}, true, {1}, 0, true},
        {"two levels: one finished", {twoLevels}, true, {}, 1, false},
        {"two levels: two finished", {twoLevels}, true, {}, 2, true},
        {"all must pass, one fails", {onePer300, twoLevels}, true, {10}, 2, false},
        {"one is enough, one passes", {onePer300, twoLevels}, false, {10}, 2, true},
        {"one is enough, none passes", {onePer300, twoLevels}, false, {10}, 1, false},
        {"no limits", {}, true, {1}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = placement(AdLocation::LevelComplete, {}, c.limits);
        p->allLimitsMustBeOk = c.allMustPass;
        // timesWhenShown runs from oldest to newest, so the ages in the table are written in
        // falling order. With {600, 10} the last entry, 10 s ago, is the newest and blocks.
        for (double ago : c.showsSecondsAgo) p->timesWhenShown.push_back(engine::Time::now().addSeconds(-ago));
        p->numOfLevelsShown = c.levelsSinceShow;
        EXPECT_EQ(p->CanShowAd(), c.allowed);
    }
    // This placement has no limits, which alone would allow a show, so the refusal comes from
    // isEnabled.
    auto disabled = placement(AdLocation::Start, {});
    disabled->isEnabled = false;
    EXPECT_FALSE(disabled->CanShowAd());
}

TEST_F(AdPlacementSettingsTest, AShowResetsTheLevelCountAndTheNextTimeFollowsTheFirstTimeLimit) {
    // The level limit stands first on purpose: GetNextAvailableTime has to pass over it and use
    // the 300 s of the time limit.
    auto p = placement(AdLocation::LevelComplete, {},
                       {{LimitType::MaxNumberInLevelFrame, 0, 0, 2}, {LimitType::MaxNumberInTimeFrame, 1, 300, 0}});
    EXPECT_EQ(p->GetNextAvailableTime(), engine::Time::now()) << "no show yet";
    p->LevelDone();
    p->LevelDone();
    p->DidShowAd();
    // The fake clock does not move between DidShowAd and this line, so this equals the stored show
    // time and shown + 300 s can be compared exactly.
    const engine::DateTime shown = engine::Time::now();
    EXPECT_EQ(p->numOfLevelsShown, 0);
    EXPECT_FALSE(p->CanShowAd());
    EXPECT_EQ(p->GetNextAvailableTime(), shown.addSeconds(300));
    run(301);
    // Once the wait is over the result is the current time, not the moment 1 s ago when the limit
    // ended. Levels play no part in it: CanShowAd below still refuses until two levels are done.
    EXPECT_EQ(p->GetNextAvailableTime(), engine::Time::now());
    p->LevelDone();
    EXPECT_FALSE(p->CanShowAd()) << "one level since the show";
    p->LevelDone();
    EXPECT_TRUE(p->CanShowAd());
}

TEST_F(AdPlacementSettingsTest, OnlyTheNewestElevenShowTimesSurviveARestart) {
    auto p = placement(AdLocation::LevelComplete, {});
    // The shows lie 1 s apart, so each has its own time and the entries that survive can be
    // identified.
    for (int i = 0; i < 15; ++i) {
        p->DidShowAd();
        run(1);
    }
    const std::vector<engine::DateTime> shown = p->timesWhenShown;
    ASSERT_EQ(shown.size(), 15u);
    restartEngine();
    // Uses the same location as before, because the storage key is built from it: LevelComplete
    // gives p_LevelComplete_times.
    auto again = placement(AdLocation::LevelComplete, {});
    again->LoadTimes();
    ASSERT_EQ(again->timesWhenShown.size(), 11u);
    // Of 15 shows, indexes 0 to 14, the newest 11 are kept, so the first survivor is index 15 - 11
    // = 4 and the last is 14. The list in memory was not cut; the limit shows only in what is
    // stored.
    EXPECT_EQ(again->timesWhenShown.front().toBinary(), shown[4].toBinary());
    EXPECT_EQ(again->timesWhenShown.back().toBinary(), shown[14].toBinary());
    EXPECT_LT(std::stoll(*game::PrefsStringArray::Decode(store().getString("p_LevelComplete_times"))->begin()), 0)
        << "local binary dates are negative numbers";

    store().setString("p_LevelComplete_times", "not an array");
    engine::LogCapture log;
    // The object still holds the 11 times loaded above, so this also shows that unreadable text
    // clears them instead of leaving old values in place.
    again->LoadTimes();
    EXPECT_TRUE(again->timesWhenShown.empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "cannot be read"));
}

TEST_F(AdPlacementSettingsTest, TheStoredArrayFormRoundTripsAndRefusesBrokenText) {
    // An empty entry and a 255-character one have to come back unchanged, along with a negative
    // number like those the show times are stored as.
    const std::vector<std::string> entries{"-8584", "", std::string(255, 'x')};
    EXPECT_EQ(game::PrefsStringArray::Decode(game::PrefsStringArray::Encode(entries)), entries);
    // Decode reports broken text through an empty result, so a caller must test it before use and
    // never gets part of an array.
    for (const char* bad : {"", "no bar", "AwE=|", "AQ==|x", "AwI=|a"}) EXPECT_FALSE(game::PrefsStringArray::Decode(bad)) << bad;
}

TEST_F(AdPlacementSettingsTest, FormatTestsAndMisconfiguredUnitPairsShowNothing) {
    using T = AdUnitId::AdType;
    // Regular and native interstitials count as the same format, but one banner in the list is
    // enough to make the answer false. A placement without units is not rewarded either.
    EXPECT_TRUE(placement(AdLocation::Start, {unit("a", T::Interstitial), unit("b", T::NativeInterstitial)})->IsInterstitial());
    EXPECT_FALSE(placement(AdLocation::Start, {unit("a", T::Interstitial), unit("b", T::Banner)})->IsInterstitial());
    EXPECT_FALSE(placement(AdLocation::Start, {})->IsRewarded());
    EXPECT_TRUE(placement(AdLocation::GameScreen, {unit("a", T::NativeBanner)})->IsBanner());

    auto native = unit("native", T::NativeInterstitial);
    native->isNative = true;
    auto regular = unit("regular", T::Interstitial);
    auto wrongOrder = placement(AdLocation::Start, {native, regular});
    engine::LogCapture log;
    wrongOrder->TryAndShowInterstitial();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "first must be regular, second must be native interstitial"));
    // The regular unit was not bound to the placement, so the call gave up before choosing a unit
    // to show.
    EXPECT_FALSE(regular->HasCurrentPlacement());
    placement(AdLocation::Start, {})->TryAndShowBanner();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "No Ad Units"));

    auto anzu = unit("anzu", T::Interstitial);
    anzu->adProvider = AdUnitId::AdProvider::Anzu;
    auto byAnzu = placement(AdLocation::Start, {anzu});
    // Its only unit belongs to this provider, and CheckIfEnabled then switches the whole placement
    // off, not just the unit.
    byAnzu->CheckIfEnabled();
    EXPECT_FALSE(byAnzu->isEnabled);
}

TEST_F(AdPlacementSettingsTest, ARemoteDocumentReplacesTheSettingsButNotTheUnits) {
    auto u = unit("a", AdUnitId::AdType::Interstitial);
    auto p = placement(AdLocation::LevelComplete, {u}, {{LimitType::MaxNumberInLevelFrame, 0, 0, 3}});
    p->allLimitsMustBeOk = false;
    // The document leaves out location and allLimitsMustBeOk, and both fall back to defaults
    // instead of keeping LevelComplete and false. The limit list is replaced, not extended, so it
    // still has one entry.
    p->LoadFromJson(R"({"uniqueId": "remote", "limitConditions": [{"limitType": 0, "numOfImpressions": 2, "timeLimit": 60}]})");
    EXPECT_EQ(p->location, AdLocation::Start) << "a missing location takes the default";
    EXPECT_TRUE(p->allLimitsMustBeOk);
    EXPECT_EQ(p->uniqueId, "remote");
    ASSERT_EQ(p->limitConditions.size(), 1u);
    EXPECT_EQ(p->limitConditions[0].numOfImpressions, 2);
    EXPECT_EQ(p->adUnitIds.size(), 1u);
    p->LoadFromJson("{broken");
    EXPECT_EQ(p->uniqueId, "remote") << "bad JSON changes nothing";

    // A unit merges where a placement replaces: fields not in the document keep their values.
    // Enums arrive as numbers, and 3 has to remain RewardedVideo for such documents to keep their
    // meaning.
    u->LoadFromJson(R"({"adUnitIdAndroid": "remote-unit", "adType": 3})");
    EXPECT_EQ(u->adUnitIdAndroid, "remote-unit");
    EXPECT_EQ(u->adType, AdUnitId::AdType::RewardedVideo);
    EXPECT_EQ(u->uniqueId, "a") << "absent fields keep their values";
}

} // namespace
