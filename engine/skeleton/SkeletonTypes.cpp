/*
 * Binds the skeleton components' members to string names in the one shared TypeRegistry. Each
 * addComponent call starts a chain, and the field, method and property calls that follow describe
 * that component. The strings are separate from the C++ identifiers, so renaming a member leaves
 * its registered name as it was.
 */
#include "engine/skeleton/SkeletonTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace engine {

void registerSkeletonTypes() {
    TypeRegistry& reg = TypeRegistry::instance();
    reg.addComponent<SkeletonAnimation, Renderer>("SkeletonAnimation")
        .field("skeletonData", &SkeletonAnimation::skeletonData)
        .field("initialSkin", &SkeletonAnimation::initialSkin)
        .field("animationName", &SkeletonAnimation::animationName)
        .field("loop", &SkeletonAnimation::loop)
        .field("timeScale", &SkeletonAnimation::timeScale)
        .field("unscaledTime", &SkeletonAnimation::unscaledTime)
        .field("color", &SkeletonAnimation::color)
        .field("maskInteraction", &SkeletonAnimation::maskInteraction)
        .field("playOnAwake", &SkeletonAnimation::playOnAwake)
        .field("blend", &SkeletonAnimation::blend)
        .method("ClearTracks", &SkeletonAnimation::clearTracks)
        .property("isValid", &SkeletonAnimation::isValid)
        .property("animationNames", &SkeletonAnimation::animationNames)
        .property("skinNames", &SkeletonAnimation::skinNames)
        .property("slotNames", &SkeletonAnimation::slotNames);
    // Only its own field is listed; Graphic is named as the base that brings the rest.
    reg.addComponent<SkeletonGraphic, Graphic>("SkeletonGraphic").field("pixelsPerUnit", &SkeletonGraphic::pixelsPerUnit);
}

} // namespace engine
