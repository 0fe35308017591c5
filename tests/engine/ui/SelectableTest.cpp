/*
 * Drives real buttons with injected mouse, key and gamepad input and checks the outcome in drawn
 * pixels, click lists or the name of the selected object. The mouse tests share one button whose
 * state colours differ, so a pixel at its centre tells which state is showing. The navigation
 * tests share a 3 x 3 grid and follow the event system's selection from one button to the next.
 * Gesture helpers run the frames that process their input, so expectations can follow them
 * directly, while a field written by hand shows in pixels only after a further frame.
 */
#include "PixelTestUtil.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/NavigationHandler.h"

namespace ui_test {
namespace {

Color grey(float v) { return {v, v, v, 1}; }

// One white 40 x 20 button at (100, 50) with distinct state colours.
class ButtonStateTest : public PixelFixture {
protected:
    void SetUp() override {
        PixelFixture::SetUp();
        events = makeEventSystem();
        canvas = makeCanvas()->gameObject();
        play = button("Play", canvas, {100, 50});
        play->colors.normalColor = {1, 1, 1, 1};
        play->colors.highlightedColor = {1, 0, 0, 1};
        play->colors.pressedColor = {0, 1, 0, 1};
        play->colors.selectedColor = {0, 0, 1, 1};
        play->colors.disabledColor = grey(0.5f);
        // With no fade a new tint is complete in the frame that changes the state, so one gesture
        // is enough before reading a pixel. The fade test sets its own duration.
        play->colors.fadeDuration = 0;
        frames();
    }
    EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    Button* play = nullptr;
};

TEST_F(ButtonStateTest, TheTintOfEachStateShowsInPixels) {
    EXPECT_PRED2(same, at(100, 50), kWhite);
    EXPECT_EQ(play->currentSelectionState(), SelectionState::Normal);

    mouseMove({100, 50});
    EXPECT_EQ(play->currentSelectionState(), SelectionState::Highlighted);
    EXPECT_PRED2(same, at(100, 50), kRed);

    mouseDown({100, 50});
    EXPECT_PRED2(same, at(100, 50), kGreen);
    mouseUp({100, 50});
    EXPECT_EQ(takeClicks(), std::vector<std::string>{"Play"});
    // The button is now both selected and hovered, and red rather than blue shows that hovering
    // takes precedence over selection.
    EXPECT_PRED2(same, at(100, 50), kRed); // still hovered

    mouseMove({10, 10}); // away: the press selected it
    EXPECT_EQ(events->selectedGameObject(), play->gameObject());
    EXPECT_PRED2(same, at(100, 50), kBlue);

    play->interactable = false;
    frames();
    // Half of 255 is 127.5, hence 128 with a tolerance for rounding.
    EXPECT_PRED3(near, at(100, 50), (Rgba8{128, 128, 128, 255}), 3);
    mouseClick({100, 50});
    // takeClicks empties the list as it returns it, so the earlier "Play" cannot turn up here.
    EXPECT_TRUE(takeClicks().empty());

    // A click on nothing clears the selection.
    play->interactable = true;
    mouseClick({10, 10});
    EXPECT_EQ(events->selectedGameObject(), nullptr);
    EXPECT_PRED2(same, at(100, 50), kWhite);
}

TEST_F(ButtonStateTest, TheTintFadesOverTheFadeDuration) {
    play->colors.fadeDuration = 0.1f; // six frames of 1/60 s
    play->colors.highlightedColor = {0, 0, 0, 1};
    mouseMove({100, 50});
    // mouseMove has run the first of the six frames: 255 x 5/6 is about 212. Two more frames make
    // half the fade, 128, and the last three reach black.
    EXPECT_PRED3(near, at(100, 50), (Rgba8{212, 212, 212, 255}), 3); // a sixth of the way
    frames(2);
    EXPECT_PRED3(near, at(100, 50), (Rgba8{128, 128, 128, 255}), 3);
    frames(3);
    EXPECT_PRED2(same, at(100, 50), kBlack);
}

TEST_F(ButtonStateTest, SpriteSwapShowsTheStateSprite) {
    sprites["ui/up"] = Image(4, 4, kBlue);
    sprites["ui/down"] = Image(4, 4, kGreen);
    UiImage* image = play->gameObject()->getComponent<UiImage>();
    image->sprite = "ui/up";
    play->transition = SelectableTransition::SpriteSwap;
    play->spriteState.pressedSprite = "ui/down";
    mouseMove({100, 50});
    // Blue under the pointer also shows that the red highlight tint is not applied in this mode.
    EXPECT_PRED2(same, at(100, 50), kBlue); // no highlighted sprite: its own
    mouseDown({100, 50});
    EXPECT_PRED2(same, at(100, 50), kGreen);
    mouseUp({100, 50});
    EXPECT_PRED2(same, at(100, 50), kBlue);
    // The pressed sprite must not be written into the image's own field, because that field is
    // what shows again after the release.
    EXPECT_EQ(image->sprite, "ui/up");
}

// Stands in for an Animator: records the triggers set by name.
class TriggerLog : public Behaviour {
public:
    std::vector<std::string> set;
    void setTrigger(const std::string& name) { set.push_back(name); }
    // Ignored, so that the log holds only triggers that were set.
    void resetTrigger(const std::string&) {}
};

TEST_F(ButtonStateTest, AnimationTransitionSetsTheStateTriggerOnTheObject) {
    // Nothing in the test calls setTrigger itself, so entries in the log prove that the transition
    // reached it through the registered name.
    TypeRegistry::instance()
        .addComponent<TriggerLog, Behaviour>("UiTestTriggerLog")
        .method("SetTrigger", &TriggerLog::setTrigger)
        .method("ResetTrigger", &TriggerLog::resetTrigger);
    auto* log = play->gameObject()->addComponent<TriggerLog>();
    play->transition = SelectableTransition::Animation;
    // Only the pressed trigger is renamed; "Highlighted" is the default name. It is set again on
    // release because the pointer is still over the button.
    play->animationTriggers.pressedTrigger = "Push";
    mouseMove({100, 50});
    mouseDown({100, 50});
    mouseUp({100, 50});
    EXPECT_EQ(log->set, (std::vector<std::string>{"Highlighted", "Push", "Highlighted"}));
}

// A 3 x 3 grid of buttons, 50 apart, centred on the 200 x 100 screen
// scaled up: columns at x 50, 100, 150 and rows at y 80, 50, 20.
class NavigationTest : public UiFixture {
protected:
    void SetUp() override {
        // Must come first: it creates the engine whose world and input the rest of the setup uses.
        UiFixture::SetUp();
        events = makeEventSystem();
        GameObject* canvas = makeCanvas()->gameObject();
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                // The letter is the row and the digit the column: row 2, col 1 gives "C2", placed
                // at x 50 + 50 = 100 and y 80 - 60 = 20. Since y grows upwards, row A is at the
                // top.
                const std::string name = std::string(1, static_cast<char>('A' + row)) + std::to_string(col + 1);
                grid[row][col] = button(name, canvas, {50.0f + 50.0f * static_cast<float>(col), 80.0f - 30.0f * static_cast<float>(row)}, {30, 16});
            }
        // This only names a candidate. Nothing is selected until the first move, which goes to
        // this object instead of stepping away from it.
        events->firstSelectedGameObject = grid[1][1]->gameObject();
        pad = input().addGamepad();
        frames();
    }
    std::string selected() const {
        GameObject* s = events->selectedGameObject();
        return s ? s->name() : "none";
    }
    // The released frame lets the next call count as a new press instead of a continued hold.
    void padButton(GamepadButton b) {
        input().injectGamepadButton(pad, b, true);
        frames();
        input().injectGamepadButton(pad, b, false);
        frames();
    }

