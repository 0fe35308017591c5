// The room's input path end to end: injected touches, mouse and keys go
// through the engine's input system and the front end to the hub, and from
// there to mini-game controllers and room objects with colliders.
#include "RoomInputTestUtil.h"

#include "engine/animation/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/room/ClickEventObject.h"
#include "game/room/input/VirtualMouseUI.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

namespace {

using namespace room_input_test;

// Puts the front end and one box in the room, then lets each test inject raw input, run frames and
// compare the log. The log holds what controllers and the box were told, in order, and take()
// hands back what came in since the last take, so a test can check one gesture at a time.
class InputHubTest : public RoomInputFixture {
protected:
    // The pan listener must be on the hub before any input is injected. The box lies at the world
    // origin, under the screen centre, and the closing frame lets the new components start.
    void SetUp() override {
        RoomInputFixture::SetUp();
        front = add<game::NewInputController>("NewInputController");
        hub->cameraMoveRequested.add([this](Vec3 d) { panned += d.x; });
        box = roomObject("Box", {0, 0});
        step();
    }
    // One call is one frame. Code that needs two events in the same frame injects the first
    // directly and leaves the step to this method.
    void touch(TouchPhase phase, Vec2 at, int id = 1) {
        input().injectTouch(id, phase, at);
        step();
    }
    // Press and lift fall in separate frames, close enough together to pass as a click.
    void tap(Vec2 at) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }

    game::NewInputController* front = nullptr;
    RecordingInteractable* box = nullptr;
    // Sum of the sideways pan steps, in world units; y is dropped.
    float panned = 0;
};

// Fixes the order of dispatch: controllers come before the object, for the press and again for the
// release. The word hit appears only when the press lands on an object, and a tap on nothing still
// gives controllers a click.
TEST_F(InputHubTest, ATapIsAClickForControllersAndTheObjectUnderTheFinger) {
    controller("Lock");
    tap(Centre);
    EXPECT_EQ(take(), (Log{"Lock pressed hit", "Box down", "Lock click", "Box click"}));

    tap(Empty);
    EXPECT_EQ(take(), (Log{"Lock pressed", "Lock click"})) << "both on nothing is still a click";
}

// At 72 pixels per unit, 30 px is 0.417 units, 0.174 squared, and stays a click; 33 px is 0.458,
// 0.21 squared, and does not. The box hears the end of the press in all cases, as a click or an
// up, even when the finger has left it.
TEST_F(InputHubTest, TheClickRule) {
    struct Case {
        const char* what;
        Vec2 release;
        int heldFrames;
        bool click;
    };
    // 0.2 squared world units is about 32 pixels.
    const Case cases[] = {
        {"quick and still", Centre, 1, true},
        {"moved 30 px", {Centre.x + 30, Centre.y}, 1, true},
        {"moved 33 px", {Centre.x + 33, Centre.y}, 1, false},
        {"held 0.3 s", Centre, 18, false},
        {"released over nothing", Empty, 1, false},
    };
    for (const Case& c : cases) {
        touch(TouchPhase::Began, Centre);
        // The lift below runs the last frame itself, so 18 held frames are 17 here plus that one,
        // 0.3 s. A count of 1 adds no frame at all.
        step(c.heldFrames - 1);
        // Injected without a step, so the move and the lift arrive in the same frame.
        if (c.release.x != Centre.x || c.release.y != Centre.y) input().injectTouch(1, TouchPhase::Moved, c.release);
        touch(TouchPhase::Ended, c.release);
        EXPECT_EQ(take(), (Log{"Box down", c.click ? "Box click" : "Box up"})) << c.what;
    }
}

