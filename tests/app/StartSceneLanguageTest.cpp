// The start scene in other languages: the language list opens from the main
// menu, a tap switches every label, and Arabic labels run from the right in
// the Arabic font.
#include "app/ShippedGame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/localization/LanguageManager.h"
#include "game/testing/operations/TestOperations.h"
#include "game/ui/LanguageButton.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Switches the language of the shipped game in-process, first through the dialogs' buttons and
// then through the test operation, and reads the result back from the labels and the settings. The
// helpers find objects by their scene path: label() gives null for a missing object, press()
// records a failure. Changes show up as frames run, so the tests call frame() after a press or
// wait with runUntil(). Both tests show the main menu first, because the label they watch sits in
// it.
engine::UiText* label(app::GameApp& game, const char* path) {
    engine::GameObject* go = game.engine().world().find(path);
    return go ? go->getComponent<engine::UiText>() : nullptr;
}

void press(app::GameApp& game, const char* path) {
    engine::GameObject* go = game.engine().world().find(path);
    // A fatal assertion returns from this helper only; the calling test goes on after it.
    ASSERT_TRUE(go) << path;
    go->getComponent<engine::Button>()->press();
}

template <class F> bool runUntil(app::GameApp& game, F done) {
    // Stops as soon as the condition holds and gives up after 600 frames. The sleep lets real time
    // pass between frames, at least 0.12 s over a full wait.
    for (int i = 0; i < 600 && !done(); ++i) {
        game.frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Asked once more, so a condition met by the very last frame still counts.
    return done();
}

} // namespace

TEST(StartSceneLanguageTest, TheLanguageListSwitchesTheLabels) {
    app_test::ShippedGame shipped;
    app::GameApp& game = shipped.game;
    ASSERT_TRUE(game.start());
    for (int i = 0; i < 30; ++i) game.frame();
    ASSERT_TRUE(game::LanguageManager::instance);
    EXPECT_EQ(game.engine().settings().getString("CurrentLanguage"), "English");

    const char* play = "UI/DialogCanvas/MainMenu/Frame/Panel/PlayButton/Label";
    const char* german = "UI/DialogCanvas/ChooseLanguageDialog/Frame/Panel/Box/Languages/Language1";
    const char* arabic = "UI/DialogCanvas/ChooseLanguageDialog/Frame/Panel/Box/Languages/Language6";
    game::UIManager::Show(game::DialogIDs::MainMenu);
    game.frame();
    // The later lines use the label without a null check, so the test must stop here if it is
    // missing.
    ASSERT_TRUE(label(game, play));
    EXPECT_EQ(label(game, play)->text, "Play");

    press(game, "UI/DialogCanvas/MainMenu/Frame/Panel/LanguageButton");
    // The dialog may need several frames to become active, and its rows are looked up only after
    // that.
    ASSERT_TRUE(runUntil(game, [] { return game::UIManager::instance->IsThisDialogActive(game::DialogIDs::ChooseLanguageDialog); }));
    game.frame();
    EXPECT_EQ(label(game, (std::string(german) + "/Name").c_str())->text, "Deutsch");

    press(game, german);
    game.frame();
    EXPECT_EQ(label(game, play)->text, "Spielen");
    EXPECT_EQ(game.engine().settings().getString("CurrentLanguage"), "German");

    press(game, arabic);
    // Unlike the German switch, which must show after one frame, this one is given up to 600
    // frames.
    ASSERT_TRUE(runUntil(game, [&] { return label(game, play)->text == "العب"; }));
    EXPECT_EQ(label(game, play)->font, "special_font_arabic");
    EXPECT_TRUE(label(game, play)->rightToLeft);
    // Finds the row's LanguageButton and tells whether its activeState object is switched on.
    const auto current = [&](const char* path) {
        return game.engine().world().find(path)->getComponent<game::LanguageButton>()->activeState->activeSelf();
    };
    EXPECT_TRUE(current(arabic)) << "the list marks the language shown";
    EXPECT_FALSE(current(german));
}

// The drivers' SetLanguage switches as the language list does.
TEST(StartSceneLanguageTest, TheTestOperationSwitchesTheLanguage) {
    app_test::ShippedGame shipped;
    app::GameApp& game = shipped.game;
    ASSERT_TRUE(game.start());
    for (int i = 0; i < 30; ++i) game.frame();
    game::UIManager::Show(game::DialogIDs::MainMenu);
    game.frame();
    const char* play = "UI/DialogCanvas/MainMenu/Frame/Panel/PlayButton/Label";
    ASSERT_TRUE(label(game, play));

    // The operation answers with text, so the comparison is with "true" as a string.
    EXPECT_EQ(game::testing::TestOperations::SetLanguage("German").data, "true");
    EXPECT_TRUE(runUntil(game, [&] { return label(game, play)->text == "Spielen"; })) << label(game, play)->text;
    // The manager's current language and the stored setting are checked apart, since a label alone
    // would not show that the choice was saved.
    EXPECT_EQ(game::LanguageManager::ReturnCurrentLanguage(), "German");
    EXPECT_EQ(game.engine().settings().getString("CurrentLanguage"), "German");
}
