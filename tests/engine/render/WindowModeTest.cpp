// The window mode the game asks and sets: nothing without a window, the
// window installed last answers until it goes, and the SDL window (on SDL's
// dummy driver, which needs no display) switches to desktop fullscreen and
// back to its windowed size, the Screen following.
#include "support/ScopedEnvironmentVariable.h"

#include "engine/render/Screen.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/render/WindowMode.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Screen;
using engine::SdlWindowBackend;
using engine::WindowMode;

// A window whose switch may be refused.
struct FakeWindow {
    // The object itself is the owner key, and both callbacks capture its address. It therefore has
    // to stay where it is until the destructor uninstalls it. The install runs in the constructor
    // body, after the flags below have their values.
    explicit FakeWindow(bool refusing = false) : refuses(refusing) {
        WindowMode::install(
            this, [this] { return fullscreen; },
            [this](bool on) {
                ++switches;
                // The answer says whether the window now is what was asked: a refusing window
                // asked for true stays false, and false == true gives false.
                if (!this->refuses) fullscreen = on;
                return fullscreen == on;
            });
    }
    ~FakeWindow() { WindowMode::uninstall(this); }
    bool refuses;
    bool fullscreen = false;
    int switches = 0;
};

TEST(WindowMode, WithoutAWindowNothingIsFullscreenAndNothingSwitches) {
    EXPECT_FALSE(WindowMode::available());
    EXPECT_FALSE(WindowMode::fullscreen());
    EXPECT_FALSE(WindowMode::setFullscreen(true));
    EXPECT_FALSE(WindowMode::setFullscreen(false)) << "no window is not a windowed one that can change";
}

TEST(WindowMode, TheLastInstalledWindowAnswersAndAnotherOwnersUninstallLeavesIt) {
    FakeWindow first;
    {
        FakeWindow second;
        EXPECT_TRUE(WindowMode::setFullscreen(true));
        EXPECT_TRUE(second.fullscreen);
        EXPECT_EQ(first.switches, 0);
        // An uninstall counts for the current owner alone. Without that rule the first window,
        // going late, would take the mode away from the second.
        WindowMode::uninstall(&first);
        EXPECT_TRUE(WindowMode::available()) << "the first window no longer owns the mode";
        EXPECT_TRUE(WindowMode::fullscreen());
    }
    // Installing replaces and does not stack: the first window still exists here but does not get
    // the mode back.
    EXPECT_FALSE(WindowMode::available());
    EXPECT_FALSE(WindowMode::fullscreen());
}

TEST(WindowMode, ARefusedSwitchIsFalseAndTheModeStaysWhatTheWindowIs) {
    FakeWindow window(true);
    EXPECT_FALSE(WindowMode::setFullscreen(true));
    // The count shows that the request reached the window and was refused there, not turned away
    // before it.
    EXPECT_EQ(window.switches, 1);
    EXPECT_FALSE(WindowMode::fullscreen());
}

class SdlWindowMode : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "SDL dummy video driver unavailable";
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0) GTEST_SKIP() << "no display mode: " << SDL_GetError();
        display = std::to_string(mode.w) + "x" + std::to_string(mode.h);
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Screen::reset();
    }
    static std::string screen() { return std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()); }

    // A member, so the variable is set before SetUp starts SDL's video, which reads it at that
    // moment, and is restored after TearDown.
    test_support::ScopedEnvironmentVariable driver{"SDL_VIDEODRIVER", "dummy"};
    std::string display;
};

TEST_F(SdlWindowMode, AnOpenWindowSwitchesToTheDisplaysSizeAndBackToItsOwn) {
    SdlWindowBackend window;
    EXPECT_FALSE(window.setFullscreen(true)) << "closed";
    ASSERT_TRUE(window.open("Deskbound test", 80, 60));
    EXPECT_TRUE(WindowMode::available());
    EXPECT_FALSE(WindowMode::fullscreen());

    // The second round shows that the windowed size survives a full switch there and back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(WindowMode::setFullscreen(true));
        EXPECT_TRUE(window.fullscreen());
        EXPECT_EQ(screen(), display);
        // Asking for the mode already in place succeeds. It also must not store the display's size
        // as the windowed one, or the switch back would not give 80x60.
        EXPECT_TRUE(WindowMode::setFullscreen(true)) << "already there";
        EXPECT_TRUE(WindowMode::setFullscreen(false));
        EXPECT_FALSE(WindowMode::fullscreen());
        EXPECT_EQ(screen(), "80x60");
    }
    window.close();
    EXPECT_FALSE(WindowMode::available());
    EXPECT_FALSE(WindowMode::fullscreen());
}

TEST_F(SdlWindowMode, AWindowOpenedFullscreenKeepsTheAskedSizeAsItsWindowedOne) {
    {
        // The inner scope ends the window's life without a call to close, so the check after it
        // tests the destructor.
        SdlWindowBackend window;
        ASSERT_TRUE(window.open("Deskbound test", 80, 60, true, true));
        EXPECT_TRUE(WindowMode::fullscreen());
        EXPECT_EQ(screen(), display);
        EXPECT_TRUE(WindowMode::setFullscreen(false));
        EXPECT_EQ(screen(), "80x60");
    }
    EXPECT_FALSE(WindowMode::available()) << "a destroyed window uninstalls itself";
}

} // namespace
