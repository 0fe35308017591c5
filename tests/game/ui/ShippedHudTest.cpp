// The HUD and its small dialogs as shipped in the start scene: the first
// room starts under the HUD, and its buttons reach their dialogs by test id.
#include "support/OnboardingTestUtil.h"
#include "support/LevelTestUtil.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/level/LevelManager.h"
#include "game/level/progress/CurrentLevelProgress.h"
#include "game/level/progress/LevelProgressController.h"
#include "game/level/reactions/ReactionController.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/HelpDialog.h"
#include "game/ui/UIManager.h"

namespace {

using game::DialogIDs;
using game::testing::CorvaneIdRegistry;

// Runs the real start scene from the shipped content instead of objects built by the test. SetUp
// loads the scene, waits for the first room to start, passes the opening and lets the HUD settle,
// so each test begins in the room. The tests then press buttons found by test id and check the
// result on the bus, in the id registry or in the device double.
class ShippedHudTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Chosen before the engine starts, so that the engine comes up on the shipped content and
        // the "Start" scene can be found.
        shippedContent = level_test::fs::path(DESKBOUND_SOURCE_DIR) / "content";
        startEngine();
        ASSERT_TRUE(engine->scenes().loadScene("Start"));
        game::LevelManager::levelStarted.add([this] { ++started; });
        // Stops at the first start event or after 600 frames, so a room that never starts fails
        // the check below instead of hanging the run. That check also fails if the event came
        // twice.
        for (int i = 0; i < 600 && started == 0; ++i) frames(1);
        ASSERT_EQ(started, 1);
        ASSERT_TRUE(test_support::passOpening([this](double s) { seconds(s); }));
        game::ReactionController::instance->hint.add([this](const std::string& id, game::CompletionType) { reactions.push_back(id); });
        seconds(3);
        ui = game::UIManager::instance.get();
        ASSERT_TRUE(ui);
    }
    void press(const std::string& testId) {
        engine::GameObject* object = CorvaneIdRegistry::findById(testId);
        // A failed check here leaves press() but not the calling test, so the id is added to the
        // message to show which button was missing or hidden.
        ASSERT_TRUE(object && object->activeInHierarchy()) << testId;
        auto* button = object->getComponent<engine::Button>();
        ASSERT_TRUE(button) << testId;
        button->press();
        // Two frames let the press take effect before the caller looks at the dialogs.
        frames(2);
    }
    bool opened(DialogIDs id) const { return ui->IsThisDialogActive(id); }

    int started = 0;
    std::vector<std::string> reactions;
    game::UIManager* ui = nullptr;
};

TEST_F(ShippedHudTest, TheFirstRoomStartsUnderTheFadedInHudWithItsProgressBar) {
    EXPECT_TRUE(ui->IsGameplayOnlyActive());
    game::GameplayScreen* hud = game::GameplayScreen::instance.get();
    ASSERT_TRUE(hud);
    EXPECT_FLOAT_EQ(hud->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(game::CurrentLevelProgress::instance && game::LevelProgressController::instance);
    EXPECT_GT(game::LevelProgressController::instance->numberOfSteps, 0) << "the bar counts Room A1's steps";
    for (const char* id : {"HudSettingsButton", "HudHelpButton", "HudCoinsButton", "HudFreeHintButton", "HudProgressBar"})
        EXPECT_TRUE(CorvaneIdRegistry::isActive(id)) << id;
    EXPECT_FALSE(CorvaneIdRegistry::isActive("HudStarterOfferButton")) << "no offer is active";
}

TEST_F(ShippedHudTest, TheHelpButtonOpensTheHelpDialogAndItsCloseButtonReturnsToTheRoom) {
    press("HudHelpButton");
    ASSERT_TRUE(opened(DialogIDs::HelpDialog));
    game::HelpDialog* help = game::HelpDialog::instance.get();
    ASSERT_TRUE(help && help->gameObject()->activeInHierarchy());
    EXPECT_FALSE(CorvaneIdRegistry::isActive("HudHelpButton")) << "hidden while the dialog shows";
    // Either button will do, since which one shows depends on the hint balance.
    EXPECT_TRUE(CorvaneIdRegistry::isActive("HelpGetHintsButton") || CorvaneIdRegistry::isActive("HelpHintButton"));
    press("HelpCloseButton");
    EXPECT_TRUE(ui->IsGameplayOnlyActive());
    EXPECT_TRUE(CorvaneIdRegistry::isActive("HudHelpButton"));
}

TEST_F(ShippedHudTest, TheSettingsButtonOpensTheInLevelSettings) {
    press("HudSettingsButton");
    EXPECT_TRUE(opened(DialogIDs::SettingsDialog));
}

TEST_F(ShippedHudTest, TheSmallDialogsAnswerTheirButtons) {
    game::UIManager::Show(DialogIDs::QuitGameDialog);
    frames(2);
    press("QuitYesButton");
    EXPECT_FALSE(opened(DialogIDs::QuitGameDialog));
    EXPECT_EQ(doubles.device->movedToBack, 1);

    game::UIManager::Show(DialogIDs::ResetProgressDialog);
    frames(2);
    press("ResetNoButton");
    EXPECT_FALSE(opened(DialogIDs::ResetProgressDialog));

    game::UIManager::Show(DialogIDs::NoInternetDialog);
    frames(2);
    press("NoInternetConnectButton");
    EXPECT_EQ(doubles.device->settingsOpened.size(), 1u);
    // press() requires a visible button, so this also shows that the notice stayed open after the
    // app settings were requested.
    press("NoInternetCloseButton");
    EXPECT_FALSE(opened(DialogIDs::NoInternetDialog));
}

} // namespace