TEST_F(InputHubTest, AMouseDragOverAnObjectPansTheCamera) {
    auto* go = world().createObject("Shelf");
    go->transform().setPosition({-5, 0, 0});
    go->addComponent<engine::BoxCollider2D>()->setSize({2, 2});
    go->addComponent<game::InteractableCollection>()->interactableName = "Shelf";
    auto* shelf = go->addComponent<game::ClickEventObject>();
    // Called once both components are on the object, so that the collection can pick up the click
    // object.
    go->getComponent<game::InteractableCollection>()->GetInteractables();
    int clicks = 0;
    game::InteractableObjectEvents::instance->interactableClicked.add([&](game::InteractableObject*) { ++clicks; });
    step();

    // The shelf is 5 units left of the centre, which puts its middle at pixel x 280.
    const Vec2 start{640 - 5 * 72, 360};
    input().injectMouseMove(start);
    input().injectMouseButton(engine::MouseButton::Left, true);
    step();
    // Moves to 12, 24, 36, 48, 60 and 72 px from the start, one per frame, so the pan threshold is
    // crossed part way through and not in one jump.
    for (int i = 1; i <= 6; ++i) {
        input().injectMouseMove({start.x + 12.0f * static_cast<float>(i), start.y});
        step();
    }
    // Checked before the button goes up, while the pan is still running.
    EXPECT_TRUE(shelf->PanStarted());
    input().injectMouseButton(engine::MouseButton::Left, false);
    step();
    EXPECT_EQ(clicks, 0);
    // The drag becomes a pan past 45 px (at 48 px, the first sample); the
    // two moves after it pan by 24 px.
    EXPECT_NEAR(panned, 24 / 72.0f, 0.01f) << "pan samples follow the pointer after the first";
    EXPECT_EQ(box->drags, 0);

    // The pointer still rests at pixel x 352, world -4, which is the right edge of the shelf.
    // After a longer drag this press would miss the shelf and the click count below would fail.
    input().injectMouseButton(engine::MouseButton::Left, true);
    step();
    input().injectMouseButton(engine::MouseButton::Left, false);
    step();
    EXPECT_EQ(clicks, 1) << "a still mouse press is a click";
}

// The lower bound leaves room for a hold in the frames of the press or the lift. What matters is
// that the box gets as many drags as the controller gets holds, and that both stop with the lift.
TEST_F(InputHubTest, HoldsReachControllersAndTheObjectEachFrameUntilTheLift) {
    auto* lock = controller("Lock");
    touch(TouchPhase::Began, Centre);
    for (int i = 0; i < 4; ++i) touch(TouchPhase::Stationary, Centre);
    touch(TouchPhase::Ended, Centre);
    const int holds = lock->holds;
    EXPECT_GE(holds, 4);
    EXPECT_EQ(box->drags, holds);
    step(3);
    EXPECT_EQ(lock->holds, holds);
}

TEST_F(InputHubTest, APressOverTheUiReachesControllersButNotTheRoom) {
    controller("Lock");
    // A static flag, so it outlives the tap and has to be cleared again. While it is set the
    // controller is still told that the press hit something, yet the box hears neither press nor
    // release.
    game::InputManager::forcePointerOverUI = true;
    tap(Centre);
    EXPECT_EQ(take(), (Log{"Lock pressed hit", "Lock click"}));
    game::InputManager::forcePointerOverUI = false;
    tap(Centre);
    EXPECT_EQ(take(), (Log{"Lock pressed hit", "Box down", "Lock click", "Box click"}));
}

// Controllers change the hub's list while the hub is walking it. Each part checks the order and
// number of calls, and since a controller enabled again goes to the end of the list, each part
// starts from a different order.
TEST_F(InputHubTest, ControllersThatDisableThemselvesDuringDispatch) {
    auto* a = controller("A");
    auto* b = controller("B");
    auto* c = controller("C");
    // A leaves the list in the middle of the press. B and C still get theirs in turn, and A is
    // absent from the release.
    a->onPressed = [a] { a->setEnabled(false); };
    tap(Empty);
    EXPECT_EQ(take(), (Log{"A pressed", "B pressed", "C pressed", "B click", "C click"}))
        << "B is neither skipped nor repeated";

    a->onPressed = nullptr;
    a->setEnabled(true);
    // B now turns off a controller later in the order B, C, A. C must be passed over in this same
    // release, while A after it is still reached.
    b->onReleased = [c] { c->setEnabled(false); };
    tap(Empty);
    EXPECT_EQ(take(), (Log{"B pressed", "C pressed", "A pressed", "B click", "A click"}))
        << "re-registered at the end; C is off before its turn and gets nothing";

    b->onReleased = nullptr;
    c->setEnabled(true);
    // The object is gone before the callback returns, not at the end of the frame, so the hub must
    // not touch A afterwards. C still gets its click, and the second tap finds two controllers.
    a->onReleased = [a] { a->gameObject()->world().destroyImmediate(a->gameObject()); };
    tap(Empty);
    tap(Empty);
    EXPECT_EQ(take(), (Log{"B pressed", "A pressed", "C pressed", "B click", "A click", "C click",
                           "B pressed", "C pressed", "B click", "C click"}));
    EXPECT_EQ(hub->miniGameInputControllers.size(), 2u);
}