    EventSystem* events = nullptr;
    Button* grid[3][3] = {};
    int pad = 0;
};

TEST_F(NavigationTest, AutomaticNavigationWalksTheGridByKeyboardAndGamepad) {
    EXPECT_EQ(selected(), "none");
    tapKey(Key::Right); // the first move selects the first object
    EXPECT_EQ(selected(), "B2");
    // The repeated B3 and A3 entries check that a move off the edge of the grid keeps the
    // selection and does not wrap round.
    const std::vector<std::pair<Key, std::string>> walk{
        {Key::Right, "B3"}, {Key::Right, "B3"}, {Key::Up, "A3"}, {Key::Up, "A3"},
        {Key::Left, "A2"}, {Key::Left, "A1"}, {Key::Down, "B1"}, {Key::Down, "C1"}, {Key::Right, "C2"},
    };
    for (const auto& [k, expected] : walk) {
        tapKey(k);
        EXPECT_EQ(selected(), expected) << enumName(k);
    }
    padButton(GamepadButton::DpadUp);
    EXPECT_EQ(selected(), "B2");
    padButton(GamepadButton::DpadRight);
    EXPECT_EQ(selected(), "B3");

    // A button that cannot be used is skipped: the nearest one left of B3
    // is then A2, up and to the left, before B1 two columns away.
    grid[1][1]->interactable = false;
    // From the centre of B3, A2 is 50 across and 30 up, about 58 away, against 100 for B1. C2 is
    // just as near as A2, so the expected name also fixes which of the two wins.
    padButton(GamepadButton::DpadLeft);
    EXPECT_EQ(selected(), "A2");
    padButton(GamepadButton::DpadLeft);
    EXPECT_EQ(selected(), "A1");

    // Submit presses the selected button; the selection shows as its state.
    padButton(GamepadButton::South);
    tapKey(Key::Enter);
    // One click from the gamepad and one from the keyboard, both through the same onClick as the
    // mouse.
    EXPECT_EQ(takeClicks(), (std::vector<std::string>{"A1", "A1"}));
    EXPECT_EQ(grid[0][0]->currentSelectionState(), SelectionState::Selected);
}

TEST_F(NavigationTest, ExplicitAndAxisModesLimitWhereAMoveGoes) {
    Button* centre = grid[1][1];
    centre->navigation.mode = NavigationMode::Explicit;
    // The links deliberately contradict the layout, with A1 on the right and C3 above, so a result
    // taken from geometry would be noticed. Links left unset give null.
    centre->navigation.selectOnRight = grid[0][0];
    centre->navigation.selectOnUp = grid[2][2];
    EXPECT_EQ(centre->findSelectableOnRight(), grid[0][0]);
    EXPECT_EQ(centre->findSelectableOnUp(), grid[2][2]);
    EXPECT_EQ(centre->findSelectableOnLeft(), nullptr);
    EXPECT_EQ(centre->findSelectableOnDown(), nullptr);

    centre->navigation.mode = NavigationMode::Horizontal;
    EXPECT_EQ(centre->findSelectableOnLeft(), grid[1][0]);
    EXPECT_EQ(centre->findSelectableOnUp(), nullptr);
    centre->navigation.mode = NavigationMode::Vertical;
    // The explicit link to C3 is still stored but ignored in this mode: geometry finds A2.
    EXPECT_EQ(centre->findSelectableOnUp(), grid[0][1]);
    EXPECT_EQ(centre->findSelectableOnRight(), nullptr);
    centre->navigation.mode = NavigationMode::None;
    EXPECT_EQ(centre->findSelectableOnUp(), nullptr);
    // Objects with navigation off are never reached by geometry.
    EXPECT_EQ(grid[0][1]->findSelectableOnDown(), grid[2][1]);

    events->setSelectedGameObject(centre->gameObject());
    centre->navigation.mode = NavigationMode::Explicit;
    tapKey(Key::Right);
    EXPECT_EQ(selected(), "A1");
}

TEST_F(NavigationTest, AHeldStickMovesOnceThenRepeatsAfterTheDelay) {
    events->setSelectedGameObject(grid[1][0]->gameObject());
    events->repeatDelay = 0.5f;
    // Ten actions a second means 0.1 s between repeats once the delay of 0.5 s has passed.
    events->inputActionsPerSecond = 10;
    // Rounding keeps a product such as 0.3 x 60 from losing a frame to floating-point error; that
    // one gives 18 frames.
    auto step = [this](double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }; // 1/60 s frames
    input().injectGamepadStick(pad, GamepadStick::Left, {1, 0});
    step(1.0 / 60);
    EXPECT_EQ(selected(), "B2");
    step(0.3);
    EXPECT_EQ(selected(), "B2"); // still in the delay
    // The stick has now been held for about 0.55 s, past the delay. B3 ends its row, so a further
    // repeat could not change the result.
    step(0.25);
    EXPECT_EQ(selected(), "B3"); // the first repeat
    // Centring the stick for a frame ends the hold, so the push down moves at once without waiting
    // for the delay.
    input().injectGamepadStick(pad, GamepadStick::Left, {0, 0});
    step(1.0 / 60);
    input().injectGamepadStick(pad, GamepadStick::Left, {0, -0.9f});
    step(1.0 / 60);
    EXPECT_EQ(selected(), "C3");
    // A small tilt does nothing.
    input().injectGamepadStick(pad, GamepadStick::Left, {0, 0.3f});
    // A full second is longer than the delay, so a tilt that counted would have moved up to B3 by
    // now.
    step(1);
    EXPECT_EQ(selected(), "C3");
}

// Records navigation events on a selected object.
class NavLog : public Behaviour, public NavigationHandler {
public:
    std::vector<std::string> log;
    void onSelect() override { log.push_back("select"); }
    void onDeselect() override { log.push_back("deselect"); }
    bool onSubmit() override { log.push_back("submit"); return true; }
    bool onCancel() override { log.push_back("cancel"); return true; }
};

TEST_F(NavigationTest, SelectionSubmitAndCancelReachTheSelectedObject) {
    // These objects have no rect, canvas or button: navigation events depend only on being
    // selected and having a handler.
    auto* a = world().createObject("A")->addComponent<NavLog>();
    auto* b = world().createObject("B")->addComponent<NavLog>();
    events->setSelectedGameObject(a->gameObject());
    tapKey(Key::Escape);
    padButton(GamepadButton::East);
    tapKey(Key::Enter);
    // No frame runs between this call and the checks, so the deselect and the select must both be
    // delivered within it.
    events->setSelectedGameObject(b->gameObject());
    EXPECT_EQ(a->log, (std::vector<std::string>{"select", "cancel", "cancel", "submit", "deselect"}));
    EXPECT_EQ(b->log, (std::vector<std::string>{"select"}));
    // Off: the devices no longer navigate.
    events->sendNavigationEvents = false;
    tapKey(Key::Enter);
    // The one entry is the earlier "select"; Enter added no "submit".
    EXPECT_EQ(b->log.size(), 1u);
}

} // namespace
} // namespace ui_test
