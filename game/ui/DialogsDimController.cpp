/*
 * Forwards dim requests to the animator on the same object and does nothing when it has none.
 */
#include "game/ui/DialogsDimController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void DialogsDimController::onDestroy() {
    // Another layer may have registered since, and its handle must survive this one's destruction.
    if (instance.get() == this) instance = nullptr;
}

void DialogsDimController::ShowDim() {
    if (auto* animator = gameObject()->getComponent<engine::Animator>()) animator->setTrigger("ShowDim");
}

void DialogsDimController::HideDim() {
    if (auto* animator = gameObject()->getComponent<engine::Animator>()) animator->setTrigger("HideDim");
}

} // namespace game
