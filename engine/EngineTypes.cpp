#include "engine/EngineTypes.h"

#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"

namespace engine {

void registerEngineTypes() {
    registerSceneTypes();
    registerRenderTypes();
    registerPhysicsTypes();
}

} // namespace engine
