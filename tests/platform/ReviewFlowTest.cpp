// The review flow: request, then launch; a request from the settings falls
// back to the store page when a step fails or the flow ends within 1.5 s,
// one from elsewhere never does. Run against the scripted doubles and
// against the local review's profile.
#include "PlatformTestUtil.h"

#include "engine/core/Time.h"
#include "platform/device/LocalStoreReview.h"
#include "platform/device/ReviewFlow.h"
#include "platform/doubles/ServiceDoubles.h"

#include <optional>

using namespace platform_test;
using platform::CallOrigin;
using platform::ReviewEnd;
using platform::Scripted;

class ReviewFlowTest : public PlatformFixture {
protected:
    std::optional<ReviewEnd> runFlow(bool fromSettings, int maxFrames = 200) {
        std::optional<ReviewEnd> end;
        flow.start("com.example.game", fromSettings, CallOrigin::UserAction, [&](ReviewEnd e) { end = e; });
        EXPECT_TRUE(flow.running());
        for (int i = 0; i < maxFrames && !end; ++i) frames();
        EXPECT_FALSE(flow.running());
        return end;
    }
    platform::ServiceDoubles doubles;
    platform::ReviewFlow flow;
};

TEST_F(ReviewFlowTest, OnlyASettingsRequestFallsBackToTheStorePage) {
    // At 60 frames a second the launch answer below comes after 2 + delay frames.
    struct Case {
        const char* name;
        Scripted request, launch;
        bool fromSettings;
        ReviewEnd end;
    } cases[] = {
        {"slow flow from settings", Scripted::success(), Scripted::success(120), true, ReviewEnd::Launched},
        {"fast flow from settings", Scripted::success(), Scripted::success(30), true, ReviewEnd::StorePage},
        {"request error from settings", Scripted::failure(), Scripted::success(120), true, ReviewEnd::StorePage},
        {"launch error from settings", Scripted::success(), Scripted::failure(120), true, ReviewEnd::StorePage},
        {"fast flow from the rating dialog", Scripted::success(), Scripted::success(0), false, ReviewEnd::Launched},
        {"request error from the rating dialog", Scripted::failure(), Scripted::success(), false, ReviewEnd::Failed},
        {"launch error from the rating dialog", Scripted::success(), Scripted::failure(), false, ReviewEnd::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doubles.links->storePages.clear();
        doubles.review->requestAnswer = c.request;
        doubles.review->launchAnswer = c.launch;
        EXPECT_EQ(runFlow(c.fromSettings), c.end);
        std::vector<platform::LinkCall> expected;
        if (c.end == ReviewEnd::StorePage) expected.push_back({"com.example.game", CallOrigin::UserAction});
        EXPECT_EQ(doubles.links->storePages, expected);
    }
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "requestFlowOperation error : ScriptedError"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "launchFlowOperation error : ScriptedError"));
}

TEST_F(ReviewFlowTest, TheLaunchUsesTheRequestsInformationAndANewStartDropsTheRunningOne) {
    doubles.review->launchAnswer = Scripted::success(100);
    std::vector<ReviewEnd> ends;
    flow.start("com.example.game", true, CallOrigin::UserAction, [&](ReviewEnd e) { ends.push_back(e); });
    frames(3);
    EXPECT_EQ(doubles.review->launchedInfos, std::vector<int>{1});
    flow.start("com.example.game", true, CallOrigin::UserAction, [&](ReviewEnd e) { ends.push_back(e); });
    frames(200);
    EXPECT_EQ(ends, std::vector<ReviewEnd>{ReviewEnd::Launched}) << "the first run's answer was dropped";
    EXPECT_EQ(doubles.review->requests, 2);
    EXPECT_EQ(doubles.review->launchedInfos, (std::vector<int>{1, 2}));
}

TEST_F(ReviewFlowTest, TheLocalReviewAnswersAsItsProfileSays) {
    struct Case {
        const char* profile;
        bool fromSettings;
        ReviewEnd end;
        const char* line;
    } cases[] = {
        {R"({})", true, ReviewEnd::Launched, "review flow launched"},
        {R"({"launchFrames": 10})", true, ReviewEnd::StorePage, "review flow launched"},
        {R"({"requestError": "StoreNotFound"})", true, ReviewEnd::StorePage,
         "review flow request fails: StoreNotFound"},
        {R"({"launchError": "NetworkError"})", false, ReviewEnd::Failed, "review flow launch fails: NetworkError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        engine::LogCapture lines;
        doubles.links->storePages.clear();
        doubles.review.reset();
        platform::Services set;
        set.review = std::make_shared<platform::LocalStoreReview>(Json::parse(c.profile));
        set.links = doubles.links;
        platform::ServicesScope scope(set);
        EXPECT_EQ(runFlow(c.fromSettings), c.end);
        EXPECT_EQ(doubles.links->storePages.size(), c.end == ReviewEnd::StorePage ? 1u : 0u);
        EXPECT_TRUE(lines.contains(c.line)) << c.line;
    }
}

TEST_F(ReviewFlowTest, ALaunchWithInformationNoRequestGaveFails) {
    platform::LocalStoreReview review(Json::object());
    std::optional<platform::ReviewAnswer> answer;
    review.launchReviewFlow(7, [&](const platform::ReviewAnswer& a) { answer = a; });
    frames();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->error, "InvalidRequest");
}
