#include "game/ui/ToastOverlay.h"

#include "platform/Services.h"
#include "platform/device/LocalDeviceServices.h"

namespace game {

namespace {

constexpr const char* kHideRoutine = "HideToast";

// The local stand-in of the device; a device with toasts of its own draws them itself.
platform::LocalDeviceServices* localDevice() {
    return dynamic_cast<platform::LocalDeviceServices*>(platform::services().device.get());
}

} // namespace

void ToastOverlay::awake() {
    Hide();
    platform::LocalDeviceServices* device = localDevice();
    if (!device) return;
    const engine::Handle<ToastOverlay> self = this;
    device->setToastView([self](const std::string& text) {
        if (ToastOverlay* overlay = self.get()) overlay->Show(text);
    });
    device_ = device;
}

void ToastOverlay::onDestroy() {
    // Only the device it joined, and only while that is still the installed one.
    if (device_ && localDevice() == device_) device_->setToastView({});
    device_ = nullptr;
}

void ToastOverlay::Show(const std::string& text) {
    if (engine::UiText* t = label.get()) t->text = text;
    if (engine::GameObject* p = panel.get()) p->setActive(true);
    stopRoutine(kHideRoutine);
    startRoutine(HideLater(seconds), kHideRoutine);
}

void ToastOverlay::Hide() {
    if (engine::GameObject* p = panel.get()) p->setActive(false);
}

bool ToastOverlay::Showing() const {
    const engine::GameObject* p = panel.get();
    return p && p->activeSelf();
}

engine::Routine ToastOverlay::HideLater(float wait) {
    co_await engine::WaitRealSeconds{wait};
    Hide();
}

} // namespace game
