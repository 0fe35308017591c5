// The HUD panels kept inside the safe area, and the vibration switch as a
// start reads it.
#include "support/LevelTestUtil.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/level/audio/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/level/audio/VibrationController.h"

namespace {

using Insets = game::UIManager::NotchInsets;

// Checks the safe-area arithmetic on its own through a table, then the same insets as a live
// UIManager applies them to two stretched panels, and last the vibration flag as it is read from
// the store at start. Screen size and safe area are set through static calls, so the fixture
// resets them after its tests. The vibration test rebuilds the engine, the store and the static
// state between its cases.
TEST(NotchInsetsTest, InsetsFollowTheSafeAreaOrAnOldWidePhone) {
    struct Case {
        const char* what;
        int width, height;
        // The rect is x, y, width, height. For {60, 0, 1284, 621} on a 1344 screen, 1344 - 60 -
        // 1284 leaves 0 on the right. The left 60 is doubled to the 2688 reference, giving 120,
        // and the right keeps just its extra 20.
        engine::Rect safe;
        int sdk;
        Insets expected;
    } cases[] = {
        {"full width on a modern phone", 2688, 1242, {0, 0, 2688, 1242}, 33, {}},
        {"a right-side notch only", 2688, 1242, {0, 0, 2568, 1242}, 33, {0, 140, true}},
        {"a left notch at half the reference width", 1344, 621, {60, 0, 1284, 621}, 33, {120, 20, true}},
        {"an SDK 27 phone wider than 2:1", 2160, 1000, {0, 0, 2160, 1000}, 27, {112, 112, true}},
        {"an SDK 27 phone of 2:1 exactly", 2000, 1000, {0, 0, 2000, 1000}, 27, {}},
        {"an SDK 28 phone wider than 2:1", 2160, 1000, {0, 0, 2160, 1000}, 28, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(game::UIManager::notchInsets(c.width, c.height, c.safe, c.sdk), c.expected);
    }
}

class ScreenFitTest : public level_test::LevelFixture {
protected:
    void TearDown() override {
        engine::Screen::reset();
        LevelFixture::TearDown();
    }
};

TEST_F(ScreenFitTest, ThePanelsAreRefittedWhenTheSafeAreaChanges) {
    startEngine();
    engine::Screen::setSize(2688, 1242);
    auto* ui = add<game::UIManager>("UI");
    auto* middle = world().createObject("Middle")->addComponent<engine::RectTransform>();
    auto* play = world().createObject("Play")->addComponent<engine::RectTransform>();
    // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
    // size, so the values below are the inset alone.
    for (auto* r : {middle, play}) {
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->sizeDelta = {0, 0};
    }
    ui->middlePanel = middle;
    ui->playModePanel = play;
    frames(1);
    EXPECT_EQ(middle->sizeDelta, (engine::Vec2{0, 0})) << "a full-width safe area changes nothing";

    // The right gap is 2688 - 100 - 2488 = 100. The width shrinks by 100 + 120 = 220, and the
    // centre moves by (100 - 120) / 2 = -10.
    engine::Screen::setSafeArea({100, 0, 2488, 1242});
    frames(1);
    EXPECT_EQ(middle->sizeDelta, (engine::Vec2{-220, 0})) << "inset 100 on the left, 100 + 20 on the right";
    EXPECT_EQ(middle->anchoredPosition, (engine::Vec2{-10, 0}));
    EXPECT_EQ(play->sizeDelta, (engine::Vec2{220, 0})) << "the play-mode panel reaches outward";
    EXPECT_EQ(play->anchoredPosition, (engine::Vec2{10, 0}));
}

TEST_F(ScreenFitTest, VibrationStartsOffAndFollowsItsSettingsKey) {
    struct Case {
        const char* what;
        bool returning;
        bool keyStored;
        bool on;
    } cases[] = {{"a first start", false, false, false},
                 {"a returning start with vibration on", true, true, true},
                 {"a returning start with vibration off", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startEngine();
        if (c.returning) store().setString(game::SoundManager::kSetUpKey, "x");
        if (c.keyStored) store().setString(game::SoundManager::kVibrationKey, "x");
        add<game::SoundManager>("Sounds");
        frames(1);
        EXPECT_EQ(game::VibrationController::vibrationOn, c.on);
        game::VibrationController::PopVibration();
        EXPECT_EQ(doubles.vibration->felt.size(), c.on ? 1u : 0u);
        doubles.vibration->felt.clear();
        // The engine goes before its data directory and the static state, so the next case finds
        // no stored keys and no leftover flag.
        engine.reset();
        std::filesystem::remove_all(dataDir());
        game::resetGameState();
    }
}

} // namespace
