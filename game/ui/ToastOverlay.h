#pragma once
// The game's own toast for the desktop, which has no system toasts: while
// it is awake it is the local device's toast view; a toast shows its text
// in `panel` for `seconds` of real time, and a newer toast replaces the one
// showing. On a device that draws its own toasts it stays hidden.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiText.h"

#include <string>

namespace platform {
class LocalDeviceServices;
}

namespace game {

class ToastOverlay : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::UiText> label;
    float seconds = 3.0f;

    void awake() override;
    void onDestroy() override;

    void Show(const std::string& text);
    void Hide();
    bool Showing() const;

private:
    engine::Routine HideLater(float wait);
    platform::LocalDeviceServices* device_ = nullptr; // the device it is the view of
};

} // namespace game
