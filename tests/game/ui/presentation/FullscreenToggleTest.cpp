// The fullscreen switch: the screen controller shows the window's real mode,
// switches it and stores the mode it then has, and raises its event even when
// the window refuses; headless nothing switches and nothing is stored. The
// settings dialogs' pairs show the real mode and follow a switch made
// elsewhere (the window's keys) while they show.
#include "support/LevelTestUtil.h"

#include "engine/log/Log.h"
#include "engine/render/WindowMode.h"
#include "game/level/audio/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/presentation/ResolutionController.h"
#include "game/ui/settings/MainSettingsDialog.h"
#include "game/ui/settings/SettingsDialog.h"
#include "game/ui/settings/SettingsSwitches.h"

#include <optional>

namespace {

using engine::WindowMode;
using game::ResolutionController;
using Object = engine::Handle<engine::GameObject>;

// A window in the window mode; it may refuse to switch.
struct FakeWindow {
    // Registers a reader and a switcher under this object's address. Both lambdas hold that
    // address, so the window must stay where it was built. The switcher reports whether the window
    // now has the requested mode: when refusing, a request for fullscreen from windowed leaves
    // false and returns false.
    FakeWindow() {
        WindowMode::install(
            this, [this] { return fullscreen; },
            [this](bool on) {
                if (!refuses) fullscreen = on;
                return fullscreen == on;
            });
    }
    // Uses the same key as the install; a lambda left registered would point at a destroyed
    // window.
    ~FakeWindow() { WindowMode::uninstall(this); }
    bool fullscreen = false;
    bool refuses = false;
};

// Holds a world with the UI manager, the sounds and the screen controller, and counts the
// controller's mode events. No window exists until a test declares a FakeWindow, so headless is
// the default.
class FullscreenToggleTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        add<game::UIManager>("UI");
        add<game::SoundManager>("Sounds");
        screen = add<ResolutionController>("Screen");
        screen->fullscreenModeChanged.add([this] { ++changes; });
        frames(1);
    }
    // Keeps "never stored" apart from a stored 0, which means windowed; a plain read with a
    // fallback could blur the two.
    std::optional<int> stored() {
        if (!store().hasKey(ResolutionController::kFullscreenKey)) return std::nullopt;
        return store().getInt(ResolutionController::kFullscreenKey, -1);
    }
    Object indicator(const std::string& name) { return world().createObject(name); }
    // "on" or "off" by which of the pair shows; "both" or "none" is a fault.
    static std::string pair(const Object& a, const Object& b) {
        const bool on = a.get()->activeSelf(), off = b.get()->activeSelf();
        if (on == off) return on ? "both" : "none";
        return on ? "on" : "off";
    }
    template <class T> T* dialog(const std::string& name) {
        engine::GameObject* o = world().createObject(name);
        // Hidden before the component is added, so both indicator handles are set by the time a
        // test first shows the dialog.
        o->setActive(false);
        auto* d = o->addComponent<T>();
        d->fullscreenOn = indicator(name + "On");
        d->fullscreenOff = indicator(name + "Off");
        return d;
    }
    static void show(engine::Behaviour* d, bool shown) { d->gameObject()->setActive(shown); }

    ResolutionController* screen = nullptr;
    int changes = 0;
};

TEST_F(FullscreenToggleTest, EachToggleSwitchesTheWindowStoresItsModeAndRaisesTheEvent) {
    FakeWindow window;
    EXPECT_FALSE(ResolutionController::isFullscreen());
    // Starts windowed, so the first toggle gives 1. Going there and back and there again shows
    // that 0 is written as well as 1, and that a repeat still works.
    for (int expected : {1, 0, 1}) {
        SCOPED_TRACE(expected);
        screen->ToggleFullscreen();
        EXPECT_EQ(window.fullscreen, expected == 1);
        EXPECT_EQ(ResolutionController::isFullscreen(), expected == 1);
        EXPECT_EQ(stored(), expected);
    }
    EXPECT_EQ(changes, 3);
    // The window changed by something else: the controller shows what it is.
    window.fullscreen = false;
    EXPECT_FALSE(ResolutionController::isFullscreen());
}

