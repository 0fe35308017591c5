/*
 * Keeps an object tied to a holder found through FollowObjectHolder::Find. The search ends at the
 * first hit, so if the followed object is later destroyed this one stays where it is and looks for
 * no other.
 */
#include "game/room/mechanics/FollowObject.h"

#include "engine/core/Transform.h"
#include "game/room/mechanics/FollowObjectHolder.h"

namespace game {

void FollowObject::start() {
    originalRotation_ = transform().rotation();
    originalScale_ = transform().localScale();
    searching_ = true;
}

void FollowObject::update() {
    if (searching_) {
        FollowObjectHolder* holder = FollowObjectHolder::Find(followObjectId);
        if (!holder) return;
        searching_ = false;
        target = holder->gameObject();
        // Taken before the first move, so following starts without a jump: own x 5 and holder x 3
        // give offset 2, and a holder moved to 4 puts this object at 6.
        if (followWithOffset) offset = transform().position() - holder->transform().position();
        if (followOnEnable) doFollow_ = true;
    }
    engine::GameObject* followed = target.get();
    if (!followed || !doFollow_) return;
    transform().setPosition(followed->transform().position() + offset);
    if (followRotation) transform().setRotation(followed->transform().rotation());
    if (followScale) transform().setLocalScale(followed->transform().localScale());
}

void FollowObject::ReturnToOriginal() {
    doFollow_ = false;
    transform().setRotation(originalRotation_);
    transform().setLocalScale(originalScale_);
}

} // namespace game
