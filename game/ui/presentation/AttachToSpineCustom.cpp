/*
 * Reads an angle once from a skeleton slot's attachment and writes it to the target every frame.
 * If start finds no such angle, update turns the target to 0.
 */
#include "game/ui/presentation/AttachToSpineCustom.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace game {

void AttachToSpineCustom::start() {
    if (!skeletonAnimation) skeletonAnimation = gameObject()->getComponent<engine::SkeletonAnimation>();
    originalRotation.reset();
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    const engine::SkeletonSlotState* slot = s ? s->findSlot(slotName) : nullptr;
    if (slot && slot->attachmentIsRegion()) originalRotation = slot->attachment()->rotation;
}

void AttachToSpineCustom::update() {
    if (bone.empty()) return;
    engine::GameObject* t = target.get();
    if (!t) return;
    // Sets the whole rotation: an angle of 90 gives (0, 0, 90), replacing any tilt about x or y.
    t->transform().setRotation(engine::Quat::euler({0, 0, originalRotation.value_or(0)}));
}

} // namespace game
