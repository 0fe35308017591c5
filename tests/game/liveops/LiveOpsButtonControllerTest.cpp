// The main menu's live-event button: its looks per timer broadcast, the
// state kept across instances, the network check, the click and the
// offline toast, and the game's own toast overlay on the desktop.

#include "LiveEventFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/liveops/LiveOpsButtonController.h"
#include "game/ui/ToastOverlay.h"
#include "platform/device/LocalDeviceServices.h"

namespace liveevent_test {
namespace {

using game::LiveOpsButtonController;
using State = game::LiveOpsButtonState;
using Dialog = game::DialogIDs;

class LiveOpsButtonControllerTest : public LiveEventFixture {
protected:
    void SetUp() override {
        LiveEventFixture::SetUp();
        // The state is static and outlives every button, so one test's state would reach the next.
        // It must be reset before the button is made, because a new button takes its first look
        // from it.
        LiveOpsButtonController::buttonState = State::Disabled;
        button = makeButton();
    }
    // The controller on a root that stays active, its looks beneath.
    LiveOpsButtonController* makeButton() {
        engine::GameObject* root = world().createObject("LiveOpsButtonRoot");
        // The root stays inactive while the references are filled in, so the controller is not
        // enabled with half of them empty. Activating it at the end lets it show its first look
        // with everything in place.
        root->setActive(false);
        auto* c = root->addComponent<LiveOpsButtonController>();
        engine::GameObject* b = world().createObject("LiveOpsButton", root);
        b->addComponent<engine::Button>();
        c->buttonObject = b;
        c->holder = world().createObject("Frame", b);
        engine::GameObject* timer = world().createObject("Timer", b);
        c->timerHolder = timer;
        c->timertext = timer->addComponent<engine::UiText>();
        engine::GameObject* badge = world().createObject("Badge", b);
        c->badge = badge;
        c->badgetext = add<engine::UiText>("Count", badge);
        c->collectRewardHolder = world().createObject("Collect", b);
        // The blocker hangs beneath the root, beside the button, so switching the button object
        // does not switch it too.
        c->blocker = world().createObject("Blocker", root);
        root->setActive(true);
        return c;
    }
    // The defaulted comparison goes through the flags in this order, which is also the order of
    // the values in the constants below.
    struct Look {
        bool button, frame, timer, badge, collect, blocker;
        bool operator==(const Look&) const = default;
    };
    // Looks at the object's own switch and not at its parents, so the hidden look requires the
    // timer or badge to be switched off itself, not just covered by a hidden button. An empty
    // handle counts as off.
    static bool on(const engine::Handle<engine::GameObject>& o) { return o.get() && o.get()->activeSelf(); }
    Look look(const LiveOpsButtonController* c) const {
        return {on(c->buttonObject), on(c->holder), on(c->timerHolder), on(c->badge), on(c->collectRewardHolder), on(c->blocker)};
    }
    Look look() const { return look(button); }
    // Goes through the shared event, the same way the countdown reaches the button, so a disabled
    // button does not hear it.
    void tell(int seconds, bool running, bool finished) { game::Constants::liveOpsTimerEvent->raise(seconds, running, finished); }
    std::string timer() const { return button->timertext.get()->text; }

    LiveOpsButtonController* button = nullptr;
    static constexpr Look kHidden{false, false, false, false, false, false};
    // Running shows the timer, open leaves it out, and reward replaces it with the badge and the
    // collect sign. The blocker is on in all three.
    static constexpr Look kRunning{true, true, true, false, false, true};
    static constexpr Look kOpen{true, true, false, false, false, true};
    static constexpr Look kReward{true, true, false, true, true, true};
};

// The two largest fitting units are shown and the rest is cut off, not rounded: 200000 seconds are
// 2 days and 27200 seconds, which hold 7 full hours, hence 02d07h. 86399 stays at 23h59m, one
// second short of a day. Negative values read as zero.
TEST(LiveOpsButtonTimerText, DaysHoursOrMinutesWithTwoDigitsEach) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{200000, "02d07h"}, {86400, "01d00h"}, {86399, "23h59m"}, {7260, "02h01m"}, {3600, "01h00m"},
                 {3599, "59m59s"}, {45, "00m45s"}, {0, "00m00s"}, {-5, "00m00s"}};
    for (const Case& c : cases) EXPECT_EQ(LiveOpsButtonController::FormatTimerDaysHourMinSec(c.seconds), c.text) << c.seconds;
}

