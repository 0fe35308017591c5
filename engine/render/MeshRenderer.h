#pragma once
// Draws a mesh's triangles, placed by the transform, textured (or filled
// with the colour when there is no texture) and tinted by the colour. In
// data the texture is a sprite's content address. A mesh that fails its
// check is logged once and not drawn.

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ContentRef.h"

#include <memory>
#include <string>

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<const Texture> texture;
    ContentRef textureAddress; // used while `texture` is null
    Color color{};

    Bounds bounds() const override;
    void collect(DrawList& list) override;

private:
    const Mesh* reportedMesh_ = nullptr; // last mesh logged as bad
};

} // namespace engine