// A skip is looked up by name. It reaches the controllers below the mini-game root whose
// collection carries that name and leaves the other open game alone.
TEST_F(InputHubTest, ASkipReachesOnlyTheControllersOfTheSkippedMiniGame) {
    // Two mini-games open at once, each a root named by its collection.
    auto miniGame = [this](const std::string& name) {
        auto* root = world().createObject(name);
        root->addComponent<game::InteractableCollection>()->interactableName = name;
        root->addComponent<game::MinigameObject>();
        // The controller is a child of the named root, and that is what ties it to its mini-game.
        auto* c = world().createObject(name + " controller", root)->addComponent<RecordingController>();
        c->log = &log;
        return c;
    };
    auto* lock = miniGame("Lock");
    miniGame("Safe");
    // Also checks that the skip ends the running animation, since the hub asks its controllers
    // whether one is active.
    lock->isAnimationActive = true;
    EXPECT_TRUE(hub->IsMiniGameAnimationInProgress());
    hub->MiniGameSkipped("Lock");
    EXPECT_EQ(take(), (Log{"Lock controller skipped"}));
    EXPECT_FALSE(hub->IsMiniGameAnimationInProgress());
    // A name that no open game has is accepted and reaches nobody.
    hub->MiniGameSkipped("Nothing");
    EXPECT_EQ(take(), Log{});
}

