/*
 * Turns a mesh into world-space vertices and triangles appended to a DrawList, and into world
 * bounds. The vertices are transformed afresh on each call; the only thing remembered is the
 * address of the last bad mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteSource.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    if (!mesh || mesh->vertices.empty()) return {transform().position(), {}};
    std::vector<Vec3> world;
    world.reserve(mesh->vertices.size());
    for (Vec3 v : mesh->vertices) world.push_back(transform().transformPoint(v));
    return Bounds::around(world);
}

void MeshRenderer::collect(DrawList& list) {
    if (!mesh || mesh->triangles.empty()) return;
    if (std::string problem = mesh->problem(); !problem.empty()) {
        // Compares addresses, so a bad mesh collected every frame logs once, and swapping in a
        // different bad one logs again.
        if (reportedMesh_ != mesh.get()) {
            reportedMesh_ = mesh.get();
            Log::error("Render", gameObject()->name() + ": mesh not drawn: " + problem);
        }
        return;
    }
    std::shared_ptr<const Texture> tex = texture;
    if (!tex && !textureAddress.empty()) {
        if (auto s = SpriteSource::resolve(textureAddress.address)) tex = s->texture;
    }
    list.beginItem(std::move(tex), color * materialColor());
    const Transform& t = transform();
    // Read before adding vertices, because the list may already hold some: with 100 present, mesh
    // index 2 becomes 102.
    const uint32_t base = static_cast<uint32_t>(list.vertices.size());
    for (size_t i = 0; i < mesh->vertices.size(); ++i)
        list.addVertex(t.transformPoint(mesh->vertices[i]), mesh->uvs.empty() ? Vec2{} : mesh->uvs[i]);
    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3)
        list.addTriangle(base + static_cast<uint32_t>(mesh->triangles[i]), base + static_cast<uint32_t>(mesh->triangles[i + 1]),
                         base + static_cast<uint32_t>(mesh->triangles[i + 2]));
}

} // namespace engine
