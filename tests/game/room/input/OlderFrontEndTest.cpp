// The polling front ends end to end: injected touches and mouse events go
// through the engine's input system, MobileController or PcController and
// the hub to a mini-game controller and a room object with a collider.
#include "RoomInputTestUtil.h"

#include "engine/core/TypeRegistry.h"
#include "game/room/DraggableObject.h"
#include "game/room/input/MobileController.h"
#include "game/room/input/PcController.h"
#include "game/ui/UIManager.h"

namespace {

using namespace room_input_test;
using engine::MouseButton;

// Selects the pointer that down, move and up inject: touch 1 for MobileController, or the left
// mouse button for PcController. Many tests loop over both, so the two front ends must give the
// hub the same calls for the same gesture.
enum class Device { Touch, Mouse };
const char* nameOf(Device d) { return d == Device::Touch ? "touch" : "mouse"; }

// The 2 x 2 box sits at the world origin, under the screen centre.
class OlderFrontEndTest : public RoomInputFixture {
protected:
    // Listens to the hub's zoom and pan events and places the controller and the box. No front end
    // is made here, since each test picks its own.
    void SetUp() override {
        RoomInputFixture::SetUp();
        // The start point is stored as whole hundredths of a unit, cut off and not rounded, so
        // that it can be compared as text.
        hub->zoomStarted.add([this](Vec3 w) { zooms.push_back("start " + std::to_string(int(w.x * 100))); });
        hub->zoomBy.add([this](float v) { zoomSteps.push_back(v); });
        hub->zoomEnded.add([this] { zooms.push_back("end"); });
        hub->cameraMoveRequested.add([this](Vec3 d) { panned += d; });
        lock = controller("Lock");
        box = roomObject("Box", {0, 0});
        step();
    }

    // Remembers the device, which the pointer methods below go by, and creates the matching front
    // end. Tests that loop destroy it before the next round, or two front ends would feed the hub.
    game::Controller* frontEnd(Device d) {
        device = d;
        if (d == Device::Touch) front = add<game::MobileController>("MobileController");
        else front = add<game::PcController>("PcController");
        return front;
    }
    // The plain gameplay screen is the only open dialog.
    game::UIManager* gameplayScreen() {
        auto* ui = add<game::UIManager>("UIManager");
        ui->DialogShown(game::DialogIDs::GamePlayMenu);
        return ui;
    }

    // One pointer of the current device; each call is one frame.
    void down(Vec2 at) {
        if (device == Device::Touch) {
            input().injectTouch(1, TouchPhase::Began, at);
        } else {
            // The move comes first so that the press lands on the given point and not where the
            // mouse was last.
            input().injectMouseMove(at);
            input().injectMouseButton(MouseButton::Left, true);
        }
        step();
    }
    void move(Vec2 at) {
        if (device == Device::Touch) input().injectTouch(1, TouchPhase::Moved, at);
        else input().injectMouseMove(at);
        step();
    }
    void up(Vec2 at) {
        if (device == Device::Touch) {
            input().injectTouch(1, TouchPhase::Ended, at);
        } else {
            // As with the press, the pointer is moved first, so the button goes up at the given
            // point in the same frame.
            input().injectMouseMove(at);
            input().injectMouseButton(MouseButton::Left, false);
        }
        step();
    }
    void tap(Vec2 at) {
        down(at);
        up(at);
    }
    // One notch lasts one frame. Any later step is a frame with a still wheel, which is what ends
    // a wheel zoom.
    void wheel(float notches, Vec2 at = Centre) {
        input().injectMouseMove(at);
        input().injectMouseWheel({0, notches});
        step();
    }
    const Log tapOnBox{"Lock pressed hit", "Box down", "Lock click", "Box click"};
    const Log pressOnBox{"Lock pressed hit", "Box down"};
    // What a press ends with when it is not a click: both the controller and the box are told,
    // wherever the pointer is by then.
    const Log releasedOffBox{"Lock released", "Box up"};

