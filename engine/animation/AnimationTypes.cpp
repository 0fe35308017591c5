/*
 * Describes Keyframe and AnimationCurve to the type registry, pairing a name with a member pointer
 * for each listed field.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void registerAnimationTypes() {
    TypeRegistry& reg = TypeRegistry::instance();

    reg.addRecord<Keyframe>("Keyframe")
        .field("time", &Keyframe::time)
        .field("value", &Keyframe::value)
        .field("inTangent", &Keyframe::inTangent)
        .field("outTangent", &Keyframe::outTangent);

    // The names are plain strings, so renaming a C++ member does not change the name registered
    // for it.
    reg.addRecord<AnimationCurve>("AnimationCurve")
        .field("keys", &AnimationCurve::keys)
        .field("preWrapMode", &AnimationCurve::preWrapMode)
        .field("postWrapMode", &AnimationCurve::postWrapMode);
}

} // namespace engine
