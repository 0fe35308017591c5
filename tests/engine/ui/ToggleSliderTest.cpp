/*
 * Checks toggles, toggle groups and sliders through injected clicks, drags, keys and gamepad
 * buttons, and through direct setter calls. Listeners added by the fixtures record each reported
 * change in order, so a test can compare the whole history as well as the final value. That
 * history also shows which changes are silent. The pictures that follow the value, a checkmark or
 * a fill and handle, are checked beside it.
 */
#include "UiTestUtil.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ui_test {
namespace {

class ToggleTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        events = makeEventSystem();
        canvas = makeCanvas()->gameObject();
    }
    // A toggle at x with a checkmark image child; changes go to `changes`.
    Toggle* toggle(const std::string& name, float x, ToggleGroup* group = nullptr) {
        GameObject* go = image(name, canvas, {x, 50}, {20, 20})->gameObject();
        auto* t = go->addComponent<Toggle>();
        // The image helper anchors to the parent's lower left corner, so (10, 10) is the centre of
        // the 20 x 20 toggle.
        t->graphic = image(name + "Check", go, {10, 10}, {10, 10});
        t->group = group;
        // The name is captured by copy because the listener outlives this call.
        t->onValueChanged.add([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
        return t;
    }
    EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, ClickSubmitAndSilentSetFlipATogglesValueAndCheckmark) {
    Toggle* sound = toggle("Sound", 50);
    frames();
    EXPECT_FALSE(sound->isOn);
    EXPECT_FALSE(sound->graphic->enabled());

    mouseClick({50, 50});
    EXPECT_TRUE(sound->isOn);
    EXPECT_TRUE(sound->graphic->enabled());
    mouseClick({55, 45}); // on the checkmark: still the toggle's click
    EXPECT_FALSE(sound->isOn);

    input().injectKey(Key::Enter, true); // selected by the clicks
    frames();
    EXPECT_TRUE(sound->isOn);

    sound->setIsOnWithoutNotify(false);
    // No frame has run since the silent set, so the checkmark must follow at once. The history
    // below has no second "Sound off" for it.
    EXPECT_FALSE(sound->graphic->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"Sound on", "Sound off", "Sound on"}));

    sound->interactable = false;
    mouseClick({50, 50});
    EXPECT_FALSE(sound->isOn);
}

TEST_F(ToggleTest, AGroupKeepsOneOnAndMayAllowNone) {
    auto* group = canvas->addComponent<ToggleGroup>();
    Toggle* a = toggle("A", 30, group);
    Toggle* b = toggle("B", 100, group);
    Toggle* c = toggle("C", 170, group);
    frames(); // start: the first is turned on
    EXPECT_TRUE(a->isOn);
    EXPECT_FALSE(b->isOn || c->isOn);

    mouseClick({100, 50});
    EXPECT_TRUE(b->isOn);
    EXPECT_FALSE(a->isOn);
    EXPECT_FALSE(a->graphic->enabled());
    mouseClick({100, 50}); // the last one on stays on
    EXPECT_TRUE(b->isOn);
    // There is no "A on", so the group's choice at the start is silent. The toggle that gives way
    // reports before the new one, and the refused second click on B reports nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"A off", "B on"}));

    group->allowSwitchOff = true;
    mouseClick({100, 50});
    EXPECT_FALSE(group->anyTogglesOn());
    c->setIsOn(true);
    // Turning B on from code also makes the group turn C off, even though the group now allows
    // none to be on.
    b->setIsOn(true);
    EXPECT_EQ(group->activeToggles(), std::vector<Toggle*>{b});
    group->setAllTogglesOff();
    EXPECT_FALSE(group->anyTogglesOn());
}