TEST_F(FullscreenToggleTest, ARefusedSwitchOrNoWindowStoresNothingAndShowsTheRealMode) {
    struct Case {
        const char* name;
        bool window;
        bool startsFullscreen;
        const char* warning;
    };
    const Case cases[] = {
        {"refused going fullscreen", true, false, "could not switch to fullscreen"},
        {"refused going windowed", true, true, "could not switch to windowed"},
        {"headless", false, false, "no window to switch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Optional, so the headless case installs no window at all. It ends with each pass, which
        // unregisters it before the next case builds its own.
        std::optional<FakeWindow> window;
        if (c.window) {
            window.emplace();
            // Sets the starting mode directly on the fake, without a toggle, so nothing is stored
            // and no event is raised by the setup.
            window->fullscreen = c.startsFullscreen;
            window->refuses = true;
        }
        // The fixture's count runs through the whole test, so each case starts it afresh.
        changes = 0;
        engine::LogCapture log;
        screen->ToggleFullscreen();
        EXPECT_EQ(ResolutionController::isFullscreen(), c.startsFullscreen);
        // Also depends on the earlier cases: one wrongly stored value would make the later ones
        // fail too.
        EXPECT_EQ(stored(), std::nullopt);
        EXPECT_EQ(changes, 1) << "the dialogs read the mode again";
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, c.warning));
    }
}

TEST_F(FullscreenToggleTest, TheStoredChoiceIsFullscreenOnlyForOne) {
    EXPECT_FALSE(ResolutionController::storedFullscreen()) << "nothing stored: windowed";
    // The first element names its type so that the braces after it can be read as pairs. The 2
    // shows that a nonzero value is not enough: it counts as windowed.
    for (auto [value, fullscreen] : {std::pair{1, true}, {0, false}, {2, false}}) {
        store().setInt(ResolutionController::kFullscreenKey, value);
        EXPECT_EQ(ResolutionController::storedFullscreen(), fullscreen) << value;
    }
}

TEST_F(FullscreenToggleTest, ShownDialogsFollowASwitchMadeElsewhereAndAHiddenOneReadsItWhenShown) {
    FakeWindow window;
    auto* room = dialog<game::SettingsDialog>("Room");
    auto* full = dialog<game::MainSettingsDialog>("Full");
    show(room, true);
    show(full, true);
    EXPECT_EQ(pair(room->fullscreenOn, room->fullscreenOff), "off");
    EXPECT_EQ(pair(full->fullscreenOn, full->fullscreenOff), "off");

    game::SettingsSwitches::ToggleFullscreen(); // as the window's keys do
    EXPECT_EQ(pair(room->fullscreenOn, room->fullscreenOff), "on");
    EXPECT_EQ(pair(full->fullscreenOn, full->fullscreenOff), "on");

    // A switch through one dialog reaches the other by way of the controller's event, and the
    // stored value follows it to 0.
    room->ToggleFullscreen();
    EXPECT_FALSE(window.fullscreen);
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(pair(room->fullscreenOn, room->fullscreenOff), "off");
    EXPECT_EQ(pair(full->fullscreenOn, full->fullscreenOff), "off") << "the other dialog heard the event";

    show(full, false);
    full->ToggleFullscreen(); // its button, while hidden
    // A hidden dialog still updates its own pair after its own toggle. The indicators are separate
    // objects and are read by their own active flag, so hiding the dialog does not affect them.
    EXPECT_EQ(pair(full->fullscreenOn, full->fullscreenOff), "on");
    // Changes the window behind the controller's back: no event is raised, so the pair stays "on"
    // until the dialog is shown again.
    window.fullscreen = false;
    show(full, true);
    EXPECT_EQ(pair(full->fullscreenOn, full->fullscreenOff), "off") << "a showing reads the window again";
    // One event for each of the three toggles; neither the direct change nor the showings add one.
    EXPECT_EQ(changes, 3);
}

TEST_F(FullscreenToggleTest, WithoutTheControllerTheSwitchIsLoggedAndTheWindowStays) {
    FakeWindow window;
    // From here on screen points at a destroyed object and must not be used; stored() stays usable
    // because it needs just the static key.
    world().destroyImmediate(screen->gameObject());
    engine::LogCapture log;
    game::SettingsSwitches::ToggleFullscreen();
    EXPECT_FALSE(window.fullscreen);
    EXPECT_EQ(stored(), std::nullopt);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no ResolutionController"));
}

} // namespace