    game::Controller* front = nullptr;
    Device device = Device::Touch;
    RecordingController* lock = nullptr;
    RecordingInteractable* box = nullptr;
    Log zooms;
    // The zoom amounts as they arrive, zeros included, so their number also tells how many frames
    // sent one.
    std::vector<float> zoomSteps;
    Vec3 panned;
};

const Device bothDevices[] = {Device::Touch, Device::Mouse};

TEST_F(OlderFrontEndTest, ATapIsAClickAndADragIsAHeldPressThatEndsWithoutOne) {
    for (Device d : bothDevices) {
        SCOPED_TRACE(nameOf(d));
        frontEnd(d);
        tap(Centre);
        EXPECT_EQ(take(), tapOnBox);
        tap(Empty);
        EXPECT_EQ(take(), (Log{"Lock pressed", "Lock click"})) << "both on nothing is a click";

        // Holds are compared as a difference because the taps before this may have added some.
        const int holds = lock->holds;
        down(Centre);
        // Ends 100 px to the right, beyond the box edge at 72 px and far outside the distance a
        // click allows.
        for (int i = 1; i <= 5; ++i) move({Centre.x + 20.0f * static_cast<float>(i), Centre.y});
        up({Centre.x + 100, Centre.y});
        Log want = pressOnBox;
        want.insert(want.end(), releasedOffBox.begin(), releasedOffBox.end());
        EXPECT_EQ(take(), want);
        EXPECT_EQ(lock->holds - holds, 5) << "one hold per frame between press and release";
        step(3);
        EXPECT_EQ(lock->holds - holds, 5);

        // Removed at once, so the next device's front end does not share the hub with this one.
        world().destroyImmediate(front->gameObject());
        step();
    }
}

TEST_F(OlderFrontEndTest, PanMoveFollowsTheDragFromTheFirstSample) {
    for (Device d : bothDevices) {
        SCOPED_TRACE(nameOf(d));
        frontEnd(d);
        panned = {};
        // The drag starts at the screen centre, whose world point is (0, 0).
        down(Centre);
        // The first call only stores where the pointer is. Each later call sends the movement
        // since the stored point, so the whole drag counts: 72 px and -36 px are 1 and -0.5 units,
        // with no threshold to cross first.
        front->PanMove();
        for (int i = 1; i <= 6; ++i) {
            move({Centre.x + 12.0f * static_cast<float>(i), Centre.y - 6.0f * static_cast<float>(i)});
            front->PanMove();
        }
        EXPECT_NEAR(panned.x, 72 / PixelsPerUnit, 1e-4f);
        EXPECT_NEAR(panned.y, -36 / PixelsPerUnit, 1e-4f);
        EXPECT_EQ(panned.z, 0);
        up({Centre.x + 72, Centre.y - 36});
        // Taken after the lift, so the calls that follow would show up as a change if the old
        // sample were still in use.
        const Vec3 atLift = panned;
        front->PanMove();
        step();
        front->PanMove();
        EXPECT_EQ(panned, atLift) << "the release drops the sample; with nothing down no new one is taken";
        // Throws away the press and release that the drag logged, so that the next device starts
        // with an empty log.
        take();

        world().destroyImmediate(front->gameObject());
        step();
    }
}

TEST_F(OlderFrontEndTest, PanSamplesGoThroughTheStaticCamera) {
    auto* fixed = world().createObject("Static Camera");
    fixed->transform().setPosition({0, 0, -10});
    auto* cam = fixed->addComponent<engine::Camera>();
    cam->orthographicSize = 10; // 36 pixels per unit
    // The main camera has 72 pixels per unit, so if it were used instead, the 36 px move below
    // would come out as 0.5 and not 1.
    hub->staticCamera = cam;
    frontEnd(Device::Mouse);
    down(Empty);
    front->PanMove();
    move({Empty.x + 36, Empty.y});
    front->PanMove();
    EXPECT_NEAR(panned.x, 1, 1e-4f);
    // The left button stays down through all of this. Letting go of the right one is enough to
    // forget the stored point.
    input().injectMouseButton(MouseButton::Right, true);
    step();
    input().injectMouseButton(MouseButton::Right, false);
    move({Empty.x + 72, Empty.y});
    // Stores a new sample and sends nothing, so the 36 px moved since the last call are lost. The
    // next 36 px bring the sum to 2.
    front->PanMove();
    EXPECT_NEAR(panned.x, 1, 1e-4f) << "releasing the right button drops the sample";
    move({Empty.x + 108, Empty.y});
    front->PanMove();
    EXPECT_NEAR(panned.x, 2, 1e-4f);
}

TEST_F(OlderFrontEndTest, APinchZoomsByTheChangeOfDistanceAndEndsOnceEveryFingerIsUp) {
    add<game::PcController>("PcController"); // a still wheel must not end the pinch
    frontEnd(Device::Touch);
    input().injectTouch(1, TouchPhase::Began, {600, 360});
    input().injectTouch(2, TouchPhase::Began, {700, 360});
    step();
    EXPECT_TRUE(game::InputManager::isZooming);
    // The midpoint is at pixel x 650, 10 px right of the centre or 0.139 units, which is logged as
    // 13.
    EXPECT_EQ(zooms, (Log{"start " + std::to_string(int(10 / PixelsPerUnit * 100))})) << "at the midpoint";
    step();
    input().injectTouch(1, TouchPhase::Moved, {590, 360});
    input().injectTouch(2, TouchPhase::Moved, {710, 360});
    step();
    input().injectTouch(1, TouchPhase::Moved, {600, 360});
    step();
    // One amount per frame: 0 for the start, 0 while still, then 100 to 120 px gives 20 and 120 to
    // 110 gives -10.
    EXPECT_EQ(zoomSteps, (std::vector<float>{0, 0, 20, -10}));
    EXPECT_TRUE(take().empty()) << "two fingers from the start: no press";

    // One finger lifts: the zoom waits for the other, which starts nothing.
    input().injectTouch(2, TouchPhase::Ended, {710, 360});
    step();
    // The finger left over moves a good way, which must neither pan into a press nor restart the
    // zoom.
    input().injectTouch(1, TouchPhase::Moved, {500, 300});
    step(3);
    EXPECT_EQ(zooms.size(), 1u);
    EXPECT_TRUE(game::InputManager::isZooming);
    input().injectTouch(1, TouchPhase::Ended, {500, 300});
    step();
    // A lifted touch is still listed in the frame of its lift, so the count of fingers reaches
    // zero one frame later.
    EXPECT_TRUE(game::InputManager::isZooming) << "the lifted finger still shows in its last frame";
    step();
    EXPECT_EQ(zooms.back(), "end");
    EXPECT_FALSE(game::InputManager::isZooming);
    EXPECT_TRUE(take().empty());
    input().injectTouch(3, TouchPhase::Began, Centre);
    step();
    input().injectTouch(3, TouchPhase::Ended, Centre);
    step();
    EXPECT_EQ(take(), tapOnBox) << "a finger after every lift is a press again";
    // The end is sent once, although several frames without fingers have passed by now.
    EXPECT_EQ(std::count(zooms.begin(), zooms.end(), "end"), 1);
}

// The first finger is already a press when the second comes down. The hub keeps that press without
// holds during the pinch, and it has to be released later, or the box would stay pressed.
TEST_F(OlderFrontEndTest, APressHeldIntoAPinchIsReleasedOnceEveryFingerIsUp) {
    frontEnd(Device::Touch);
    input().injectTouch(1, TouchPhase::Began, Centre);
    step();
    const int holds = lock->holds;
    input().injectTouch(2, TouchPhase::Began, {740, 360});
    // Twenty frames are a third of a second, longer than a click may last, so the release below is
    // a plain one.
    step(20);
    EXPECT_EQ(lock->holds, holds) << "no hold while two fingers pinch";
    EXPECT_TRUE(hub->IsMousePressed());
    input().injectTouch(1, TouchPhase::Ended, Centre);
    input().injectTouch(2, TouchPhase::Ended, {740, 360});
    // One frame for the lift and one in which both fingers are gone; the release and the end of
    // the zoom come with the second.
    step(2);
    Log want = pressOnBox;
    want.insert(want.end(), {"Lock released", "Box up"});
    EXPECT_EQ(take(), want);
    EXPECT_FALSE(hub->IsMousePressed());
    EXPECT_EQ(zooms.back(), "end");
}

TEST_F(OlderFrontEndTest, TwoFingersDoNotZoomWhereThePinchIsNotAllowed) {
    auto* shelf = world().createObject("Shelf");
    shelf->setLayer(9);
    shelf->transform().setPosition({-5, 0, 0});
    shelf->addComponent<engine::BoxCollider2D>()->setSize({2, 2});
    auto* dragged = world().createObject("Dragged");
    dragged->addComponent<game::InteractableCollection>()->interactableName = "Dragged";
    dragged->addComponent<game::DraggableObject>();
    dragged->getComponent<game::InteractableCollection>()->GetInteractables();
    frontEnd(Device::Touch);
    step();

    // Each case sets up one obstacle, runs the same two-finger gesture and takes the obstacle away
    // again. The undo step matters because the zoom flag is static and the held object would block
    // the next case.
    struct Case {
        const char* what;
        Vec2 first;
        std::function<void()> set, reset;
    };
    const Vec2 onShelf{640 - 5 * 72, 360};
    const Case cases[] = {
        {"first finger over layer 9", onShelf, [] {}, [] {}},
        {"zoom disabled", Empty, [] { game::InputManager::zoomEnabled = false; },
         [] { game::InputManager::zoomEnabled = true; }},
        {"a draggable held", Empty,
         [&] { hub->SetActiveInteractableCollection(dragged->getComponent<game::InteractableCollection>()); },
         [&] { hub->SetActiveInteractableCollection(nullptr); }},
    };
    for (const Case& c : cases) {
        c.set();
        input().injectTouch(1, TouchPhase::Began, c.first);
        // Both fingers come down in the same frame, so no single-finger press starts and the log
        // stays empty as well.
        input().injectTouch(2, TouchPhase::Began, {700, 500});
        step();
        input().injectTouch(2, TouchPhase::Moved, {800, 600});
        step();
        input().injectTouch(1, TouchPhase::Ended, c.first);
        input().injectTouch(2, TouchPhase::Ended, {800, 600});
        // The second frame lets the lifted touches drop out before the next case puts fingers 1
        // and 2 down again.
        step(2);
        c.reset();
        EXPECT_TRUE(zooms.empty()) << c.what;
        EXPECT_TRUE(zoomSteps.empty()) << c.what;
        EXPECT_TRUE(take().empty()) << c.what;
    }
}

// The amount is smoothed, so a change of direction does not take full effect at once. The zoom
// starts with the first notch and ends in the first frame without one.
TEST_F(OlderFrontEndTest, TheWheelZoomsTowardTheMouseOnThePlainGameplayScreen) {
    gameplayScreen();
    frontEnd(Device::Mouse);
    wheel(1);
    ASSERT_EQ(zooms, (Log{"start 0"}));
    // The smoothed value moves 50 x 1/60 of the way to 0.1 x 130 per frame.
    const float first = 13 * (50 / 60.0f);
    ASSERT_EQ(zoomSteps.size(), 1u);
    EXPECT_NEAR(zoomSteps[0], first, 1e-3f);
    wheel(-1);
    ASSERT_EQ(zoomSteps.size(), 2u);
    EXPECT_NEAR(zoomSteps[1], first + (-13 - first) * (50 / 60.0f), 1e-3f);
    EXPECT_EQ(zooms.size(), 1u) << "a running zoom is not started again";
    step();
    EXPECT_EQ(zooms.back(), "end");
    EXPECT_FALSE(game::InputManager::isZooming);
    step(2);
    EXPECT_EQ(std::count(zooms.begin(), zooms.end(), "end"), 1);
    // With the old value kept, this notch would give about 9.33, since it would set out from -9.03
    // and not from 0.
    wheel(1);
    EXPECT_NEAR(zoomSteps.back(), first, 1e-3f) << "the smoothing starts again from 0";
}

TEST_F(OlderFrontEndTest, TheWheelDoesNothingOffThePlainGameplayScreen) {
    auto* ui = gameplayScreen();
    auto* dragged = world().createObject("Dragged");
    dragged->addComponent<game::InteractableCollection>()->interactableName = "Dragged";
    dragged->addComponent<game::DraggableObject>();
    dragged->getComponent<game::InteractableCollection>()->GetInteractables();
    frontEnd(Device::Mouse);
    step();

    struct Case {
        const char* what;
        Vec2 at;
        std::function<void()> set, reset;
    };
    // The cases cover where the mouse is, which dialog is on top, the static zoom flag, a held
    // draggable and the input switch. Each is undone after its notch, so that one obstacle is
    // tested at a time.
    const Case cases[] = {
        {"right-hand 12 % of the screen", {0.88f * 1280, 360}, [] {}, [] {}},
        {"another dialog open", Centre, [&] { ui->DialogShown(game::DialogIDs::SettingsDialog); },
         [&] { ui->DialogClosed(game::DialogIDs::SettingsDialog); }},
        {"zoom disabled", Centre, [] { game::InputManager::zoomEnabled = false; },
         [] { game::InputManager::zoomEnabled = true; }},
        {"a draggable held", Centre,
         [&] { hub->SetActiveInteractableCollection(dragged->getComponent<game::InteractableCollection>()); },
         [&] { hub->SetActiveInteractableCollection(nullptr); }},
        {"input off", Centre, [&] { hub->DisableInputs(); }, [&] { hub->EnableInputs(); }},
    };
    for (const Case& c : cases) {
        c.set();
        wheel(1, c.at);
        step();
        c.reset();
        EXPECT_TRUE(zooms.empty()) << c.what;
        EXPECT_TRUE(zoomSteps.empty()) << c.what;
    }
    // The counterpart to the first case: pixel 1113.6 is outside the band that 1126.4 falls in. It
    // also proves that this setup can zoom, so the empty lists above are due to the obstacles.
    wheel(1, {0.87f * 1280, 360});
    EXPECT_EQ(zooms.size(), 1u) << "just left of the band";
}

// Five ways to end a press from outside, tried on both devices. Each must release the controller
// and the box once and leave nothing for the real lift to send.
TEST_F(OlderFrontEndTest, AHeldPressEndsWithoutAClickAndTheLaterLiftSendsNothing) {
    struct Case {
        const char* what;
        std::function<void(game::Controller&)> end;
    };
    const Case cases[] = {
        {"ForceRelease", [](game::Controller& f) { f.ForceRelease(); }},
        {"the application pauses", [](game::Controller& f) { f.onApplicationPause(true); }},
        {"the front end is disabled", [](game::Controller& f) { f.setEnabled(false); }},
        {"input is switched off", [this](game::Controller&) { hub->DisableInputs(); }},
        {"the hub forces a release", [this](game::Controller&) { hub->ForceRelease(); }},
    };
    for (Device d : bothDevices) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(d)) + ", " + c.what);
            frontEnd(d);
            down(Centre);
            // The log is read with no frame in between, so the release must go out inside the call
            // itself.
            c.end(*front);
            EXPECT_EQ(take(), (Log{"Lock pressed hit", "Box down", "Lock released", "Box up"}));
            EXPECT_FALSE(hub->IsMousePressed());
            const int holds = lock->holds;
            // A move of 5 px and a quick lift would be a click if the press were still alive. The
            // hold count is checked too, since a press half alive might send only holds.
            move({Centre.x + 5, Centre.y});
            up({Centre.x + 5, Centre.y});
            EXPECT_TRUE(take().empty());
            EXPECT_EQ(lock->holds, holds);

            // Run after every case, whether or not it switched something off; the tap that follows
            // needs both the hub and the front end on.
            hub->EnableInputs();
            front->setEnabled(true);
            tap(Centre);
            EXPECT_EQ(take(), tapOnBox) << "the next press is whole again";
            front->ForceRelease();
            EXPECT_TRUE(take().empty()) << "nothing held, nothing to release";

            world().destroyImmediate(front->gameObject());
            step();
        }
    }
}

