/*
 * Tests that a mesh's uv and index lists agree with its vertices, so that callers who get an empty
 * problem() can index both without bounds checks, and builds a centred rectangle.
 */
#include "engine/render/Mesh.h"

namespace engine {

std::string Mesh::problem() const {
    if (triangles.size() % 3 != 0)
        return "triangle list has " + std::to_string(triangles.size()) + " indices, not a multiple of 3";
    if (!uvs.empty() && uvs.size() != vertices.size())
        return std::to_string(uvs.size()) + " uvs for " + std::to_string(vertices.size()) + " vertices";
    for (int i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size())
            return "triangle index " + std::to_string(i) + " out of range (" + std::to_string(vertices.size()) +
                   " vertices)";
    return {};
}

Mesh Mesh::quad(float width, float height) {
    const float x = width * 0.5f, y = height * 0.5f;
    Mesh m;
    m.vertices = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
    m.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Both triangles share the diagonal from 0 to 2 and run counter-clockwise with y up.
    m.triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

} // namespace engine
