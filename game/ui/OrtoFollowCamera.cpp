/*
 * Copies one camera's orthographic size to another in the late update, and does nothing while
 * either camera is missing.
 */
#include "game/ui/OrtoFollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

void OrtoFollowCamera::lateUpdate() {
    engine::Camera* followed = cameraToFollow.get();
    engine::Camera* own = gameObject()->getComponent<engine::Camera>();
    if (followed && own) own->orthographicSize = followed->orthographicSize;
}

} // namespace game