TEST_F(OlderFrontEndTest, NothingReachesTheHubWhileInputIsOff) {
    for (Device d : bothDevices) {
        SCOPED_TRACE(nameOf(d));
        frontEnd(d);
        hub->DisableInputs();
        tap(Centre);
        down(Centre);
        // Input comes back while the pointer is still down. The front end has to wait for a new
        // press, because the controller and the box never heard the start of this one.
        hub->EnableInputs();
        const int holds = lock->holds;
        move({Centre.x + 5, Centre.y});
        up(Centre);
        EXPECT_TRUE(take().empty()) << "a press that began while off is not picked up half way";
        EXPECT_EQ(lock->holds, holds);
        tap(Centre);
        EXPECT_EQ(take(), tapOnBox);
        world().destroyImmediate(front->gameObject());
        step();
    }
}

// The pinch is cut off while both fingers are down. They then lift one after the other with input
// on again, and the one left over must not turn into a press or a second pinch.
TEST_F(OlderFrontEndTest, SwitchingInputOffEndsARunningPinch) {
    frontEnd(Device::Touch);
    input().injectTouch(1, TouchPhase::Began, {600, 360});
    input().injectTouch(2, TouchPhase::Began, {700, 360});
    step();
    hub->DisableInputs();
    // Unlike a held press, the zoom is checked one frame after the switch.
    step();
    EXPECT_EQ(zooms.back(), "end");
    EXPECT_FALSE(game::InputManager::isZooming);
    hub->EnableInputs();
    input().injectTouch(2, TouchPhase::Ended, {700, 360});
    step();
    input().injectTouch(1, TouchPhase::Moved, {500, 360});
    step();
    input().injectTouch(1, TouchPhase::Ended, {500, 360});
    step(2);
    EXPECT_EQ(std::count(zooms.begin(), zooms.end(), "end"), 1);
    EXPECT_TRUE(take().empty());
    tap(Centre);
    EXPECT_EQ(take(), tapOnBox);
    // New fingers after all are up. This makes sure that cutting off one pinch does not block the
    // next.
    input().injectTouch(4, TouchPhase::Began, {600, 360});
    input().injectTouch(5, TouchPhase::Began, {700, 360});
    step();
    EXPECT_TRUE(game::InputManager::isZooming) << "the next pinch zooms again";
}