TEST_F(InputHubTest, APressOnAUiImageIsNotTheRooms) {
    controller("Lock");
    add<engine::EventSystem>("EventSystem");
    auto* canvas = world().createObject("Canvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
    auto* cover = world().createObject("Cover", canvas);
    auto* rect = cover->addComponent<engine::RectTransform>();
    // The image reaches 50 px from the centre and the box 72 px, so a tap 60 px to the side is on
    // the box but off the image.
    rect->sizeDelta = {100, 100}; // centred on the screen, over the box (144 px wide)
    cover->addComponent<engine::UiImage>();
    step();

    tap(Centre);
    EXPECT_EQ(take(), (Log{"Lock pressed hit", "Lock click"}));
    tap({Centre.x + 60, Centre.y}); // beside the image, still on the box
    EXPECT_EQ(take(), (Log{"Lock pressed hit", "Box down", "Lock click", "Box click"}));
    // An image that takes no raycasts no longer covers the box, so the same tap at the centre
    // reaches it.
    cover->getComponent<engine::UiImage>()->raycastTarget = false;
    tap(Centre);
    EXPECT_EQ(take(), (Log{"Lock pressed hit", "Box down", "Lock click", "Box click"}));
}

TEST_F(InputHubTest, AForcedReleaseIsNoClickAndTheLaterLiftSendsNothing) {
    auto* lock = controller("Lock");
    touch(TouchPhase::Began, Centre);
    // The release goes out inside this call: the log is read with no frame in between. It is a
    // plain release although the press was short and still.
    hub->DisableInputs();
    EXPECT_TRUE(hub->isBlockerActive());
    EXPECT_EQ(take(), (Log{"Lock pressed hit", "Box down", "Lock released", "Box up"}));
    touch(TouchPhase::Ended, Centre);
    EXPECT_TRUE(take().empty());
    hub->EnableInputs();
    tap(Centre);
    EXPECT_EQ(take(), (Log{"Lock pressed hit", "Box down", "Lock click", "Box click"}));

    // With input on: the finger still lifts quickly, but the press is over.
    touch(TouchPhase::Began, Centre);
    // The finger is still down and would lift soon enough for a click. Holds are counted from here
    // on, to prove that the ended press sends none in the frame of the lift.
    hub->ForceRelease();
    const int holds = lock->holds;
    touch(TouchPhase::Ended, Centre);
    EXPECT_EQ(take(), (Log{"Lock pressed hit", "Box down", "Lock released", "Box up"}));
    EXPECT_EQ(lock->holds, holds);
    hub->ForceRelease();
    EXPECT_TRUE(take().empty()) << "nothing held, nothing to release";
}

TEST_F(InputHubTest, DisablingTheFrontEndEndsAHeldPressWithoutAClick) {
    touch(TouchPhase::Began, Centre);
    // No frame runs before the log is read, so disabling the component must itself end the press.
    // Otherwise the box would stay pressed with nothing left to release it.
    front->setEnabled(false);
    EXPECT_EQ(take(), (Log{"Box down", "Box up"}));
    touch(TouchPhase::Ended, Centre);
    EXPECT_TRUE(take().empty());
    front->setEnabled(true);
    tap(Centre);
    EXPECT_EQ(take(), (Log{"Box down", "Box click"}));
}

// A controller calls back into the hub while its release is being handed out. Both nested calls
// must be dropped, or the controller would be released again from within its own handler and the
// box told twice.
TEST_F(InputHubTest, AReleaseFromInsideAReleaseIsDropped) {
    auto* lock = controller("Lock");
    lock->onReleased = [this] {
        hub->Relesed({Centre.x, Centre.y, 0});
        hub->ForceRelease();
    };
    tap(Centre);
    EXPECT_EQ(take(), (Log{"Lock pressed hit", "Box down", "Lock click", "Box click"}));
}

TEST_F(InputHubTest, TimedInputBlocks) {
    // At 60 frames a second this would last 60 frames. Six frames in, the next call sets a new end
    // 0.2 s from then, so the block is over about 0.3 s after this line.
    hub->DisableInputsForDuration(1);
    step(6);
    hub->DisableInputsForDuration(0.2f);
    tap(Centre);
    EXPECT_TRUE(take().empty()) << "no touch reaches the room while blocked";
    // With the two tap frames this makes 10 of the 12 blocked frames; three more pass the end.
    step(8); // 0.3 s after the first call, less the two tap frames
    EXPECT_TRUE(hub->isBlockerActive());
    step(3);
    EXPECT_FALSE(hub->isBlockerActive()) << "the later call replaced the re-enable time";
    tap(Centre);
    EXPECT_EQ(take(), (Log{"Box down", "Box click"}));

    // The forced block runs for 30 frames. The plain one would end after 6, but input is still off
    // at 12 and comes back by 32.
    hub->ForceDisableInputsForDuration(0.5f);
    hub->DisableInputsForDuration(0.1f);
    step(12);
    EXPECT_TRUE(hub->isBlockerActive()) << "a plain block does not shorten a forced one";
    step(20);
    EXPECT_FALSE(hub->isBlockerActive());
    hub->DisableInputsForDuration(0.1f);
    EXPECT_TRUE(hub->isBlockerActive()) << "once enabled, plain blocks act again";
    // Input is switched on by hand before the timer runs out. The ten frames after it go past the
    // 0.1 s, to check that the leftover timer changes nothing.
    hub->EnableInputs();
    step(10);
    EXPECT_FALSE(hub->isBlockerActive());

    hub->DisableInputsForDuration(-1);
    step();
    EXPECT_FALSE(hub->isBlockerActive()) << "a bad duration is logged and taken as 0";

    // For a clip's length, over its speed.
    auto clip = engine::AnimationClip::fromJson(engine::Json::parse(R"({"length": 0.5, "curves": []})"), "test clip");
    ASSERT_TRUE(clip);
    // 0.5 s at speed 2 is 15 frames, so input is off after 14 and on after 16. Without a speed the
    // clip takes its full 30 frames, checked at 29 and 31.
    hub->DisableInputsForAnimationTime(clip.get(), 2);
    step(14);
    EXPECT_TRUE(hub->isBlockerActive());
    step(2);
    EXPECT_FALSE(hub->isBlockerActive()) << "0.25 s";
    hub->DisableInputsForAnimationTime(clip.get());
    step(29);
    EXPECT_TRUE(hub->isBlockerActive());
    step(2);
    EXPECT_FALSE(hub->isBlockerActive()) << "0.5 s";
    hub->DisableInputsForAnimationTime(nullptr);
    step();
    EXPECT_FALSE(hub->isBlockerActive()) << "no clip: no time";
}

// No frames are run: the blocker object follows the switch within the call, so it is already up
// when input goes off.
TEST_F(InputHubTest, UiBlockerShowsWhileInputIsOff) {
    auto* blocker = world().createObject("Blocker");
    hub->UI_blocker = blocker;
    hub->DisableInputs();
    EXPECT_TRUE(blocker->activeSelf());
    hub->EnableInputs();
    EXPECT_FALSE(blocker->activeSelf());
}

// The press and the release of the key are separate events, sent in that order. The later parts
// repeat the key in three states that must swallow both.
TEST_F(InputHubTest, EscapeIsTheBackButton) {
    Log back;
    hub->systemBackDownButton.add([&] { back.push_back("down"); });
    hub->systemBackButton.add([&] { back.push_back("up"); });
    input().injectKey(engine::Key::Escape, true);
    step();
    input().injectKey(engine::Key::Escape, false);
    step();
    EXPECT_EQ(back, (Log{"down", "up"}));

    // The finger rests away from the box, so a press on nothing is enough to hold back the key.
    touch(TouchPhase::Began, Empty);
    input().injectKey(engine::Key::Escape, true);
    step();
    input().injectKey(engine::Key::Escape, false);
    step();
    touch(TouchPhase::Ended, Empty);
    game::LoadingPanel::loadingShown = true;
    input().injectKey(engine::Key::Escape, true);
    step();
    input().injectKey(engine::Key::Escape, false);
    step();
    // Cleared before input is switched off, so that each state is tested by itself. The flag is
    // static and would also carry over into later tests.
    game::LoadingPanel::loadingShown = false;
    hub->DisableInputs();
    input().injectKey(engine::Key::Escape, true);
    step();
    input().injectKey(engine::Key::Escape, false);
    step();
    EXPECT_EQ(back, (Log{"down", "up"})) << "not while pressed, loading or with input off";
}

// A gamepad trigger on the plain gameplay screen clicks a two-scene room's
// switch, as a tap on it does; over another dialog, or in a room of one
// scene, it switches nothing.
TEST_F(InputHubTest, AGamepadTriggerSwitchesATwoSceneRoomOnThePlainGameplayScreen) {
    add<game::UIManager>("UI");
    add<game::DialogInstance>("HUD")->dialogInstanceId = game::DialogIDs::GamePlayMenu;
    engine::GameObject* sw = world().createObject("SwitchScene");
    sw->addComponent<engine::BoxCollider2D>()->setSize({1, 1});
    sw->addComponent<game::InteractableCollection>()->interactableName = "SwitchScene";
    sw->addComponent<game::ClickEventObject>();
    sw->getComponent<game::InteractableCollection>()->GetInteractables();
    int clicks = 0;
    game::InteractableObjectEvents::instance->interactableClicked.add([&](game::InteractableObject*) { ++clicks; });
    const int pad = input().addGamepad();
    // A full pull takes two frames, down and up, so each call counts as a new pull and not as a
    // trigger still held.
    const auto pull = [&](engine::GamepadTrigger trigger) {
        input().injectGamepadTrigger(pad, trigger, 1);
        step();
        input().injectGamepadTrigger(pad, trigger, 0);
        step();
    };
    game::UIManager::Show(game::DialogIDs::GamePlayMenu);
    step();
    pull(engine::GamepadTrigger::Left);
    EXPECT_EQ(clicks, 0) << "a room of one scene has nothing to switch";

    // With a scenes controller that names the switch object, the same pull becomes a click on it.
    // Left and right each give one.
    auto* scenes = add<game::MultipleScenesController>("Scenes");
    scenes->switchSceneObj = sw;
    step();
    pull(engine::GamepadTrigger::Left);
    pull(engine::GamepadTrigger::Right);
    EXPECT_EQ(clicks, 2);

    game::UIManager::Show(game::DialogIDs::SettingsDialog);
    step();
    pull(engine::GamepadTrigger::Right);
    EXPECT_EQ(clicks, 2) << "not while a dialog is open over the gameplay screen";
}

// The first sample is 0 because there is no earlier distance to compare with. The fingers then go
// from 100 to 120 px apart, which gives 20.
TEST_F(InputHubTest, APinchZoomsByTheChangeOfFingerDistanceAfterItsFirstFrame) {
    std::vector<float> steps;
    int ended = 0;
    hub->zoomBy.add([&](float v) { steps.push_back(v); });
    hub->zoomEnded.add([&] { ++ended; });
    controller("Lock");
    input().injectTouch(1, TouchPhase::Began, {600, 360});
    input().injectTouch(2, TouchPhase::Began, {700, 360});
    step();
    EXPECT_TRUE(game::InputManager::isZooming);
    step();
    input().injectTouch(1, TouchPhase::Moved, {590, 360});
    input().injectTouch(2, TouchPhase::Moved, {710, 360});
    step();
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps.front(), 0);
    EXPECT_FLOAT_EQ(steps.back(), 20);
    // Samples between the first and the last belong to frames in which the fingers were still.
    // Their number is left open.
    for (size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i], 0);
    input().injectTouch(2, TouchPhase::Ended, {710, 360});
    step();
    EXPECT_FALSE(game::InputManager::isZooming);
    EXPECT_GE(ended, 1);
    // Lifts the finger that stayed down, so that no touch is left at the end of the test.
    input().injectTouch(1, TouchPhase::Ended, {590, 360});
    step();
}

