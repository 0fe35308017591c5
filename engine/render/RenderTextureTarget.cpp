/*
 * On waking, makes one render texture, hands it to the camera beside it and to the listed mesh
 * renderers; a missing camera or an empty handle is skipped.
 */
#include "engine/render/RenderTextureTarget.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void RenderTextureTarget::awake() {
    texture_ = RenderTexture::make(width, height);
    if (auto* camera = gameObject()->getComponent<Camera>()) camera->targetTexture = texture_;
    for (auto& h : showOn)
        if (MeshRenderer* r = h.get()) r->texture = texture_->texture();
}

} // namespace engine
