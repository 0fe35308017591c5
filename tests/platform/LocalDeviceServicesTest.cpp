// The local device: what it reports comes from the profile, with defaults
// that keep a desktop reachable and English; vibration, toasts, cursor and
// the share sheet are log lines.
#include "PlatformTestUtil.h"

#include "platform/device/LocalCursor.h"
#include "platform/device/LocalDeviceServices.h"
#include "platform/device/LocalShareSheet.h"
#include "platform/device/LocalVibration.h"

#include "engine/render/WindowCursor.h"

#include <optional>

using namespace platform_test;
using platform::PlatformKind;
using platform::Reachability;
using platform::SystemLanguage;

class LocalDeviceServicesTest : public PlatformFixture {};

TEST_F(LocalDeviceServicesTest, TheProfileSaysWhatTheDeviceReports) {
    // Where the next test names a default, the value here differs from it, so a getter that
    // ignored the profile would fail. The lower-case carrier shows that names match whatever their
    // case.
    platform::LocalDeviceServices device(Json::parse(R"({
        "reachability": "carrier", "language": "hr", "systemLanguage": "SerboCroatian",
        "deviceModel": "Phone 7", "deviceName": "dev-phone", "systemMemoryMB": 1500,
        "osVersion": 27, "platform": "Mobile", "appVersionCode": 57, "appVersionName": "2.3"
    })"));
    EXPECT_EQ(device.reachability(), Reachability::Carrier);
    EXPECT_TRUE(device.networkReachable());
    EXPECT_EQ(device.systemLanguage(), SystemLanguage::SerboCroatian);
    EXPECT_EQ(device.localeLanguage(), "hr");
    EXPECT_EQ(device.deviceModel(), "Phone 7");
    EXPECT_EQ(device.deviceName(), "dev-phone");
    EXPECT_EQ(device.systemMemoryMB(), 1500);
    EXPECT_EQ(device.osVersion(), 27);
    EXPECT_EQ(device.platformKind(), PlatformKind::Mobile);
    EXPECT_EQ(device.appVersion().code, 57);
    EXPECT_EQ(device.appVersion().name, "2.3");
}

TEST_F(LocalDeviceServicesTest, DefaultsAreAReachableEnglishDesktop) {
    platform::LocalDeviceServices device(Json::object());
    EXPECT_EQ(device.reachability(), Reachability::LocalNetwork);
    EXPECT_EQ(device.systemLanguage(), SystemLanguage::English);
    EXPECT_EQ(device.localeLanguage(), "en");
    EXPECT_EQ(device.deviceModel(), "Desktop");
    // The device name and the memory have no fixed default to compare with, so the test asks only
    // for a name that is not empty and an amount above zero.
    EXPECT_FALSE(device.deviceName().empty());
    EXPECT_GT(device.systemMemoryMB(), 0) << "the machine's memory";
    EXPECT_EQ(device.platformKind(), PlatformKind::Desktop);
    EXPECT_EQ(device.osVersion(), 33);

    // The older switch still says "no network" when no kind is given.
    EXPECT_EQ(platform::LocalDeviceServices(Json::parse(R"({"networkReachable": false})")).reachability(),
              Reachability::None);
    // networkReachable() follows the reachability field, so None there is enough without the older
    // switch.
    EXPECT_FALSE(platform::LocalDeviceServices(Json::parse(R"({"reachability": "None"})")).networkReachable());
}