// The seconds matter only while the event runs: they separate a joined event from one that is
// merely open. With neither flag set the button is hidden, even if 5 seconds are sent along.
TEST_F(LiveOpsButtonControllerTest, EachBroadcastGivesItsStateAndLook) {
    struct Case {
        int seconds;
        bool running, finished;
        State state;
        Look look;
    } cases[] = {
        {90, true, false, State::OptedIn, kRunning},  {0, true, false, State::PreStart, kOpen},
        {0, false, true, State::Finished, kReward},   {0, false, false, State::Disabled, kHidden},
        {3700, true, false, State::OptedIn, kRunning}, {5, false, false, State::Disabled, kHidden},
    };
    // The rows share one button, so each look must also switch off what the look before it had
    // switched on.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " " << c.running << " " << c.finished);
        tell(c.seconds, c.running, c.finished);
        EXPECT_EQ(LiveOpsButtonController::buttonState, c.state);
        EXPECT_EQ(look(), c.look);
    }
    tell(90, true, false);
    EXPECT_EQ(timer(), "01m30s");
    tell(0, false, true);
    EXPECT_EQ(button->badgetext.get()->text, "1");
}

// The flag is armed while the button is hidden and used up by the first broadcast that shows it.
// Changing from one visible look to another does not arm it again, so a joined event does not
// count as a second showing.
TEST_F(LiveOpsButtonControllerTest, TheIconImpressionIsCountedOncePerShowingAfterTheHiddenLook) {
    EXPECT_TRUE(button->analyticsEventControl);
    tell(0, true, false);
    EXPECT_FALSE(button->analyticsEventControl);
    tell(90, true, false);
    tell(0, true, false);
    EXPECT_FALSE(button->analyticsEventControl) << "not again while it stayed visible";
    tell(0, false, false);
    EXPECT_TRUE(button->analyticsEventControl);
    tell(0, true, false);
    EXPECT_FALSE(button->analyticsEventControl);
}

TEST_F(LiveOpsButtonControllerTest, TheRunningLookIsKeptAcrossDisableAndEnableUntilTheNextBroadcast) {
    tell(90, true, false);
    button->gameObject()->setActive(false);
    tell(0, false, false); // unheard while disabled
    button->gameObject()->setActive(true);
    // Enabling rebuilds the look from the kept state, not from the broadcast that was missed. The
    // timer text is the last one heard, until the next broadcast replaces it.
    EXPECT_EQ(look(), kRunning);
    EXPECT_EQ(timer(), "01m30s");
    tell(89, true, false);
    EXPECT_EQ(timer(), "01m29s");

    // A new button (another scene) starts from the kept state.
    struct Case {
        State kept;
        Look look;
    } cases[] = {{State::PreStart, kOpen}, {State::Finished, kReward}, {State::Disabled, kHidden}};
    for (const Case& c : cases) {
        // Set before makeButton(), because the new button reads the state when it is enabled and
        // no broadcast follows here.
        LiveOpsButtonController::buttonState = c.kept;
        EXPECT_EQ(look(makeButton()), c.look) << static_cast<int>(c.kept);
    }
}

