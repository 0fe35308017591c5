// The one accessor: always usable, the installed set while a scope lives,
// the one before it after, and local defaults in any slot left empty.
#include "PlatformTestUtil.h"

#include "platform/Services.h"
#include "platform/doubles/ServiceDoubles.h"

using namespace platform_test;

// Checks what platform::services() hands out, by pointer identity for what is installed and by
// visible effects for what the services do. A scope or a set of doubles takes effect when it is
// constructed and is undone when its block ends, so the nesting of blocks is the order under test.
// Tests with delayed answers create an engine::FrameLoop first and step it by hand, which fixes
// the frame on which a callback may run.
TEST(Services, ScopesNestAndEmptySlotsGetLocalDefaults) {
    // Taken before any scope exists, so the last check can compare addresses and show that the
    // very same object is back, not an equal one.
    platform::Services& fallback = platform::services();
    EXPECT_TRUE(fallback.store && fallback.ads && fallback.analytics && fallback.gameServices && fallback.packs &&
                fallback.consent && fallback.notifications && fallback.remoteConfig && fallback.device && fallback.vibration && fallback.links &&
                fallback.share && fallback.review && fallback.dialog && fallback.cursor);
    {
        platform::ServiceDoubles doubles;
        EXPECT_EQ(platform::services().device.get(), doubles.device.get());
        {
            // Only the device slot is filled; the scope has to supply the other services itself.
            platform::Services partial;
            auto device = std::make_shared<platform::DeviceServicesDouble>();
            partial.device = device;
            platform::ServicesScope scope(partial);
            EXPECT_EQ(platform::services().device.get(), device.get());
            ASSERT_TRUE(platform::services().analytics);
            platform::services().analytics->logEvent("kept in memory", {}); // a local sink, no file
            // The outer doubles saw nothing, so an empty slot is not inherited from the enclosing
            // scope.
            EXPECT_TRUE(doubles.analytics->events.empty());
        }
        EXPECT_EQ(platform::services().device.get(), doubles.device.get());
    }
    EXPECT_EQ(&platform::services(), &fallback);
}

TEST(Services, TheAppSetReadsItsProfileAndWritesIntoTheDataFolder) {
    test_support::TempDir tmp;
    platform::Services set = platform::Services::local(
        platform::DeviceProfile::fromJson(Json::parse(R"({"device": {"language": "fr"}})")), {tmp.path(), {}});
    platform::ServicesScope scope(set);
    EXPECT_EQ(platform::services().device->localeLanguage(), "fr");
    platform::services().analytics->logEvent("app_open", {});
    EXPECT_EQ(lines(tmp.path() / "analytics.jsonl").size(), 1u);
}

TEST(Services, ScriptedDoublesAnswerOnTheFrameTheTestAsks) {
    engine::FrameLoop loop(nullptr, 1);
    platform::ServiceDoubles doubles;
    // Both calls below are made before any frame and share this one scripted answer: frames one
    // and two deliver nothing, frame three delivers false to each callback.
    doubles.gameServices->signInAnswer = platform::Scripted::failure(2);
    std::vector<bool> answers;
    platform::services().gameServices->signIn([&](bool ok) { answers.push_back(ok); });
    platform::services().gameServices->signIn([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(doubles.gameServices->signInCalls, 2);
    loop.frame();
    loop.frame();
    EXPECT_TRUE(answers.empty()) << "two frames of delay: the answer comes on the third";
    loop.frame();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

TEST(Services, TheDeviceSectionsReachTheirLocalServices) {
    engine::FrameLoop loop(nullptr, 1);
    engine::LogCapture log;
    Json profile = Json::parse(R"({
        "device": {"reachability": "Carrier", "systemLanguage": "ChineseTraditional"},
        "links": {"storeAddress": "https://store.example"},
        "review": {"requestError": "StoreNotFound"},
        "dialog": {"answer": "Decline", "answerFrames": 0}
    })");
    platform::Services set = platform::Services::local(platform::DeviceProfile::fromJson(profile), {});
    platform::ServicesScope scope(set);
    platform::Services& s = platform::services();
    EXPECT_EQ(s.device->reachability(), platform::Reachability::Carrier);
    EXPECT_EQ(s.device->systemLanguage(), platform::SystemLanguage::ChineseTraditional);
    // The result says the link was only logged, so the log is where the built address can be
    // checked: storeAddress comes first and the package name ends it as the id.
    EXPECT_EQ(s.links->openStorePage("com.example.game", platform::CallOrigin::UserAction), platform::LinkResult::Logged)
        << "no window in this session";
    EXPECT_TRUE(log.contains("https://store.example/store/apps/details?id=com.example.game"));

    std::string error, pressed;
    s.review->requestReviewFlow([&](const platform::ReviewAnswer& a) { error = a.error; });
    // The callback receives the button's text, not its role: "Decline" arrives as "Quit", the
    // third text given to setTexts.
    s.dialog->init({nullptr, [&](const std::string& button) { pressed = button; }});
    s.dialog->setTexts("Offline", "Settings", "Quit");
    s.dialog->showDialog();
    loop.frame();
    EXPECT_EQ(error, "StoreNotFound");
    EXPECT_EQ(pressed, "Quit");
}
