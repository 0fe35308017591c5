// Attribution on the local backend, which records what it is told: it
// starts only with the player's consent (not refused, not under age, not
// unknown), turns the conversion data into user properties once per
// install, asks for a fresh remote fetch once it is known, and reports ad
// revenue as a record and two events.
#include "support/LevelTestUtil.h"

#include "game/analytics/EventLoggingController.h"
#include "game/Constants.h"
#include "game/startup/AttributionController.h"
#include "game/startup/ConsentAnswers.h"

using namespace level_test;
using game::AttributionController;

namespace {

// Starts the engine with only the event controller in the world. Each test adds the attribution
// object itself, so it can first arrange the consent answers or the conversion data that the start
// will meet.
class AttributionTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        events = add<game::EventLoggingController>("Events");
        game::Constants::firebaseLogEnabled = true;
    }
    // Lets one frame pass between adding the component and starting it, and two more before
    // returning, so the caller can read the results straight away. It makes a new object named
    // "Attribution" on every call, so a test that calls it twice has to destroy the first one in
    // between.
    AttributionController* startAttribution() {
        auto* a = add<AttributionController>("Attribution");
        a->devKey = "dev-key-from-settings";
        frames(1);
        a->StartAttribution();
        frames(2);
        return a;
    }
    // Looks for the text inside each recorded line, so a test can name one JSON member without
    // spelling out the whole record. A false result also serves as proof that something was not
    // written.
    bool recorded(const std::string& text) const {
        for (const std::string& line : doubles.attribution->recorded())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    game::EventLoggingController* events = nullptr;
};

TEST_F(AttributionTest, NothingStartsWithoutTheConsentThatAllowsIt) {
    struct Case {
        const char* name;
        std::function<void(engine::SettingsStore&)> answers;
        bool starts;
    };
    const Case cases[] = {
        {"allowed", [](engine::SettingsStore&) {}, true},
        {"analytics refused", [](engine::SettingsStore& s) { s.setInt("gdprConsentAnalytics", 0); }, false},
        {"under age", [](engine::SettingsStore& s) { s.setInt("userAgePrefsKey", 12); }, false},
        {"not known yet", [](engine::SettingsStore& s) { s.deleteKey("gdprConsentStatus"); }, false},
    };
    for (const Case& c : cases) {
        // The "allowed" case runs first, so a double shared by the cases would still report a
        // start in the refused ones. The new one goes into the fixture, which the test reads, and
        // into the service table, which the game code uses.
        doubles.attribution = std::make_shared<platform::LocalAttribution>(engine::Json(), fs::path());
        platform::services().attribution = doubles.attribution;
        // Answers stay in the store from case to case, so the allowed state is put back first.
        // Otherwise the analytics refusal of the second case would still stand in the third and
        // hide whether the age alone stops the start.
        store().deleteKey("userAgePrefsKey");
        store().setString("gdprConsentStatus", "NotRequired");
        store().setInt("gdprConsentAnalytics", 1);
        c.answers(store());
        startAttribution();
        EXPECT_EQ(doubles.attribution->started(), c.starts) << c.name;
        // A refused start has to leave no record at all, not just an unset flag.
        EXPECT_EQ(doubles.attribution->recorded().empty(), !c.starts) << c.name;
        world().destroy(world().find("Attribution"));
        frames(1);
    }
}

TEST_F(AttributionTest, AnOrganicInstallSetsItsPropertiesOnceAndAsksForAFreshFetch) {
    startAttribution();
    EXPECT_TRUE(doubles.attribution->started());
    EXPECT_EQ(doubles.analytics->userProperties["af_campaign_name"], "Organic");
    EXPECT_EQ(doubles.analytics->userProperties["af_adset_name"], "None");
    EXPECT_EQ(AttributionController::campaignName, "Organic");
    EXPECT_EQ(store().getString("af_status_set"), "true");
    EXPECT_TRUE(AttributionController::conversionSet);
    // Only three frames have run by now, far less than the half second; the 0.6 s below carry the
    // clock past it.
    EXPECT_FALSE(AttributionController::fetchDataAsyncAAF) << "asked 0.5 s later";
    seconds(0.6);
    EXPECT_TRUE(AttributionController::fetchDataAsyncAAF);
    EXPECT_FALSE(recorded("dev-key-from-settings")) << "the key is never written";

    // The next launch, now a paid install: the properties stay as they were.
    doubles.analytics->userProperties.clear();
    world().destroy(world().find("Attribution"));
    frames(1);
    doubles.attribution = std::make_shared<platform::LocalAttribution>(engine::Json(), fs::path());
    platform::services().attribution = doubles.attribution;
    // These data would name the campaign "Spring", so if the mark in the store were ignored, new
    // entries would show up in the map cleared above.
    doubles.attribution->setConversion({{"af_status", "Non-organic"}, {"campaign", "Spring"}});
    startAttribution();
    EXPECT_TRUE(doubles.analytics->userProperties.empty());
}

TEST_F(AttributionTest, APaidInstallNamesItsCampaignWithUnknownForMissingMembers) {
    doubles.attribution->setConversion({{"af_status", "Non-organic"}, {"campaign", "Spring"}, {"af_c_id", "42"},
                                        {"media_source", "video"}});
    startAttribution();
    // The whole map is compared, so a property too many fails as well as a missing one. The ad
    // set's name and id were not in the data and read "Unknown".
    const std::map<std::string, std::string> expected{{"af_campaign_name", "Spring"}, {"afCampaignId", "42"},
                                                      {"af_adset_name", "Unknown"}, {"afAdSetId", "Unknown"},
                                                      {"engage_ad_media_users", "video"}};
    EXPECT_EQ(doubles.analytics->userProperties, expected);
    EXPECT_EQ(AttributionController::campaignName, "Spring");
}

TEST_F(AttributionTest, AFailedConversionSetsNoPropertiesButStillAsksForTheFetch) {
    doubles.attribution->setConversion({}, "timeout");
    startAttribution();
    EXPECT_TRUE(doubles.analytics->userProperties.empty());
    // conversionSet means that an answer came, not that it was a good one. The stored mark stays
    // absent, so the failure does not use up the install's one chance to set its properties.
    EXPECT_TRUE(AttributionController::conversionSet);
    EXPECT_FALSE(store().hasKey("af_status_set"));
    seconds(0.6);
    EXPECT_TRUE(AttributionController::fetchDataAsyncAAF);
}

TEST_F(AttributionTest, AdRevenueGoesAsARecordAndTwoEventsInUsDollars) {
    AttributionController* a = startAttribution();
    a->LogAdRevenue(0.0123, "unit-7", "RewardedVideo", "HintVideo");
    EXPECT_TRUE(recorded("\"adRevenue\":0.0123"));
    EXPECT_TRUE(recorded("\"placement\":\"HintVideo\""));
    // The record holds the amount as a number, the events hold it as text, and the second event
    // carries the same amount negated. The match runs across several members, so it also depends
    // on their order in the recorded JSON.
    EXPECT_TRUE(recorded("\"event\":\"ltv_adrevenue\",\"values\":{\"af_currency\":\"USD\",\"af_revenue\":\"0.0123\"}"));
    EXPECT_TRUE(recorded("\"event\":\"ltv_adrevenue_cancel\",\"values\":{\"af_currency\":\"USD\",\"af_revenue\":\"-0.0123\"}"));
}

} // namespace
