// The one accessor: always usable, the installed set while a scope lives,
// the one before it after, and local defaults in any slot left empty.
#include "PlatformTestUtil.h"

#include "platform/Services.h"
#include "platform/doubles/ServiceDoubles.h"

using namespace platform_test;

TEST(Services, ScopesNestAndEmptySlotsGetLocalDefaults) {
    platform::Services& fallback = platform::services();
    EXPECT_TRUE(fallback.store && fallback.ads && fallback.analytics && fallback.gameServices && fallback.packs &&
                fallback.consent && fallback.notifications && fallback.remoteConfig && fallback.device && fallback.vibration && fallback.links &&
                fallback.share && fallback.review && fallback.dialog && fallback.cursor);
    {
        platform::ServiceDoubles doubles;
        EXPECT_EQ(platform::services().device.get(), doubles.device.get());
        {
            platform::Services partial;
            auto device = std::make_shared<platform::DeviceServicesDouble>();
            partial.device = device;
            platform::ServicesScope scope(partial);
            EXPECT_EQ(platform::services().device.get(), device.get());
            ASSERT_TRUE(platform::services().analytics);
            platform::services().analytics->logEvent("kept in memory", {}); // a local sink, no file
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
