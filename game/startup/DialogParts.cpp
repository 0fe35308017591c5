/*
 * Shows one part of a dialog by index and finds the active one again, skipping empty handles.
 */
#include "game/startup/DialogParts.h"

#include "engine/core/GameObject.h"

namespace game {

// An n outside the list, such as -1, hides them all.
void DialogParts::Enable(const Parts& parts, int n) {
    for (size_t i = 0; i < parts.size(); ++i)
        if (engine::GameObject* part = parts[i].get()) part->setActive(static_cast<int>(i) == n);
}

int DialogParts::Shown(const Parts& parts) {
    for (size_t i = 0; i < parts.size(); ++i)
        if (engine::GameObject* part = parts[i].get(); part && part->activeSelf()) return static_cast<int>(i);
    return -1;
}

} // namespace game
