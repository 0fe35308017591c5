#pragma once
// The main menu's live-event button. It follows the controller's timer
// broadcast (seconds left, running, finished): running with time left shows
// the time (OptedIn), open to join shows the plain button (PreStart), a
// waiting reward shows the badge and the collect look (Finished), anything
// else hides it (Disabled). The state is kept across scene loads and button
// instances. A visible look has the button check the network 1.5 s later
// (real time): without it the button turns Disabled and stays so, whatever
// the broadcasts say, until the network is back. A click asks the
// controller for the right dialog, or, offline, shows a toast.

#include "game/liveops/LiveOpsButtonStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

class LiveOpsButtonController : public engine::Behaviour {
public:
    using ButtonState = LiveOpsButtonState;
    static inline ButtonState& buttonState = liveOpsButtonStatics.buttonState;
    static constexpr const char* kOfflineToast = "Please connect to the internet to participate in the event";
    static constexpr float kNetworkCheckSeconds = 1.5f;

    engine::Handle<engine::GameObject> buttonObject;
    engine::Handle<engine::GameObject> holder;
    engine::Handle<engine::GameObject> timerHolder;
    engine::Handle<engine::UiText> timertext;
    engine::Handle<engine::GameObject> badge;
    engine::Handle<engine::UiText> badgetext;
    engine::Handle<engine::GameObject> collectRewardHolder;
    engine::Handle<engine::GameObject> blocker; // optional
    bool analyticsEventControl = true;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    void LiveEventsButtonClick();
    void LiveOpsTimerUpdate(int secondsLeft, bool active, bool finished);
    void Disabled();
    void PreStarted();
    void OptedIn(int secondsLeft);
    void Finished();

    // "{0:00}d{1:00}h" from a day on, "{0:00}h{1:00}m" from an hour on, else "{0:00}m{1:00}s".
    static std::string FormatTimerDaysHourMinSec(int seconds);

private:
    void listen(bool on);
    void setState(ButtonState state);
    void showFrame(bool shown);
    void restartNetworkCheck();
    engine::Routine NetworkCheck();

    bool clickBound_ = false;
    bool listening_ = false;
    bool checkPending_ = false;
    bool networkLost_ = false;
};

} // namespace game
