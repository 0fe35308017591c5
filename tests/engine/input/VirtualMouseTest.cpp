/*
 * Checks the virtual mouse in both ways it can be used: moved and clicked by calls, and driven by
 * a gamepad stick and button. Either way its input is applied in frame() and reaches the shared
 * pointer, which belongs to whichever mouse was used last. The stick test also binds an action to
 * the pointer press, so a pad button is followed all the way to an action.
 */
#include "InputTestUtil.h"

#include "engine/log/Log.h"

using namespace engine;
using namespace input_test;

namespace {
using VirtualMouseFixture = InputFixture;
}

TEST_F(VirtualMouseFixture, ReportsLikeAMouseAndBecomesThePointer) {
    VirtualMouse& vm = input.virtualMouse();
    EXPECT_EQ(vm.device().name(), "VirtualMouse");
    // Gives the pointer to the real mouse first, so that the later change to the virtual one can
    // be seen.
    input.injectMouseMove({5, 5});
    frame();
    EXPECT_EQ(input.pointer().kind, PointerKind::Mouse);

    vm.moveTo({100, 200});
    vm.setButton(MouseButton::Left, true);
    EXPECT_EQ(vm.position(), Vec2{}); // through the queue, like every device
    frame();
    EXPECT_EQ(vm.position(), (Vec2{100, 200}));
    EXPECT_TRUE(vm.left().downThisFrame());
    EXPECT_EQ(input.pointer().kind, PointerKind::VirtualMouse);
    EXPECT_EQ(input.pointer().position, (Vec2{100, 200}));
    EXPECT_TRUE(input.pointer().press.downThisFrame());
    EXPECT_FALSE(input.mouse().left().held()); // the real mouse is untouched
    EXPECT_EQ(input.lastUsedDevice(), InputDeviceKind::MouseKeyboard);

    vm.moveTo({110, 190});
    frame();
    // 110 - 100 and 190 - 200, with y growing upward.
    EXPECT_EQ(vm.delta(), (Vec2{10, -10}));
    EXPECT_EQ(input.pointer().delta, (Vec2{10, -10}));
    EXPECT_TRUE(input.pointer().press.held());

    // Events of both mice keep their order: the last one used is the pointer.
    vm.setButton(MouseButton::Left, false);
    input.injectMouseMove({7, 7});
    frame();
    EXPECT_EQ(input.pointer().kind, PointerKind::Mouse);
    EXPECT_EQ(input.pointer().position, (Vec2{7, 7}));
    // The release is applied although the real mouse takes the pointer in the same frame.
    EXPECT_FALSE(vm.left().held());
}

TEST_F(VirtualMouseFixture, AGamepadStickDrivesItAndAButtonClicks) {
    VirtualMouse& vm = input.virtualMouse();
    InputAction& press = input.actionMap("UI").addAction("Press");
    press.addBinding(InputBinding::pointerPress());
    // The map is enabled before the click, so the action can respond to it.
    input.actionMap("UI").enable();
    int pad = input.addGamepad();
    vm.moveTo({400, 300});
    frame();

    input.injectGamepadStick(pad, GamepadStick::Right, {0.95f, 0}); // full deflection
    frame();
    EXPECT_EQ(vm.position(), (Vec2{400, 300})); // not driven yet

    // The stick is still at the value injected earlier, so driving starts in the next frame
    // without new stick input.
    vm.driveWithStick(GamepadStick::Right, 600, GamepadButton::South);
    vm.setBounds({800, 600});
    frame();
    EXPECT_NEAR(vm.position().x, 410, 1e-3); // 600 px/s for 1/60 s
    EXPECT_EQ(input.pointer().kind, PointerKind::VirtualMouse);

    input.injectGamepadStick(pad, GamepadStick::Right, {0, 0.95f});
    // At 10 px a frame, 60 frames would lead from 300 to 900. The bounds stop it at 599, the last
    // row of 600.
    frames(60);
    EXPECT_NEAR(vm.position().x, 410, 1e-3);
    EXPECT_FLOAT_EQ(vm.position().y, 599); // kept on the screen

    input.injectGamepadStick(pad, GamepadStick::Right, {0, 0});
    input.injectGamepadButton(pad, GamepadButton::South, true);
    frame();
    EXPECT_TRUE(vm.left().downThisFrame());
    EXPECT_TRUE(press.wasPerformedThisFrame());
    // Starting from held: up, down and up again in one frame. Both edges are reported, and the
    // button ends released.
    input.injectGamepadButton(pad, GamepadButton::South, false);
    input.injectGamepadButton(pad, GamepadButton::South, true);
    input.injectGamepadButton(pad, GamepadButton::South, false);
    frame();
    EXPECT_TRUE(vm.left().upThisFrame());
    EXPECT_TRUE(vm.left().downThisFrame());
    EXPECT_FALSE(vm.left().held());

    vm.stopDriving();
    // The stick is pushed left, which would lower x if it were still driving.
    input.injectGamepadStick(pad, GamepadStick::Right, {-0.95f, 0});
    frame();
    EXPECT_FLOAT_EQ(vm.position().y, 599);
    EXPECT_NEAR(vm.position().x, 410, 1e-3);

    LogCapture log;
    // Count is no stick, so the call is refused and driving stays off.
    vm.driveWithStick(GamepadStick::Count, 100);
    EXPECT_FALSE(vm.driving());
    EXPECT_TRUE(log.contains(LogLevel::Error, "virtual mouse: bad stick"));
}
