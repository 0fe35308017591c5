#pragma once
// The main menu's wheel button: shows the wheel controller's state while it
// is enabled (listening to the controller's two events, and to neither
// while disabled). Disabled: greyed, no countdown, not interactable. A free
// or a video spin available: in colour, the spinning look on, interactable.
// Locked: in colour, the countdown to the next free spin shown
// ("11h:59m", below an hour "59m:59s"), not interactable. The press itself
// is bound in data to SpinTheWheelController.MainSpinButtonClicked.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {

class SpinTheWheelController;

class MainSpinButton : public engine::Behaviour {
public:
    static constexpr engine::Color kGreyed{0.45f, 0.45f, 0.45f, 1.0f};

    engine::Handle<engine::Button> button;
    engine::Handle<engine::UiImage> icon;            // greyed while the wheel is disabled
    engine::Handle<engine::GameObject> timeLabel;    // shown while locked
    engine::Handle<engine::UiText> timeText;
    engine::Handle<engine::GameObject> spinningLook; // shown while a spin is available

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void ApplyState();
    void ApplyTime();
    // Whether it listens to a controller now (tests).
    bool Listening() const { return static_cast<bool>(listened_.get()); }

private:
    void stopListening();
    engine::Handle<SpinTheWheelController> listened_;
    engine::Color iconColor_{1, 1, 1, 1};
};

} // namespace game