// Both kinds of front end see the same injected events. A single set of entries per tap means that
// only one of them passes it on to the hub.
TEST_F(OlderFrontEndTest, WithNewInputControllerInTheSceneEachTapReachesTheHubOnce) {
    add<game::NewInputController>("NewInputController");
    step();
    for (Device d : bothDevices) {
        SCOPED_TRACE(nameOf(d));
        frontEnd(d);
        tap(Centre);
        EXPECT_EQ(take(), tapOnBox);
        world().destroyImmediate(front->gameObject());
        step();
    }
    // The loop has already destroyed its own front ends, so the scene has none left until the next
    // line adds one.
    world().destroyImmediate(world().find("NewInputController"));
    frontEnd(Device::Touch);
    tap(Centre);
    EXPECT_EQ(take(), tapOnBox) << "without it, the older front end drives the hub";
}

TEST_F(OlderFrontEndTest, AMouseClickWithinOneFrameIsAClick) {
    frontEnd(Device::Mouse);
    input().injectMouseMove(Centre);
    input().injectMouseButton(MouseButton::Left, true);
    input().injectMouseButton(MouseButton::Left, false);
    // Press and release are both injected before the frame runs, so looking only at whether the
    // button is down now would miss the click.
    step();
    EXPECT_EQ(take(), tapOnBox);
    EXPECT_FALSE(hub->IsMousePressed());

    // Released and pressed again in one frame: the first press ends, a new one is held.
    down(Centre);
    // Makes the first press too long for a click, so it ends as released. The second is short and
    // ends as a click, which tells the two apart in the log.
    step(20);
    input().injectMouseButton(MouseButton::Left, false);
    input().injectMouseButton(MouseButton::Left, true);
    step();
    // The button is down before and after that frame, so the hub being pressed does not prove the
    // change; the second press in the log does.
    EXPECT_TRUE(hub->IsMousePressed());
    up(Centre);
    EXPECT_EQ(take(), (Log{"Lock pressed hit", "Box down", "Lock released", "Box up", "Lock pressed hit",
                           "Box down", "Lock click", "Box click"}));
}

