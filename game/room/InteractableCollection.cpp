#include "game/room/InteractableCollection.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/room/InteractableObject.h"
#include "game/room/mechanics/Keypad.h"

namespace game {

void InteractableCollection::onEnable() {
    MultipleScenesController* scenes = MultipleScenesController::instance.get();
    if (scenes && (gameObject()->getComponent<engine::Collider2D>() || gameObject()->getComponent<Keypad>()))
        scenes->AddInteractableCollection(this);
}

void InteractableCollection::GetInteractables() {
    interactables.clear();
    for (InteractableObject* i : gameObject()->getComponents<InteractableObject>()) interactables.emplace_back(i);
}

std::vector<InteractableObject*> InteractableCollection::ActiveInteractables() const {
    std::vector<InteractableObject*> out;
    for (const auto& handle : interactables)
        if (InteractableObject* i = handle.get(); i && i->isActive) out.push_back(i);
    return out;
}

} // namespace game
