// The device profile: sections by name, and every way a profile can be bad
// ending in defaults with a log line.
#include "PlatformTestUtil.h"

#include "platform/Services.h"
#include "platform/device/LocalDeviceServices.h"

using namespace platform_test;

// Feeds device profiles to the platform services, from files and from parsed JSON, and checks what
// the services then report. A good profile is followed through Services::local to the device and
// sign-in answers; bad ones have to leave usable defaults and an error in the fixture's log. The
// tests share the fixture's temporary folder, log capture and frame pump.
class DeviceProfileTest : public PlatformFixture {};

TEST_F(DeviceProfileTest, AGoodProfileDrivesEachServiceThroughItsSection) {
    fs::path file = tmp.path() / "profile.json";
    ASSERT_TRUE(engine::writeFileAtomic(file, R"({
        "device": {"networkReachable": false, "language": "ar", "osVersion": 29,
                   "appVersionCode": 42, "appVersionName": "4.2"},
        "gameServices": {"signIn": false}
    })"));
    platform::DeviceProfile profile = platform::DeviceProfile::load(file);
    EXPECT_TRUE(profile.loaded());
    platform::Services s = platform::Services::local(profile, {dataDir(), {}});

    EXPECT_FALSE(s.device->networkReachable());
    EXPECT_EQ(s.device->localeLanguage(), "ar");
    EXPECT_EQ(s.device->systemLanguage(), platform::SystemLanguage::Arabic);
    EXPECT_EQ(s.device->osVersion(), 29);
    EXPECT_EQ(s.device->appVersion().code, 42);
    EXPECT_EQ(s.device->appVersion().name, "4.2");
    // Starts as the opposite of the expected answer, so a callback that never runs fails the test
    // too.
    bool signedIn = true;
    s.gameServices->signIn([&](bool ok) { signedIn = ok; });
    frames();
    EXPECT_FALSE(signedIn);
}

TEST_F(DeviceProfileTest, ABadProfileIsLoggedAndEveryServiceTakesItsDefaults) {
    struct Case {
        const char* name;
        const char* text; // null: no file
        const char* logged;
    } cases[] = {
        {"missing", nullptr, "cannot be read"},
        {"not JSON", "{\"device\": ", "not valid JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one log; without clearing it, the "defaults" line of an earlier case
        // would satisfy a later one.
        log.clear();
        fs::path file = tmp.path() / (std::string(c.name) + ".json");
        if (c.text) {
            ASSERT_TRUE(engine::writeFileAtomic(file, c.text));
        }
        platform::DeviceProfile profile = platform::DeviceProfile::load(file);
        EXPECT_FALSE(profile.loaded());
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.logged));
        EXPECT_TRUE(log.contains("defaults"));
        // A profile that failed to load still answers section(), and a service built from that has
        // to work on its defaults.
        platform::LocalDeviceServices device(profile.section("device"));
        EXPECT_TRUE(device.networkReachable());
        EXPECT_EQ(device.localeLanguage(), "en");
    }
}

TEST_F(DeviceProfileTest, AFieldOfTheWrongTypeFallsBackAloneAndIsLogged) {
    platform::DeviceProfile profile = platform::DeviceProfile::fromJson(
        Json::parse(R"({"device": {"osVersion": "eleven", "language": "de"}, "ads": 7})"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "section \"ads\" is not an object"));
    platform::LocalDeviceServices device(profile.section("device"));
    // The bad osVersion falls back to 33 while the language beside it keeps its "de": one wrong
    // field does not discard its section.
    EXPECT_EQ(device.osVersion(), 33);
    EXPECT_EQ(device.localeLanguage(), "de");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "\"osVersion\" has the wrong type"));
    // A section that is not an object, here the number 7, reads as empty.
    EXPECT_TRUE(profile.section("ads").empty());
}
