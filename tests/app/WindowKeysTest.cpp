// The window's keys: F11 and Alt+Enter switch the window between desktop
// fullscreen and windowed through the settings' own switch (so the choice is
// stored), while a plain Enter and a held key's repeats do not; a game
// started on a stored choice opens its window in it. SDL's dummy video
// driver: no display needed.
#include "support/ScopedEnvironmentVariable.h"
#include "support/TempDir.h"

#include "app/common/GameApp.h"
#include "engine/render/Screen.h"
#include "engine/render/WindowMode.h"
#include "engine/services/SettingsStore.h"
#include "game/GameState.h"
#include "game/ui/presentation/ResolutionController.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using game::ResolutionController;
using test_support::ScopedEnvironmentVariable;

// Pushes SDL key events into a windowed game on the dummy drivers and checks the window mode, the
// controller's view of it, the stored setting and the screen size together. open() builds the game
// and gives it a ResolutionController, press() queues a key and runs one frame, and stored() and
// screen() read the outcome. The data folder belongs to the fixture rather than the game, so a
// second open() in the same test starts from what the first one saved.
class WindowKeys : public ::testing::Test {
protected:
    // The game state is shared by the whole process, so it is reset before and after each test.
    void SetUp() override { game::resetGameState(); }
    void TearDown() override {
        // The game is destroyed first, before the screen and the game state are reset under it.
        game.reset();
        engine::Screen::reset();
        game::resetGameState();
    }

    // The game in a window, with a screen controller (what the scenes bring).
    void open() {
        // headless stays unset here, which is what makes the game open a window.
        app::AppOptions options;
        options.dataDir = data.path();
        options.contentDir = std::string(DESKBOUND_SOURCE_DIR) + "/content";
        game = std::make_unique<app::GameApp>(options, &clock);
        // The skip leaves open() only, so the tests ask IsSkipped() after their first open()
        // before they touch the game.
        if (!game->windowed()) GTEST_SKIP() << "SDL's dummy video driver opened no window";
        game->engine().world().createObject("Screen")->addComponent<ResolutionController>();
    }
    void press(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        // SDL copies the event into its queue, so the same struct can be changed into the release.
        // Both events are waiting when the frame runs.
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        SDL_PushEvent(&event);
        game->frame();
    }
    std::optional<int> stored() {
        engine::SettingsStore& store = game->engine().settings();
        // No value means the mode was never stored, which is different from a stored 0 for
        // windowed.
        if (!store.hasKey(ResolutionController::kFullscreenKey)) return std::nullopt;
        return store.getInt(ResolutionController::kFullscreenKey, -1);
    }
    static std::string screen() {
        return std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
    }

    // Members are built in this order and destroyed in reverse: the drivers are chosen before a
    // game can start SDL, and the variables, the folder and the clock outlive the game that uses
    // them.
    ScopedEnvironmentVariable video{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnvironmentVariable audio{"SDL_AUDIODRIVER", "dummy"};
    test_support::TempDir data;
    engine::FakeClock clock;
    std::unique_ptr<app::GameApp> game;
};

TEST_F(WindowKeys, F11AndAltEnterToggleTheWindowAndStoreTheModeOtherKeysDoNot) {
    open();
    if (IsSkipped()) return;
    EXPECT_FALSE(engine::WindowMode::fullscreen());
    EXPECT_EQ(screen(), "1280x720");
    struct Case {
        const char* name;
        SDL_Keycode key;
        Uint16 mod;
        bool repeat;
        bool toggles;
    };
    // The order matters, as the cases share one game. The three toggles go to fullscreen, back to
    // windowed and to fullscreen again, so the four keys that must do nothing are tried in
    // fullscreen.
    const Case cases[] = {
        {"F11", SDLK_F11, KMOD_NONE, false, true},
        {"Alt+Enter", SDLK_RETURN, KMOD_LALT, false, true},
        {"right Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, false, true},
        {"Enter", SDLK_RETURN, KMOD_NONE, false, false},
        {"Ctrl+Enter", SDLK_RETURN, KMOD_LCTRL, false, false},
        {"a held F11's repeat", SDLK_F11, KMOD_NONE, true, false},
        {"F10", SDLK_F10, KMOD_NONE, false, false},
    };
    bool fullscreen = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<int> before = stored();
        press(c.key, c.mod, c.repeat);
        if (c.toggles) fullscreen = !fullscreen;
        EXPECT_EQ(engine::WindowMode::fullscreen(), fullscreen);
        EXPECT_EQ(ResolutionController::isFullscreen(), fullscreen);
        // A toggle must store 1 or 0 to match the new mode; other keys must leave the stored value
        // as it was.
        EXPECT_EQ(stored(), c.toggles ? std::optional<int>(fullscreen ? 1 : 0) : before);
        if (!fullscreen) {
            EXPECT_EQ(screen(), "1280x720");
        } else {
            // The display's size depends on the driver, so it is only required to differ from the
            // window's.
            EXPECT_NE(screen(), "1280x720") << "the display's size";
        }
    }
}

TEST_F(WindowKeys, AStoredFullscreenChoiceOpensTheWindowFullscreenAndWindowedIsTheDefault) {
    open();
    if (IsSkipped()) return;
    EXPECT_FALSE(engine::WindowMode::fullscreen()) << "nothing stored: windowed";
    press(SDLK_F11);
    ASSERT_EQ(stored(), 1);
    // open() would build the new game before its assignment destroyed the old one, so the old one
    // has to be gone by now.
    game.reset(); // quits, which saves the settings
    EXPECT_FALSE(engine::WindowMode::available()) << "the window went with the game";

    open();
    EXPECT_TRUE(engine::WindowMode::fullscreen());
    EXPECT_NE(screen(), "1280x720");
    // This game never had a window at the default size, yet leaving fullscreen must give it one.
    press(SDLK_F11);
    EXPECT_EQ(screen(), "1280x720") << "windowed at the default size";
}

} // namespace
