#pragma once
// A polyline of `width` world units in one colour, with mitred corners
// (limited to four times the half width). Points are in world space, or in
// the object's space when useWorldSpace is false; `loop` joins the last
// point to the first. Lines lie in the xy plane.

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Color color{};
    bool loop = false;
    bool useWorldSpace = true;

    // The points in world space, repeated neighbours removed.
    std::vector<Vec3> worldPoints() const;
    Bounds bounds() const override;
    void collect(DrawList& list) override;
};

} // namespace engine