TEST_F(LocalDeviceServicesTest, TheSystemLanguageFollowsTheLocaleCodeUnlessTheProfileNamesIt) {
    // The code goes in as the profile's language, with no systemLanguage beside it, so the result
    // comes from the code alone.
    struct Case {
        const char* code;
        SystemLanguage language;
    } cases[] = {
        {"fr", SystemLanguage::French},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh-CN", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"hr", SystemLanguage::SerboCroatian},
        {"sr", SystemLanguage::SerboCroatian},
        {"bs", SystemLanguage::SerboCroatian},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb", SystemLanguage::Norwegian},
        {"fil", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Both - and _ separate the parts of a code. For Chinese the later parts matter: zh and
        // zh-CN are simplified, zh_TW and zh-Hant-HK traditional. The code fil is Unknown and not
        // Finnish, so the language part must match whole and not by its first two letters.
        EXPECT_EQ(platform::LocalDeviceServices(Json{{"language", c.code}}).systemLanguage(), c.language);
    }
    // The named language wins over the one that hr would give, and its case does not matter.
    EXPECT_EQ(platform::LocalDeviceServices(Json::parse(R"({"language": "hr", "systemLanguage": "chinesetraditional"})"))
                  .systemLanguage(),
              SystemLanguage::ChineseTraditional);
}

TEST_F(LocalDeviceServicesTest, BadFieldsAreLoggedAndTakeTheirDefaults) {
    // Each of the first four fields is bad in its own way: an unknown word, a number for a name,
    // two names in one string, and text for a number. The good language field stays usable beside
    // them.
    platform::LocalDeviceServices device(Json::parse(R"({
        "reachability": "wifi", "systemLanguage": 3, "platform": "Mobile, Desktop", "systemMemoryMB": "lots",
        "language": "de"
    })"));
    EXPECT_EQ(device.reachability(), Reachability::LocalNetwork);
    // The fallback is the language of the code de, not the English that an empty profile gives.
    EXPECT_EQ(device.systemLanguage(), SystemLanguage::German) << "the locale's language";
    EXPECT_EQ(device.platformKind(), PlatformKind::Desktop) << "one name, not a list";
    // A bad value gives 0, unlike an absent one, which gives the machine's memory.
    EXPECT_EQ(device.systemMemoryMB(), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "field \"reachability\" is not one of None, Carrier, LocalNetwork"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "field \"systemLanguage\" is not one of"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "field \"platform\" is not one of"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "field \"systemMemoryMB\" has the wrong type"));
}

TEST_F(LocalDeviceServicesTest, DesktopStandInsLogWhatTheyWouldDo) {
    platform::LocalDeviceServices device(Json::object());
    // These calls return nothing to check, so the lines they log, looked up at the end of the
    // test, are the evidence.
    device.showToast("No Internet Connection");
    device.openSettings(platform::SettingsScreen::Wifi);
    device.moveToBack();
    platform::LocalVibration vibration;
    vibration.vibrate(50);
    vibration.vibratePattern({0, 50, 50, 50});
    vibration.vibrateStandard();
    // The cursor is the window's: set, it shows the hover picture; reset, the arrow.
    platform::LocalCursor cursor;
    cursor.setCursor("UI/HoverCursor", 4, 2, platform::CursorMode::ForceSoftware);
    EXPECT_TRUE(engine::WindowCursor::state().hover);
    EXPECT_EQ(engine::WindowCursor::state().image, "UI/HoverCursor");
    // The window cursor's state is static and shared by the whole program, so this reset also
    // keeps the hover picture out of later tests.
    cursor.resetCursor();
    EXPECT_FALSE(engine::WindowCursor::state().hover);
    // Checks only that each line was logged, not in which order.
    for (const char* line : {"toast: No Internet Connection", "open settings: Wi-Fi", "app moved to the back",
                             "vibrate 50 ms", "vibrate pattern 0 50 50 50", "vibrate standard", "cursor UI/HoverCursor",
                             "cursor reset"})
        EXPECT_TRUE(log.contains(engine::LogLevel::Info, line)) << line;
}

TEST_F(LocalDeviceServicesTest, AShareIsLoggedAndReportedDoneOnALaterDrain) {
    platform::LocalShareSheet sheet;
    std::optional<bool> done;
    sheet.share("Playing the escape game", "https://example.org/game", [&](bool ok) { done = ok; });
    EXPECT_FALSE(done) << "answered inside the call";
    // Looked up before any frame has run: the log line is written inside the call, and only the
    // answer waits.
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "share: Playing the escape game https://example.org/game"));
    frames();
    EXPECT_EQ(done, true);
    sheet.share("Text only", "", nullptr); // no callback: nothing to call
    frames();
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "share: Text only"));
}
