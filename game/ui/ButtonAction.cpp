#include "game/ui/ButtonAction.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"

namespace game {

void ButtonAction::onEnable() {
    if (subscribed_) return;
    if (engine::Button* button = gameObject()->getComponent<engine::Button>()) {
        button->onClick.add(this, &ButtonAction::ButtonClicked);
        subscribed_ = true;
    }
}

void ButtonAction::onDisable() {
    if (!subscribed_) return;
    if (engine::Button* button = gameObject()->getComponent<engine::Button>()) button->onClick.removeAll(this);
    subscribed_ = false;
}

// A click plays no sound and no haptic pulse (no sound playback, no haptics service).
void ButtonAction::ButtonClicked() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    const std::vector<DialogIDs> close = closeDialogs;
    const std::vector<DialogIDs> open = openDialogs;
    for (DialogIDs id : close) ui->closeDialog.raise(id);
    for (DialogIDs id : open) ui->showDialog.raise(id);
}

bool ButtonAction::onPointerEnter(engine::PointerEventData&) {
    InputManager* hub = InputManager::instance.get();
    engine::EventSystem* events = engine::EventSystem::current();
    if (!hub || !events) return true;
    if (hub->isHoldingSomething()) events->setSelectedGameObject(nullptr);
    else if (selectOnHover) events->setSelectedGameObject(gameObject());
    return true;
}

bool ButtonAction::onPointerExit(engine::PointerEventData&) {
    if (deselectOnExit)
        if (engine::EventSystem* events = engine::EventSystem::current()) events->setSelectedGameObject(nullptr);
    return true;
}

} // namespace game
