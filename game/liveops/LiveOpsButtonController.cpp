/*
 * Turns timer broadcasts into one of four looks of the live-event button and handles the click on
 * it. awake binds the click and onEnable subscribes to Constants::liveOpsTimerEvent; from then on
 * LiveOpsTimerUpdate picks the state, stores it and calls the look method that switches the child
 * objects. A visible look also starts NetworkCheck, which feeds a hidden update back into
 * LiveOpsTimerUpdate when the network is gone. The state is shared by all instances, while the
 * subscription, pending and network flags belong to one instance.
 */
#include "game/liveops/LiveOpsButtonController.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/analytics/EventLoggingController.h"
#include "game/Constants.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/LiveOpsController.h"
#include "game/startup/MiscellaneousHelper.h"
#include "platform/Services.h"

#include <cstdio>
#include <exception>

namespace game {

namespace {

constexpr const char* kTag = "LiveOpsButton";
constexpr const char* kNetworkCheck = "NetworkCheck";

bool online() { return platform::services().device->networkReachable(); }

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    // An empty handle is skipped, so an optional object such as blocker may stay unset.
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

const char* stateName(LiveOpsButtonState state) {
    switch (state) {
    case LiveOpsButtonState::Disabled: return "Disabled";
    case LiveOpsButtonState::PreStart: return "PreStart";
    case LiveOpsButtonState::OptedIn: return "OptedIn";
    case LiveOpsButtonState::Finished: return "Finished";
    }
    return "?";
}

} // namespace

std::string LiveOpsButtonController::FormatTimerDaysHourMinSec(int seconds) {
    // Negative input counts as 0, and smaller units are cut off, not rounded: 93784 s gives
    // "01d02h", 3661 s "01h01m" and 59 s "00m59s".
    const int s = seconds < 0 ? 0 : seconds;
    char text[32];
    if (s >= 86400) std::snprintf(text, sizeof text, "%02dd%02dh", s / 86400, s / 3600 % 24);
    else if (s / 3600 > 0) std::snprintf(text, sizeof text, "%02dh%02dm", s / 3600, s / 60 % 60);
    else std::snprintf(text, sizeof text, "%02dm%02ds", s / 60, s % 60);
    return text;
}

void LiveOpsButtonController::awake() {
    if (engine::GameObject* o = buttonObject.get())
        if (engine::Button* button = o->getComponent<engine::Button>()) {
            button->onClick.add(this, &LiveOpsButtonController::LiveEventsButtonClick);
            clickBound_ = true;
        }
    if (!clickBound_) engine::Log::warning(kTag, "the button object has no button to bind");
    // LiveOpsController::awake makes the same check, so either component may wake first and both
    // share one event.
    if (!Constants::liveOpsTimerEvent) Constants::InitializeLiveOpsTimerEvent();
}

void LiveOpsButtonController::listen(bool on) {
    const std::shared_ptr<CustomEventStructuresLiveOps>& timer = Constants::liveOpsTimerEvent;
    // listening_ keeps a second call from subscribing twice, which would run LiveOpsTimerUpdate
    // twice per broadcast. It stays false while there is no event, so a later enable tries again.
    if (on && !listening_ && timer) {
        timer->add(this, &LiveOpsButtonController::LiveOpsTimerUpdate);
        listening_ = true;
    } else if (!on && listening_) {
        if (timer) timer->removeAll(this);
        listening_ = false;
    }
}

void LiveOpsButtonController::onEnable() {
    listen(true);
    // The look is redrawn from the kept state, since the objects of a new instance may not match
    // it yet.
    switch (buttonState) {
    case ButtonState::Disabled: Disabled(); break;
    case ButtonState::PreStart: PreStarted(); break;
    case ButtonState::Finished: Finished(); break;
    case ButtonState::OptedIn: break; // the next second's broadcast brings the time
    }
}

void LiveOpsButtonController::onDisable() {
    listen(false);
    stopRoutine(kNetworkCheck);
    // The stopped routine can no longer clear the flag itself; left set, it would make
    // restartNetworkCheck return early after the next enable.
    checkPending_ = false;
}

void LiveOpsButtonController::onDestroy() {
    listen(false);
    if (clickBound_)
        if (engine::GameObject* o = buttonObject.get())
            if (engine::Button* button = o->getComponent<engine::Button>()) button->onClick.removeAll(this);
    clickBound_ = false;
}

void LiveOpsButtonController::onApplicationPause(bool paused) {
    if (!paused && !online()) Disabled(); // the look only: the state stays
}

void LiveOpsButtonController::LiveEventsButtonClick() {
    if (online()) {
        if (LiveOpsController* controller = LiveOpsController::instance.get()) controller->LiveOpsButtonClicked();
        else engine::Log::warning(kTag, "no live-event controller to ask");
        return;
    }
    try {
        if (MiscellaneousHelper* helper = MiscellaneousHelper::_instance.get()) helper->ShowToastMessage(kOfflineToast);
        else platform::services().device->showToast(kOfflineToast);
    } catch (const std::exception& e) {
        engine::Log::error(kTag, std::string("the toast could not be shown: ") + e.what());
    }
}

void LiveOpsButtonController::setState(ButtonState state) {
    if (state != buttonState) engine::Log::info(kTag, std::string("state ") + stateName(buttonState) + " -> " + stateName(state));
    buttonState = state;
}

// Arguments (3600, true, false) give OptedIn, (0, true, false) PreStart, (0, false, true) Finished
// and (0, false, false) Disabled. Running is tested before finished, so with zero or more seconds
// left it wins if both are set.
void LiveOpsButtonController::LiveOpsTimerUpdate(int secondsLeft, bool active, bool finished) {
    const bool visible = active || finished;
    if (visible && networkLost_ && !online()) return; // stays Disabled until the network is back
    networkLost_ = false;
    if (secondsLeft > 0 && active) {
        setState(ButtonState::OptedIn);
        OptedIn(secondsLeft);
    } else if (secondsLeft == 0 && active) {
        setState(ButtonState::PreStart);
        PreStarted();
    } else if (finished) {
        setState(ButtonState::Finished);
        Finished();
    } else {
        setState(ButtonState::Disabled);
        Disabled();
        return;
    }
    restartNetworkCheck();
}

void LiveOpsButtonController::showFrame(bool shown) {
    setShown(buttonObject, shown);
    setShown(holder, shown);
    setShown(blocker, shown);
}

void LiveOpsButtonController::OptedIn(int secondsLeft) {
    showFrame(true);
    setShown(badge, false);
    setShown(collectRewardHolder, false);
    if (engine::UiText* t = timertext.get()) t->text = FormatTimerDaysHourMinSec(secondsLeft);
    setShown(timerHolder, true);
}

void LiveOpsButtonController::PreStarted() {
    showFrame(true);
    setShown(badge, false);
    setShown(collectRewardHolder, false);
    setShown(timerHolder, false);
    // One impression is logged per appearance: repeated PreStart broadcasts find the flag cleared,
    // and Disabled sets it again.
    if (!analyticsEventControl) return;
    analyticsEventControl = false;
    if (EventLoggingController* analytics = EventLoggingController::instance.get()) {
        const FirebaseCustomController* backend = FirebaseCustomController::instance.get();
        analytics->LogLiveEventIconImpression(backend ? backend->liveEventTables.eventName : std::string());
    }
}

void LiveOpsButtonController::Finished() {
    showFrame(true);
    if (engine::UiText* t = badgetext.get()) t->text = "1";
    setShown(badge, true);
    setShown(collectRewardHolder, true);
    setShown(timerHolder, false);
}

void LiveOpsButtonController::Disabled() {
    showFrame(false);
    setShown(badge, false);
    setShown(collectRewardHolder, false);
    setShown(timerHolder, false);
    analyticsEventControl = true;
}

// A pending check is kept: the broadcasts come every second, so one that
// started again at each would never get to look.
void LiveOpsButtonController::restartNetworkCheck() {
    // The flag may be set only when the routine really starts; set without one, it would block
    // later checks.
    if (checkPending_ || !gameObject()->activeInHierarchy() || !enabled()) return;
    checkPending_ = true;
    startRoutine(NetworkCheck(), kNetworkCheck);
}

engine::Routine LiveOpsButtonController::NetworkCheck() {
    co_await engine::WaitRealSeconds{kNetworkCheckSeconds};
    // Cleared before the network test, so that the next visible broadcast can start a new check.
    checkPending_ = false;
    if (online()) co_return;
    LiveOpsTimerUpdate(0, false, false);
    // Must follow the call above, which resets this mark on its hidden path. From here on visible
    // broadcasts are dropped until online() holds again.
    networkLost_ = true;
}

} // namespace game
