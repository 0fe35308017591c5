#include "game/room/InteractableCollection.h"

#include "engine/core/GameObject.h"
#include "game/room/InteractableObject.h"

namespace game {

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
