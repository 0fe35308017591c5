#pragma once
// Internal to engine/physics: the Box2D shapes of one collider, in world
// coordinates (every Box2D call uses the identity transform), and the
// helpers that build them. Polygons and edges get a skin radius of 0, so that
// overlap tests are exact rather than padded by Box2D's polygon radius.

#include "engine/math/Vector.h"
#include "engine/physics/Placement.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <vector>

namespace engine::physics_detail {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

struct ColliderShapes {
    std::vector<b2PolygonShape> polygons;
    std::vector<b2CircleShape> circles;
    std::vector<b2EdgeShape> edges;
    b2AABB aabb{};

    bool empty() const { return polygons.empty() && circles.empty() && edges.empty(); }
    void clear();

    // Adds the convex hull of up to b2_maxPolygonVertices points; false (and
    // nothing added) when it is degenerate (no area).
    bool addPolygon(const Vec2* points, int count);
    bool addCircle(Vec2 centre, float radius);
    bool addEdge(Vec2 a, Vec2 b);
    // Recomputes aabb from the pieces.
    void computeAabb();

    template <class Fn> void forEach(Fn&& fn) const {
        for (const auto& s : polygons) fn(static_cast<const b2Shape&>(s));
        for (const auto& s : circles) fn(static_cast<const b2Shape&>(s));
        for (const auto& s : edges) fn(static_cast<const b2Shape&>(s));
    }

    // Exact tests; edges contain no points.
    bool containsPoint(Vec2 p) const;
    bool overlaps(const b2Shape& other) const;
    bool overlaps(const ColliderShapes& other) const;
    // Distance from a point to the nearest piece (0 inside).
    float distanceTo(Vec2 p) const;
    // Nearest crossing of the segment p1 -> p2 (fraction of it, and normal);
    // false when none. Pieces that contain p1 are not crossed from inside.
    bool raycast(Vec2 p1, Vec2 p2, float& fraction, Vec2& normal) const;
};

} // namespace engine::physics_detail
