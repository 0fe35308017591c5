/*
 * start records the world position, world rotation and local scale and arms the search; update
 * polls for a holder and disarms it on the first hit.
 */
#include "game/room/mechanics/ParentChange.h"

#include "engine/core/Transform.h"
#include "game/room/mechanics/ParentHolder.h"

namespace game {

void ParentChange::start() {
    originalParent_ = gameObject()->parent();
    originalPosition_ = transform().position();
    originalRotation_ = transform().rotation();
    originalScale_ = transform().localScale();
    searching_ = true;
}

void ParentChange::update() {
    if (!searching_) return;
    ParentHolder* holder = ParentHolder::Find(parentId);
    if (!holder) return;
    searching_ = false;
    gameObject()->setParent(holder->gameObject(), true);
    transform().setLocalPosition(localPositionInParent);
}

void ParentChange::ReturnToOriginalParent() {
    // The parent goes first: local scale is relative to it, so the saved value only fits under the
    // original parent.
    gameObject()->setParent(originalParent_.get(), true);
    transform().setPosition(originalPosition_);
    transform().setRotation(originalRotation_);
    transform().setLocalScale(originalScale_);
}

} // namespace game