TEST_F(LiveOpsButtonControllerTest, LosingTheNetworkHidesTheRunningButtonWithinASecondAndAHalf) {
    tell(60, true, false);
    // Two seconds without a broadcast must change nothing while the network is there. Otherwise
    // the hiding below could come from silence alone.
    advance(2);
    ASSERT_EQ(look(), kRunning);
    doubles.device->reach = platform::Reachability::None;
    // The countdown goes on every second.
    double waited = 0;
    // Broadcasts go on once a second, as in a real countdown, and the look is checked every half
    // second. The limit on the waiting time ends the loop if the button never hides, and the
    // checks after it then fail.
    for (int s = 59; look() != kHidden && waited < 3; --s) {
        tell(s, true, false);
        advance(0.5);
        waited += 0.5;
        if (look() == kHidden) break;
        advance(0.5);
        waited += 0.5;
    }
    EXPECT_EQ(look(), kHidden);
    EXPECT_LE(waited, 2.5) << "1.5 s after a broadcast, whichever came after the loss";
    // Here the state is given up along with the look, unlike on a resume without network, where it
    // is kept.
    EXPECT_EQ(LiveOpsButtonController::buttonState, State::Disabled);
    tell(50, true, false);
    EXPECT_EQ(look(), kHidden) << "stays hidden while offline";

    doubles.device->reach = platform::Reachability::LocalNetwork;
    // Coming back online is not enough by itself in this test: it is the next broadcast that
    // brings the look and the timer back.
    tell(49, true, false);
    EXPECT_EQ(look(), kRunning);
    EXPECT_EQ(timer(), "00m49s");
}

TEST_F(LiveOpsButtonControllerTest, AResumeWithoutNetworkHidesTheButtonButKeepsItsState) {
    tell(0, true, false);
    doubles.device->reach = platform::Reachability::None;
    // False means that the application comes back from a pause. The network is looked at right
    // then, without waiting for a broadcast.
    button->onApplicationPause(false);
    EXPECT_EQ(look(), kHidden);
    // The look and the state part here: a button enabled later would start from the open state
    // again.
    EXPECT_EQ(LiveOpsButtonController::buttonState, State::PreStart);
}

TEST_F(LiveOpsButtonControllerTest, AClickAsksTheControllerOnlineAndShowsTheToastOffline) {
    completeLevels(3);
    liveOps->LiveOpsEnabled();
    engine::Button* press = button->buttonObject.get()->getComponent<engine::Button>();
    press->onClick.raise();
    EXPECT_TRUE(wasShown(Dialog::LiveOpsEnteranceDialog));
    EXPECT_TRUE(doubles.device->toasts.empty());

    // Cleared so that the entrance opened by the first click cannot be taken for a result of the
    // second.
    shown.clear();
    doubles.device->reach = platform::Reachability::None;
    press->onClick.raise();
    EXPECT_TRUE(shown.empty());
    // The whole list is compared, so a second toast for the same click would fail too.
    EXPECT_EQ(doubles.device->toasts, (std::vector<std::string>{LiveOpsButtonController::kOfflineToast}));
}

TEST_F(LiveOpsButtonControllerTest, OnTheDesktopTheGamesOverlayShowsAToastForAFewSeconds) {
    platform::Services desktop;
    auto device = std::make_shared<platform::LocalDeviceServices>(platform::Json::object());
    desktop.device = device;
    desktop.complete();
    // These services hold until the end of the test. The overlay is created inside the scope, so
    // it meets the desktop device and not the fixture's double, which merely collects toasts.
    platform::ServicesScope scope(desktop);
    auto* overlay = add<game::ToastOverlay>("Toast");
    overlay->panel = world().createObject("Panel", overlay->gameObject());
    overlay->label = add<engine::UiText>("Text", overlay->panel.get());
    // Starts from a hidden panel, so the next check shows that the toast itself opened it.
    overlay->Hide();

    device->showToast("first");
    EXPECT_TRUE(overlay->Showing());
    advance(2);
    device->showToast(LiveOpsButtonController::kOfflineToast);
    EXPECT_EQ(overlay->label.get()->text, LiveOpsButtonController::kOfflineToast);
    // Four seconds in, the first toast's three seconds are over, but the second came at two
    // seconds and lasts until five. If the first one's timer were still running, the overlay would
    // be hidden by now.
    advance(2);
    EXPECT_TRUE(overlay->Showing()) << "the newer toast has its own three seconds";
    advance(1.5);
    EXPECT_FALSE(overlay->Showing());

    // Once the overlay is gone, toasts are log lines again.
    world().destroyImmediate(overlay->gameObject());
    device->showToast("after");
    // Runs one more frame, so that anything still waiting for the destroyed overlay would come up
    // within this test.
    frames(1);
}

} // namespace
} // namespace liveevent_test
