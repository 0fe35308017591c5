// The review flow from the dialogs (the 1.5 s rule from the settings only),
// the links of GameDetails, the share text, and the app-open skip flag set
// by every action that leaves the app but feedback.
#include "support/LevelTestUtil.h"

#include "game/ads/AppOpenController.h"
#include "game/startup/GPlayAppReview.h"
#include "game/startup/GameDetails.h"

using namespace level_test;
using game::AppOpenController;
using game::GameDetails;
using platform::Scripted;

namespace {

// The tests drive GameDetails against recording platform doubles and look at what reached them:
// store pages, links, share texts and the static skip flag. The fixture starts the engine and adds
// the review component before any request is made; runReview then pumps frames until the flow has
// ended. Doubles and flag keep their contents between the rows of a table, so every row clears
// them before it acts.
class ReviewAndLinksTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        review = add<game::GPlayAppReview>("Review");
        // The store page opened by the review flow is compared with this name; the links test
        // compares with the packageName of GameDetails instead.
        review->packageName = "com.deskbound.test";
        frames(1);
    }
    // Pumps at most 600 frames, so a flow that never ends fails the test instead of hanging it. A
    // failed ASSERT leaves only this helper; the caller still goes on to its own checks.
    void runReview(bool fromSettings) {
        details.RateTheGame(callerFlow, fromSettings);
        for (int i = 0; i < 600 && review->reviewRunning(); ++i) frames(1);
        ASSERT_FALSE(review->reviewRunning());
    }
    game::GPlayAppReview* review = nullptr;
    GameDetails details;
    platform::ReviewFlow callerFlow;
};

} // namespace

// The delays 10 and 120 lie on either side of the 1.5 s rule. The failing launch is given the slow
// delay on purpose: it shows that the failure opens the page, not the speed.
TEST_F(ReviewAndLinksTest, OnlyAFastOrFailedReviewFromTheSettingsOpensTheStorePage) {
    struct Case {
        const char* name;
        Scripted request, launch;
        bool fromSettings;
        bool storePage;
    };
    for (const Case& c : {Case{"fast, settings", Scripted::success(), Scripted::success(10), true, true},
                          Case{"slow, settings", Scripted::success(), Scripted::success(120), true, false},
                          Case{"fast, rating dialog", Scripted::success(), Scripted::success(10), false, false},
                          Case{"request fails, settings", Scripted::failure(), Scripted::success(), true, true},
                          Case{"launch fails, settings", Scripted::success(), Scripted::failure(120), true, true},
                          Case{"request fails, rating dialog", Scripted::failure(), Scripted::success(), false, false}}) {
        SCOPED_TRACE(c.name);
        // Earlier rows would otherwise add to the count of exactly one store page.
        doubles.links->storePages.clear();
        doubles.review->requestAnswer = c.request;
        doubles.review->launchAnswer = c.launch;
        AppOpenController::skipNextAppOpenOnResume = false;
        runReview(c.fromSettings);
        // Expected in all rows, also when the request fails and no store page follows.
        EXPECT_TRUE(AppOpenController::skipNextAppOpenOnResume);
        EXPECT_EQ(review->isFromSettings, c.fromSettings);
        if (c.storePage) {
            ASSERT_EQ(doubles.links->storePages.size(), 1u);
            EXPECT_EQ(doubles.links->storePages[0].target, "com.deskbound.test");
        } else {
            EXPECT_TRUE(doubles.links->storePages.empty());
        }
    }
}

TEST_F(ReviewAndLinksTest, ANewRequestReplacesTheRunningOne) {
    doubles.review->launchAnswer = Scripted::success(10);
    details.RateTheGame(callerFlow, false);
    // One frame gets the first request under way, so the second arrives while it runs.
    frames(1);
    details.RateTheGame(callerFlow, true); // asked again from the settings
    for (int i = 0; i < 600 && review->reviewRunning(); ++i) frames(1);
    // The first request came from a dialog and would open no page, so a count of one shows that
    // the second request's flag decides.
    EXPECT_EQ(doubles.links->storePages.size(), 1u) << "only the second request's fallback";
    EXPECT_EQ(doubles.review->requests, 2);
}

// Each row calls one const method through a member pointer. The expected links are read from the
// same object, so the routing is checked and not the addresses themselves.
TEST_F(ReviewAndLinksTest, LinksLeaveTheAppAndSkipTheNextAppOpenAdExceptFeedback) {
    struct Case {
        const char* name;
        void (GameDetails::*action)() const;
        std::string link; // "" for the store page
        bool skip;
    };
    const GameDetails d;
    for (const Case& c : {Case{"privacy", &GameDetails::OpenPrivacy, d.privacyUrl, true},
                          Case{"more games", &GameDetails::MoreGames, d.moreGamesUrl, true},
                          Case{"credits", &GameDetails::OpenCreditsLink, d.creditsUrl, true},
                          Case{"feedback", &GameDetails::GiveFeedback, d.feedbackUrl, false},
                          Case{"store page", &GameDetails::OpenGamePage, "", true}}) {
        SCOPED_TRACE(c.name);
        doubles.links->links.clear();
        doubles.links->storePages.clear();
        // Reset per row, or the true left by "credits" would make the feedback row fail.
        AppOpenController::skipNextAppOpenOnResume = false;
        (d.*c.action)();
        EXPECT_EQ(AppOpenController::skipNextAppOpenOnResume, c.skip);
        if (c.link.empty()) {
            ASSERT_EQ(doubles.links->storePages.size(), 1u);
            EXPECT_EQ(doubles.links->storePages[0].target, d.packageName);
            EXPECT_EQ(doubles.links->storePages[0].origin, platform::CallOrigin::UserAction);
        } else {
            ASSERT_EQ(doubles.links->links.size(), 1u);
            EXPECT_EQ(doubles.links->links[0].target, c.link);
        }
    }
}

TEST_F(ReviewAndLinksTest, SharingHandsTheShareTextToTheShareSheet) {
    GameDetails d;
    // Lands between the title and the hashtags of the expected text, whose two literals the
    // compiler joins into one.
    d.shareShortLink = "https://deskbound.example/s";
    AppOpenController::skipNextAppOpenOnResume = false;
    d.ShareGame();
    ASSERT_EQ(doubles.share->shared.size(), 1u);
    EXPECT_EQ(doubles.share->shared[0].first,
              "Playing Hatchwell: Deskbound https://deskbound.example/s "
              "#corvane #escapegames #escaperoom #hatchwell #deskbound #logicpuzzlegames");
    EXPECT_TRUE(AppOpenController::skipNextAppOpenOnResume);
    // The double records a share even when it answers with a failure, hence the count of two.
    doubles.share->answer = Scripted::failure();
    d.ShareGame();
    frames(2); // a refused share is only logged
    EXPECT_EQ(doubles.share->shared.size(), 2u);
}