// A 100-wide slider track at x 50..150, y 50, with a fill and a handle.
class SliderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        events = makeEventSystem();
        GameObject* canvas = makeCanvas()->gameObject();
        GameObject* track = image("Slider", canvas, {100, 50}, {100, 10})->gameObject();
        slider = track->addComponent<Slider>();
        UiImage* fill = image("Fill", track, {0, 0}, {0, 0}, {0, 1, 0, 1});
        // Keeps the fill from taking presses meant for the slider.
        fill->raycastTarget = false;
        auto* fillRt = fill->gameObject()->getComponent<RectTransform>();
        // The fill starts at the track's left edge with full height and no width, so any width
        // measured later was given by the slider.
        fillRt->anchorMin = {0, 0};
        fillRt->anchorMax = {0, 1};
        fillRt->anchoredPosition = {};
        slider->fillRect = fillRt;
        auto* handle = image("Handle", track, {0, 5}, {6, 14})->gameObject()->getComponent<RectTransform>();
        handle->anchoredPosition = {};
        slider->handleRect = handle;
        slider->minValue = 0;
        slider->maxValue = 10;
        slider->onValueChanged.add([this](float v) { values.push_back(v); });
        frames();
    }
    float handleX() const { return slider->handleRect->screenRect().center().x; }
    float fillWidth() const { return slider->fillRect->screenRect().width; }

    EventSystem* events = nullptr;
    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueAndPlaceFillAndHandle) {
    mouseDown({75, 50});
    // The press alone sets the value: (75 - 50) / 100 of the range 0 to 10 is 2.5.
    EXPECT_FLOAT_EQ(slider->value, 2.5f);
    mouseMove({90, 52}); // past the drag threshold
    mouseMove({130, 60});
    EXPECT_FLOAT_EQ(slider->value, 8);
    // The drag goes on even with the pointer beyond the track and the screen.
    mouseMove({400, 60}); // clamped
    EXPECT_FLOAT_EQ(slider->value, 10);
    mouseUp({400, 60});
    EXPECT_NEAR(handleX(), 150, 1e-3f);
    EXPECT_NEAR(fillWidth(), 100, 1e-3f);

    slider->wholeNumbers = true;
    mouseClick({62, 50}); // 1.2 rounds to 1
    EXPECT_FLOAT_EQ(slider->value, 1);
    frames();
    // Placed by the rounded value, not the pointer: 1 of 10 is 10 pixels from the track's start at
    // 50.
    EXPECT_NEAR(handleX(), 60, 1e-3f);
    EXPECT_NEAR(fillWidth(), 10, 1e-3f);
    // The 4 comes from the move to x 90. Neither the releases nor the switch to whole numbers
    // report a change.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 4, 8, 10, 1}));
}

TEST_F(SliderTest, KeysAndGamepadStepTheValueAlongItsDirection) {
    events->setSelectedGameObject(slider->gameObject());
    tapKey(Key::Right);
    tapKey(Key::Right);
    EXPECT_FLOAT_EQ(slider->value, 2); // a tenth of the range each
    tapKey(Key::Left);
    EXPECT_FLOAT_EQ(slider->value, 1);
    const int pad = input().addGamepad();
    frames();
    input().injectGamepadButton(pad, GamepadButton::DpadRight, true);
    frames();
    EXPECT_FLOAT_EQ(slider->value, 2);
    input().injectGamepadButton(pad, GamepadButton::DpadRight, false);
    frames();

    slider->direction = SlideDirection::RightToLeft;
    slider->wholeNumbers = true;
    slider->setValueWithoutNotify(5);
    tapKey(Key::Left);
    // With the direction reversed, Left raises the value: 5 plus a tenth of the range is 6.
    EXPECT_FLOAT_EQ(slider->value, 6);
    frames();
    // Six tenths of the track from its right end at 150 is 150 - 60 = 90.
    EXPECT_NEAR(handleX(), 90, 1e-3f); // measured from the right
    tapKey(Key::Up); // across the axis: navigation, and nothing is there
    EXPECT_FLOAT_EQ(slider->value, 6);

    // NaN compares false with both limits, so clamping by comparison need not stop it; the old
    // value has to stay.
    slider->setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value, 6);
}

} // namespace
} // namespace ui_test
