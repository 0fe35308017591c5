#pragma once
// Triangles to draw with a MeshRenderer: vertices in the object's space,
// one uv per vertex (v up; may be left empty), and three vertex indices per
// triangle. Shared through std::shared_ptr.

#include "engine/math/Bounds.h"

#include <string>
#include <vector>

namespace engine {

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;

    // Empty when the mesh can be drawn; otherwise what is wrong with it.
    std::string problem() const;
    Bounds localBounds() const { return Bounds::around(vertices); }

    // A w x h rectangle centred on the origin, uvs over the whole texture.
    static Mesh quad(float width, float height);
};

} // namespace engine
