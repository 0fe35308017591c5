// The local game services' account: achievements and best scores kept in
// the profile file across runs, a broken file set aside for a fresh profile,
// reports refused while signed out or offline, and the update check.
#include "PlatformTestUtil.h"

#include "engine/files/AtomicFileWriter.h"
#include "platform/gameservices/LocalGameServices.h"

#include <fstream>
#include <optional>

using namespace platform_test;

namespace {

// Exercises LocalGameServices and the profile file it keeps in the data folder. The JSON given to
// the constructor is its configuration, while scores and achievements pass from one service to the
// next only through the file, so a second service on the same folder stands for the next run. A
// report is accepted only after signIn() and while online; answer() sends it, checks that no reply
// came inside the call and runs frames to collect it.
class LocalGameServicesProfileTest : public PlatformFixture {
protected:
    fs::path profile() const { return dataDir() / platform::LocalGameServices::kProfileFile; }
    // Runs frames after the call, so that signing in is finished before a test sends its first
    // report.
    void signIn(platform::LocalGameServices& s) {
        s.signIn({});
        frames();
    }
    // The service's answer to one report.
    template <class Report>
    std::optional<bool> answer(Report report) {
        // Has three outcomes: accepted, refused, or empty for no answer. Comparing with true or
        // false fails on an empty one, so a lost callback cannot pass for a refusal.
        std::optional<bool> ok;
        report([&](bool r) { ok = r; });
        EXPECT_FALSE(ok) << "answered inside the call";
        frames();
        return ok;
    }
};

TEST_F(LocalGameServicesProfileTest, AchievementsAndScoresAreKeptForTheNextRun) {
    {
        // Lives only in this block, so it is gone before the next service reads the file.
        platform::LocalGameServices services(Json::object(), dataDir());
        signIn(services);
        EXPECT_EQ(answer([&](auto done) { services.reportAchievementSteps("USE_HINT_3_TIMES", 2, done); }), true);
        EXPECT_EQ(answer([&](auto done) { services.reportAchievementUnlock("TUTORIAL_COMPLETED", done); }), true);
        EXPECT_EQ(answer([&](auto done) { services.reportScore("board", 120, done); }), true);
        // A lower score is still accepted and answered with true; it just does not replace the
        // 120.
        EXPECT_EQ(answer([&](auto done) { services.reportScore("board", 80, done); }), true);
    }
    platform::LocalGameServices later(Json::object(), dataDir());
    EXPECT_EQ(later.achievementSteps("USE_HINT_3_TIMES"), 2);
    EXPECT_TRUE(later.achievementUnlocked("TUTORIAL_COMPLETED"));
    // Recording steps does not unlock an achievement here: two steps are kept and it stays locked.
    EXPECT_FALSE(later.achievementUnlocked("USE_HINT_3_TIMES"));
    EXPECT_EQ(later.bestScore("board"), 120) << "the best score stays";
    // Once the saves are done, no temp file of the atomic writer may remain in the folder.
    for (const auto& entry : fs::directory_iterator(dataDir()))
        EXPECT_FALSE(engine::AtomicFileWriter::isTempName(entry.path())) << entry.path();
}

TEST_F(LocalGameServicesProfileTest, AProfileThatDoesNotReadIsSetAsideAndAFreshOneStarts) {
    // In order: not JSON, an array where an object belongs, no achievements section, a score that
    // is text, negative steps, and an achievement without its unlocked flag.
    const char* broken[] = {
        "{not json",
        "[1, 2]",
        R"({"leaderboards": {}})",
        R"({"leaderboards": {"board": "high"}, "achievements": {}})",
        R"({"leaderboards": {}, "achievements": {"A": {"steps": -3, "unlocked": false}}})",
        R"({"leaderboards": {}, "achievements": {"A": {"steps": 1}}})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // Empties the folder so that neither the profile nor the .corrupt copy of the previous
        // case can satisfy the checks.
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the service reads it.
        std::ofstream(profile()) << text;
        log.clear();
        platform::LocalGameServices services(Json::object(), dataDir());
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "does not read"));
        EXPECT_EQ(services.bestScore("board"), 0);
        // The last case holds a step count of 1, yet 0 is expected: a file with one bad entry is
        // rejected whole, not read in part.
        EXPECT_EQ(services.achievementSteps("A"), 0);
        fs::path aside = profile();
        // += appends to the file name itself, where /= would add a path level.
        aside += ".corrupt";
        EXPECT_EQ(engine::readFile(aside).value_or(""), text) << "the old file is kept";
        signIn(services);
        EXPECT_EQ(answer([&](auto done) { services.reportScore("board", 5, done); }), true);
        // Another service reads the score back, which shows that the fresh profile was saved where
        // the broken one had been.
        EXPECT_EQ(platform::LocalGameServices(Json::object(), dataDir()).bestScore("board"), 5);
    }
}

TEST_F(LocalGameServicesProfileTest, ReportsAreRefusedWhileSignedOutOrOffline) {
    platform::LocalGameServices signedOut(Json::object(), dataDir());
    EXPECT_EQ(answer([&](auto done) { signedOut.reportAchievementUnlock("A", done); }), false);
    EXPECT_EQ(answer([&](auto done) { signedOut.reportScore("board", 9, done); }), false);
    // A refused report must not change the values in memory either.
    EXPECT_FALSE(signedOut.achievementUnlocked("A"));
    EXPECT_EQ(signedOut.bestScore("board"), 0);

    platform::LocalGameServices offline(Json::parse(R"({"online": false})"), dataDir());
    signIn(offline);
    // Signing in works offline, so being signed in is not enough for a report to be accepted.
    EXPECT_TRUE(offline.signedIn());
    EXPECT_EQ(answer([&](auto done) { offline.reportAchievementSteps("A", 1, done); }), false);
    EXPECT_EQ(offline.achievementSteps("A"), 0);
    EXPECT_TRUE(log.contains("offline"));
    // Covers both services above, so building a service and signing in do not create the file by
    // themselves.
    EXPECT_FALSE(fs::exists(profile())) << "nothing accepted, nothing written";
}

TEST_F(LocalGameServicesProfileTest, TheUpdateCheckAnswersFromTheProfile) {
    struct Case {
        const char* section;
        bool ok, available;
        const char* error;
    } cases[] = {
        {"{}", true, false, ""},
        {R"({"updateAvailable": true})", true, true, ""},
        {R"({"updateAvailable": true, "updateCheckError": "ERROR_API_NOT_AVAILABLE"})", false, false,
         "ERROR_API_NOT_AVAILABLE"},
    };
    // In the last case the error outweighs updateAvailable: the answer is not ok and reports no
    // update, although the configuration says there is one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        platform::LocalGameServices services(Json::parse(c.section), dataDir());
        std::optional<platform::AppUpdateInfo> info;
        services.checkAppUpdate([&](platform::AppUpdateInfo i) { info = i; });
        EXPECT_FALSE(info);
        frames();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->ok, c.ok);
        EXPECT_EQ(info->updateAvailable, c.available);
        EXPECT_EQ(info->error, c.error);
    }
}

} // namespace