TEST_F(OlderFrontEndTest, ACancelledTouchIsReleasedWhenItIsGone) {
    frontEnd(Device::Touch);
    down(Centre);
    step(20);
    // A cancelled touch gets no release in its own frame. It counts as lifted in the next one,
    // when it is no longer listed. The 20 frames before it rule out a click.
    input().injectTouch(1, TouchPhase::Canceled, {Centre.x + 10, Centre.y});
    step();
    EXPECT_TRUE(hub->IsMousePressed());
    step();
    EXPECT_FALSE(hub->IsMousePressed());
    EXPECT_EQ(take(), (Log{"Lock pressed hit", "Box down", "Lock released", "Box up"}));
}

// Scenes name components as text, so both names have to be registered and give objects that are
// Controllers. Asking for the abstract base gives back nothing.
TEST_F(OlderFrontEndTest, ScenesCreateTheFrontEndsByName) {
    auto& types = engine::TypeRegistry::instance();
    for (const char* name : {"MobileController", "PcController"}) {
        auto c = types.create(name);
        ASSERT_TRUE(c) << name;
        EXPECT_TRUE(dynamic_cast<game::Controller*>(c.get())) << name;
    }
    EXPECT_FALSE(types.create("Controller")) << "the base is abstract";
}

} // namespace
