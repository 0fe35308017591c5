/*
 * Links the native dialog service to two stored actions. Setting texts, showing and hiding first
 * pass through EnsureInit(), so the listener is registered before those calls reach the service.
 * SetDelegates() only stores the actions and can come before or after that.
 */
#include "game/startup/consent/CustomDialogBridge.h"

#include "engine/log/Log.h"
#include "platform/Services.h"

namespace game {

namespace {
constexpr const char* kTag = "CustomDialogBridge";
}

void CustomDialogBridge::onDestroy() {
    // The constructor of a newer bridge may have taken over the shared handle, so only its current
    // holder clears it.
    if (_customDialogBridgeInstance.get() == this) _customDialogBridgeInstance = nullptr;
}

void CustomDialogBridge::EnsureInit() {
    if (initialised_) return;
    initialised_ = true;
    // The callbacks hold a handle, not a raw pointer, so a press after the bridge is gone is
    // logged and nothing more.
    engine::Handle<CustomDialogBridge> self = this;
    platform::DialogListener listener;
    listener.confirmClicked = [self](const std::string& text) {
        engine::Log::info(kTag, "ConfirmClicked " + text);
        // The action is looked up at press time, so the latest SetDelegates() call counts; an
        // empty std::function would throw if called.
        if (CustomDialogBridge* bridge = self.get(); bridge && bridge->_confirmClickedDelegate)
            bridge->_confirmClickedDelegate();
    };
    listener.declineClicked = [self](const std::string& text) {
        engine::Log::info(kTag, "DeclineClicked " + text);
        if (CustomDialogBridge* bridge = self.get(); bridge && bridge->_declineClickedDelegate)
            bridge->_declineClickedDelegate();
    };
    platform::services().dialog->init(std::move(listener));
}

void CustomDialogBridge::SetTexts(const std::string& message, const std::string& confirm, const std::string& decline) {
    EnsureInit();
    platform::services().dialog->setTexts(message, confirm, decline);
}

void CustomDialogBridge::SetDelegates(std::function<void()> confirm, std::function<void()> decline) {
    _confirmClickedDelegate = std::move(confirm);
    _declineClickedDelegate = std::move(decline);
}

void CustomDialogBridge::ShowDialog() {
    EnsureInit();
    platform::services().dialog->showDialog();
}

void CustomDialogBridge::HideDialog() {
    EnsureInit();
    platform::services().dialog->hideDialog();
}

} // namespace game
