#pragma once
// The native dialog for tests: texts, showings and hidings are recorded;
// press() plays a player's press of a button, delivered like the device's
// (through the main-thread queue, after `delayFrames`), while it is shown.

#include "platform/device/NativeDialog.h"
#include "platform/core/MainThread.h"

#include <memory>

namespace platform {

class NativeDialogDouble : public NativeDialog, public std::enable_shared_from_this<NativeDialogDouble> {
public:
    // Record.
    DialogListener listener;
    std::string message, confirm, decline;
    int showCalls = 0;
    int hideCalls = 0;
    bool isShown = false;

    void init(DialogListener l) override { listener = std::move(l); }
    void setTexts(const std::string& m, const std::string& c, const std::string& d) override {
        message = m;
        confirm = c;
        decline = d;
    }
    void showDialog() override {
        ++showCalls;
        isShown = true;
    }
    void hideDialog() override {
        ++hideCalls;
        isShown = false;
    }
    bool shown() const override { return isShown; }

    // Script. Only a double held by a shared_ptr delivers presses.
    void press(DialogAnswer answer, int delayFrames = 0) {
        postToMainThread(
            [weak = weak_from_this(), answer] {
                auto self = weak.lock();
                if (!self || !self->isShown || answer == DialogAnswer::None) return;
                self->isShown = false;
                bool confirmed = answer == DialogAnswer::Confirm;
                const auto& callback = confirmed ? self->listener.confirmClicked : self->listener.declineClicked;
                if (callback) callback(confirmed ? self->confirm : self->decline);
            },
            delayFrames);
    }
};

} // namespace platform
