/*
 * Plays a dialog without drawing one: showDialog() logs the texts and queues the press chosen by
 * the profile, which closes the dialog and calls the listener. The queued task holds the shared
 * State only weakly, so it does nothing once the dialog is destroyed. Listener and button texts
 * are read when the press runs, so changes made while the dialog is shown still count.
 */
#include "platform/device/LocalNativeDialog.h"

#include "engine/log/Log.h"
#include "platform/core/MainThread.h"
#include "platform/device/ProfileEnum.h"

namespace platform {

namespace {
constexpr const char* kTag = "LocalDialog";
}

struct LocalNativeDialog::State {
    DialogListener listener;
    std::string message, confirm, decline;
    bool shown = false;
    int showing = 0; // counts showings, so a press meant for an earlier one is dropped
};

LocalNativeDialog::LocalNativeDialog(const Json& section)
    : answer_(profileEnum(section, "answer", DialogAnswer::Confirm)),
      answerFrames_(profileValue(section, "answerFrames", 60)),
      state_(std::make_shared<State>()) {}

void LocalNativeDialog::init(DialogListener listener) { state_->listener = std::move(listener); }

void LocalNativeDialog::setTexts(const std::string& message, const std::string& confirm, const std::string& decline) {
    state_->message = message;
    state_->confirm = confirm;
    state_->decline = decline;
}

bool LocalNativeDialog::shown() const { return state_->shown; }

void LocalNativeDialog::showDialog() {
    if (state_->shown) return;
    state_->shown = true;
    // Show, hide and show again before the first press is due: that press carries 1, finds showing
    // at 2 and is dropped, so the second dialog keeps its full delay.
    int showing = ++state_->showing;
    engine::Log::info(kTag, "dialog shown: \"" + state_->message + "\" [" + state_->confirm + "] [" +
                                state_->decline + "]");
    // Without an answer the dialog stays shown until hideDialog().
    if (answer_ == DialogAnswer::None) return;
    std::weak_ptr<State> weak = state_;
    DialogAnswer answer = answer_;
    postToMainThread(
        [weak, showing, answer] {
            auto state = weak.lock();
            if (!state || !state->shown || state->showing != showing) return;
            // Cleared before the listener runs, so the listener can call showDialog() again.
            state->shown = false;
            bool confirmed = answer == DialogAnswer::Confirm;
            const std::string& button = confirmed ? state->confirm : state->decline;
            engine::Log::info(kTag, std::string(confirmed ? "confirm" : "decline") + " pressed: " + button);
            const auto& callback = confirmed ? state->listener.confirmClicked : state->listener.declineClicked;
            if (callback) callback(button);
            else engine::Log::warning(kTag, "no listener for the press");
        },
        answerFrames_);
}

void LocalNativeDialog::hideDialog() {
    // Clearing shown is enough to cancel the queued press, which checks it; the listener is not
    // told.
    if (!state_->shown) return;
    state_->shown = false;
    engine::Log::info(kTag, "dialog hidden");
}

} // namespace platform
