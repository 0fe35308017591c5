// The audience segment: the model lists, the memory and tier thresholds, and
// the one send per run once the remote list and a second session are in.
#include "engine/log/Log.h"
#include "game/Constants.h"
#include "game/liveops/AudienceSegment.h"
#include "platform/doubles/ServiceDoubles.h"

#include <gtest/gtest.h>

using game::AudienceSegment;
using Segment = AudienceSegment::Segment;

// Drives one AudienceSegment on a faked device and records what it hands to its two hooks, so that
// nothing is really sent or fetched. A test sets the device, and the tier where it matters, and
// then either asks for the segment directly or reports the session and the remote data and looks
// at the recorded lists.
class AudienceSegmentTest : public ::testing::Test {
protected:
    AudienceSegmentTest() {
        // The flag is static and outlives a test, so it is reset here and again in the destructor.
        // Otherwise a tier 1 case would make every device in a later test high paying.
        game::Constants::isUserInTier1Country = false;
        segment.setUserProperty = [this](const std::string& name, const std::string& value) {
            properties.emplace_back(name, value);
        };
        segment.forceFetchWithDelay = [this](float seconds) { fetchDelays.push_back(seconds); };
    }
    ~AudienceSegmentTest() override { game::Constants::isUserInTier1Country = false; }
    void device(const std::string& model, int memoryMB) {
        doubles.device->model = model;
        doubles.device->memoryMB = memoryMB;
    }

    // Members are built in this order and destroyed in reverse, so the doubles and the log capture
    // are there for the whole life of the segment.
    platform::ServiceDoubles doubles;
    engine::LogCapture log;
    AudienceSegment segment;
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<float> fetchDelays;
};

TEST_F(AudienceSegmentTest, TheSegmentFollowsModelMemoryAndTier) {
    EXPECT_EQ(AudienceSegment::DefaultTopPayingDevices().size(), 43u);
    struct Case {
        const char* model;
        int memoryMB;
        bool tier1;
        Segment expected;
    };
    // The upper limit includes its value and the lower one does not: 8192 MB is high paying, 4097
    // a potential buyer, 4096 non-paying. Tier 1 lifts even 2048 MB to the top. The model rows
    // stay at 2048 MB outside tier 1, so only the name can lift them.
    const std::vector<Case> cases{
        {"Desktop", 8192, false, Segment::HighPaying},
        {"Desktop", 8191, false, Segment::PotentialBuyer},
        {"Desktop", 4097, false, Segment::PotentialBuyer},
        {"Desktop", 4096, false, Segment::NonPaying},
        {"Desktop", 2048, true, Segment::HighPaying},
        {"sm-s938u1", 2048, false, Segment::HighPaying}, // "SM-S938U" inside, ignoring case
        {"Google Pixel 9 Pro XL", 2048, false, Segment::HighPaying},
        {"Pixel 6", 2048, false, Segment::NonPaying},
        {"", 2048, false, Segment::NonPaying},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.memoryMB));
        device(c.model, c.memoryMB);
        game::Constants::isUserInTier1Country = c.tier1;
        EXPECT_EQ(segment.GetAudienceSegment(), c.expected);
    }
}

TEST_F(AudienceSegmentTest, ARemoteListReplacesTheBuiltInOneAndABadOneFallsBack) {
    device("SM-S938B", 2048);
    struct Case {
        const char* text;
        bool topPaying;
        bool warned;
    };
    const std::vector<Case> cases{
        {R"({"items": ["Pixel 6"]})", false, false},
        {R"({"items": []})", false, false}, // present but empty: no model is top-paying
        {R"({"items": ["sm-s938"]})", true, false},
        {"", true, false},                  // the built-in list
        {"{not json", true, true},
        {R"({"items": [1, 2]})", true, true},
        {R"(["SM-S938B"])", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.clear();
        // A valid list that does not match the model goes in first. A bad text that still ends as
        // top-paying has therefore gone back to the built-in list; keeping the previous list would
        // give false.
        segment.LoadTopPayingDevicesFromRemote(R"({"items": ["x"]})");
        segment.LoadTopPayingDevicesFromRemote(c.text);
        EXPECT_EQ(segment.IsTopPayingDevice(), c.topPaying);
        EXPECT_EQ(log.contains(engine::LogLevel::Warning, "AudienceSegment: Failed to parse top_paying_devices JSON: "),
                  c.warned);
    }
}

TEST_F(AudienceSegmentTest, TheSegmentIsSentOnceWhenBothConditionsAreInFromTheSecondSession) {
    // 6000 MB lies between the two limits, which gives the "potential_buyer" expected below.
    device("Desktop", 6000);
    segment.OnAudienceSegmentSessionReady(1);
    segment.OnAudienceSegmentDataReady();
    EXPECT_TRUE(properties.empty()) << "the first session sends nothing";
    EXPECT_FALSE(segment.segmentSet());

    // The data is not reported again: the call made during session 1 is remembered, and the second
    // session alone sets off the send.
    segment.OnAudienceSegmentSessionReady(2);
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0], (std::pair<std::string, std::string>{"user_audience_segment", "potential_buyer"}));
    EXPECT_EQ(fetchDelays, std::vector<float>{2.0f});
    EXPECT_TRUE(log.contains("AudienceSegment: potential_buyer (RAM: 6000 MB, Model: Desktop, Tier1: False)"));

    segment.OnAudienceSegmentDataReady();
    segment.OnAudienceSegmentSessionReady(3);
    EXPECT_EQ(properties.size(), 1u) << "once per run";
    EXPECT_EQ(fetchDelays.size(), 1u);

    // This instance has no hooks, so each one must be tested before it is called. Session 5 also
    // shows that any later session will do, not just the second.
    AudienceSegment other;
    other.OnAudienceSegmentDataReady();
    other.OnAudienceSegmentSessionReady(5);
    EXPECT_TRUE(other.segmentSet()) << "either order; no hooks: nothing else happens";
}