// The first instance stays in the static pointer and the newcomer removes its own object. A second
// one left alive would handle the same touch again and double the log.
TEST_F(InputHubTest, ASecondHubOrFrontEndDestroysItself) {
    auto* otherHub = add<game::InputManager>("Second hub");
    auto* otherFront = add<game::NewInputController>("Second front end");
    step();
    EXPECT_EQ(game::InputManager::instance.get(), hub);
    EXPECT_EQ(game::NewInputController::instance.get(), front);
    EXPECT_EQ(world().find("Second hub"), nullptr);
    EXPECT_EQ(world().find("Second front end"), nullptr);
    (void)otherHub;
    (void)otherFront;
    tap(Centre);
    EXPECT_EQ(take(), (Log{"Box down", "Box click"})) << "one press, one release";
}

// Clamping keeps the pointer at least 35 px from the left and 30 px from the top, 720 - 30 = 690.
// The scroll points against the edge: positive x at the left, negative at the right, and both axes
// at once in a corner.
TEST_F(InputHubTest, VirtualMouseClampAndEdgeScroll) {
    auto& ui = *add<game::VirtualMouseUI>("VirtualMouse");
    const Vec2 size{1280, 720};
    EXPECT_EQ(game::VirtualMouseUI::Clamp({0, 800}, size), (Vec2{35, 690}));
    EXPECT_EQ(game::VirtualMouseUI::Clamp({640, 360}, size), (Vec2{640, 360}));
    EXPECT_EQ(ui.EdgeScroll({40, 360}, size), (Vec3{0.2f, 0, 0}));
    EXPECT_EQ(ui.EdgeScroll({1250, 690}, size), (Vec3{-0.2f, -0.2f, 0}));
    EXPECT_EQ(ui.EdgeScroll({640, 360}, size), (Vec3{}));
}

} // namespace
