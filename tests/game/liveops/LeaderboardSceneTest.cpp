// The shipped leaderboard scenes in the start scene: the dialog fills its
// rows and timer from the loaded table, and the level-done dialog opens
// with its leaderboard panel exactly when the controller allows it. With
// DESKBOUND_WRITE_UI_SCREENSHOTS=1 it writes docs/screenshots/live-leaderboard.png.
#include "support/LevelTestUtil.h"

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/LiveOpsController.h"
#include "game/ui/UIManager.h"

#include <cstdlib>

namespace {

using game::Constants;
using game::DialogIDs;

// Full paths, including the canvas prefix that at() requires and strips.
constexpr const char* kBoard = "UI/DialogCanvas/LiveOpsLeaderboardDialog/Frame/Panel/Box";
constexpr const char* kLevelDone = "UI/DialogCanvas/LevelDoneDialog/Frame/Panel";

class LeaderboardSceneTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Set before the scene starts, so the scene comes up at the size the screenshot is written
        // in.
        engine::Screen::setSize(1920, 1080);
        startShippedFirstRoom();
    }
    // Objects by path from the dialog canvas, active or not.
    engine::GameObject* at(const std::string& path) const {
        // Finds the canvas in the world, then searches below it with the rest of the path. A path
        // without this prefix, or a canvas that is not there, gives null.
        const std::string canvas = "UI/DialogCanvas/";
        engine::GameObject* root = engine->world().find("UI/DialogCanvas");
        return root && path.rfind(canvas, 0) == 0 ? root->findChild(path.substr(canvas.size())) : nullptr;
    }
    std::string textAt(const std::string& path) const {
        engine::GameObject* o = at(path);
        auto* t = o ? o->getComponent<engine::UiText>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Gives the controllers all that the two dialogs need: a table with the player in it, the flag
    // that the player was found, and time left in the event. Before this call the test expects
    // both dialogs to do without the leaderboard.
    void seatPlayer() {
        std::vector<game::LeaderboardPerson> people;
        for (int k = 1; k <= 12; ++k) {
            game::LeaderboardPerson p;
            // The fourth person carries the real player id and so lands in LeaderboardRow3. The
            // table calls them "Player 4", but the row is expected to show the name from the
            // store.
            p.playfabID = k == 4 ? Constants::GetMyID() : "p" + std::to_string(k);
            p.displayName = k == 7 ? "山田" : "Player " + std::to_string(k);
            // From 840 points for the first down to 180 for the twelfth, already in ranking order.
            p.statValue = 900 - 60 * k;
            p.isLocalPerson = k == 4;
            p.isBot = k % 3 == 0;
            people.push_back(p);
        }
        game::FirebaseCustomController::instance->liveEventTables.liveOpsLeaderboardData.listOfPeople = people;
        Constants::foundPlayerinLiveOpsLeaderboard = true;
        game::LiveOpsController::instance->remainingTime = 200000;
    }
    // Frames with the real-time clock moving too.
    void realSeconds(double s) {
        // Whole frames only, a fraction is dropped: 1.1 s gives 66 frames.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            clock.advance(1.0 / 60);
            frames(1);
        }
    }
    // A member, so it exists before SetUp() and also catches what is logged while the scene loads;
    // the loop at the end of the test reads all of it.
    engine::LogCapture log;
};

TEST_F(LeaderboardSceneTest, TheDialogFillsItsRowsAndTheLevelDoneDialogShowsItsPanelWhenAllowed) {
    // seatPlayer() uses both instances without a check, so the test stops here if either is null.
    ASSERT_TRUE(game::LiveOpsController::instance.get());
    ASSERT_TRUE(game::FirebaseCustomController::instance.get());
    // Without the player in a table the level-done dialog opens without the panel.
    game::UIManager::Show(DialogIDs::LevelDone);
    seconds(0.5);
    ASSERT_TRUE(at(kLevelDone)->activeInHierarchy());
    EXPECT_FALSE(at(std::string(kLevelDone) + "/LeaderboardPanel")->activeSelf());
    game::UIManager::Close(DialogIDs::LevelDone);
    seconds(0.5);
    EXPECT_FALSE(at(kLevelDone)->activeInHierarchy());

    // Nor does the leaderboard dialog stay open.
    game::UIManager::Show(DialogIDs::LiveOpsLeaderboardDialog);
    seconds(0.5);
    EXPECT_FALSE(at(kBoard)->activeInHierarchy());
    EXPECT_FALSE(game::UIManager::instance->IsThisDialogActive(DialogIDs::LiveOpsLeaderboardDialog));

    seatPlayer();
    game::UIManager::Show(DialogIDs::LiveOpsLeaderboardDialog);
    seconds(0.5);
    // Raised by hand, so the timer text does not depend on when the controller next sends it.
    // 200000 s is 2 days, 7 hours and some 33 minutes, and the text drops the minutes: "02d07h".
    Constants::liveOpsTimerEvent->raise(200000, true, false);
    const std::string column = std::string(kBoard) + "/Scroll/Viewport/Column";
    ASSERT_TRUE(at(column + "/LeaderboardRow0")->activeSelf());
    EXPECT_EQ(textAt(column + "/LeaderboardRow0/Rank"), "1");
    EXPECT_EQ(textAt(column + "/LeaderboardRow0/Points"), "840 pts");
    EXPECT_EQ(textAt(column + "/LeaderboardRow3/Name"), store().getString("playerName", "Me"));
    EXPECT_TRUE(at(column + "/LeaderboardRow3/Mark")->activeSelf());
    EXPECT_EQ(textAt(column + "/LeaderboardRow6/AltName"), "山田") << "the main font has no such glyphs";
    // Twelve people fill rows 0 to 11, so this is the first row without a player.
    EXPECT_FALSE(at(column + "/LeaderboardRow12")->activeSelf());
    EXPECT_EQ(textAt(std::string(kBoard) + "/TimerHolder/Timer"), "02d07h");
    if (std::getenv("DESKBOUND_WRITE_UI_SCREENSHOTS")) {
        engine::SoftwareRenderer renderer;
        renderer.attach(engine->loop());
        // The renderer is attached to the loop, so frames have to run before there is a picture to
        // write. It is detached again before this local object goes away.
        frames(2);
        EXPECT_TRUE(renderer.writePng(std::filesystem::path(DESKBOUND_SOURCE_DIR) / "docs/screenshots/live-leaderboard.png"));
        renderer.detach();
    }
    realSeconds(1.1);
    at(std::string(kBoard) + "/CloseButton")->getComponent<engine::Button>()->press();
    seconds(0.5);
    EXPECT_FALSE(at(kBoard)->activeInHierarchy());

    // The same call as at the start of the test, now with the player in the table: the panel has
    // to open, already filled and with its loader hidden.
    game::UIManager::Show(DialogIDs::LevelDone);
    seconds(0.5);
    const std::string panel = std::string(kLevelDone) + "/LeaderboardPanel";
    ASSERT_TRUE(at(panel)->activeInHierarchy());
    EXPECT_FALSE(at(panel + "/Loader")->activeSelf());
    EXPECT_EQ(textAt(panel + "/Scroll/Viewport/Column/LeaderboardRow3/Name"), store().getString("playerName", "Me"));
    // Covers the whole test, but only errors that name the leaderboard or the level-done dialog
    // fail it; others are let through.
    for (const engine::LogEntry& e : log.entries())
        EXPECT_FALSE(e.level == engine::LogLevel::Error && (e.message.find("Leaderboard") != std::string::npos ||
                                                            e.message.find("LevelDone") != std::string::npos))
            << e.tag << " " << e.message;
}

} // namespace
