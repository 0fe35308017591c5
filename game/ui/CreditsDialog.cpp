/*
 * Hooks the stick events of the InputManager to the credits scrollbar while the dialog is enabled,
 * with listening_ recording whether there is a subscription to undo.
 */
#include "game/ui/CreditsDialog.h"

#include "engine/core/GameObject.h"
#include "game/room/input/InputManager.h"

#include <algorithm>

namespace game {

void CreditsDialog::onEnable() {
    if (engine::UiText* id = kinoaId.get()) {
        if (engine::GameObject* row = id->gameObject()->parent()) row->setActive(false);
    }
    if (InputManager* hub = InputManager::instance.get()) {
        hub->onLeftStickMoveUI.add(this, &CreditsDialog::MoveScroll);
        hub->onRightStickMoveUI.add(this, &CreditsDialog::MoveScroll);
        listening_ = true;
    }
}

void CreditsDialog::onDisable() {
    if (!listening_) return;
    listening_ = false;
    if (InputManager* hub = InputManager::instance.get()) {
        hub->onLeftStickMoveUI.removeAll(this);
        hub->onRightStickMoveUI.removeAll(this);
    }
}

void CreditsDialog::MoveScroll(engine::Vec2 stick) {
    engine::Scrollbar* bar = verticalScroll.get();
    if (!bar) return;
    // The step is added once per stick event. With moveSens 0.02, a full push (y = 1) at value
    // 0.99 gives 1.01, which is held to 1.
    bar->setValue(std::clamp(bar->value + stick.y * moveSens, 0.0f, 1.0f));
}

} // namespace game
