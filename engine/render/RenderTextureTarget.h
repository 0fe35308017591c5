#pragma once
// Gives the Camera on its object a render texture of width x height when it
// wakes, and shows that texture on the listed mesh renderers, so that data
// can set up a camera that draws into a texture and the meshes that show it.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace engine {

class MeshRenderer;
class RenderTexture;

class RenderTextureTarget : public Behaviour {
public:
    int width = 256;
    int height = 256;
    std::vector<Handle<MeshRenderer>> showOn;

    const std::shared_ptr<RenderTexture>& texture() const { return texture_; }
    void awake() override;

private:
    std::shared_ptr<RenderTexture> texture_;
};

} // namespace engine
