/*
 * Calls each module's registration function in turn. The Engine constructor runs this before it
 * creates the loop, catalogue or scenes, so types are registered before those parts exist.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void registerEngineTypes() {
    registerSceneTypes();
    registerRenderTypes();
    registerPhysicsTypes();
    registerUiTypes();
    registerAnimationTypes();
    registerSkeletonTypes();
    registerTextTypes();
    registerAudioTypes();
}

} // namespace engine
