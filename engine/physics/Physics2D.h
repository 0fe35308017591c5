#pragma once
// The 2D physics queries of the running engine's world (see PhysicsWorld2D.h
// for the world, the order of results and the trigger callbacks).
//
//   RaycastHit2D hit = Physics2D::raycast(worldPoint, {0, 0});   // what is under a point
//   if (hit) use(hit.collider->gameObject());
//
// Layer masks have bit n for layer n. Queries find only colliders that take
// part (enabled, active, not being destroyed) on a layer of the mask, and
// trigger colliders only while queriesHitTriggers is set.
//
// Ray casts: `direction` need not be unit length; `distance` is in world
// units (unlimited by default). A ray with a zero direction or a distance of
// 0 (or less) is a point test: its hits are the colliders containing the
// origin, in point-query order, each with point = origin, normal 0 and
// distance 0. A ray starting inside a collider hits it at the origin with
// distance 0 and the normal against the ray, while queriesStartInColliders
// is set; otherwise that collider is left out.
//
// Overlaps: a point hits a shape that contains it (edges contain no point);
// circles and boxes hit every shape they overlap or touch.
// Each single query returns the first of the ...All results (null when none).
// Results hold raw pointers: use them at once, or keep Handles.

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr uint32_t IgnoreRaycastLayer = 1u << 2;              // layer 2, "Ignore Raycast"
    static constexpr uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer; // every layer but 2
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Whether queries find trigger colliders (default true).
    static inline bool queriesHitTriggers = true;
    // Whether a ray starting inside a collider hits it (default true).
    static inline bool queriesStartInColliders = true;

    static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = Infinity,
                                uint32_t layerMask = DefaultRaycastLayers);
    // Every collider the ray meets (once each, at its nearest point), nearest first.
    static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance = Infinity,
                                                uint32_t layerMask = DefaultRaycastLayers);

    static Collider2D* overlapPoint(Vec2 point, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> overlapPointAll(Vec2 point, uint32_t layerMask = DefaultRaycastLayers);
    static Collider2D* overlapCircle(Vec2 centre, float radius, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> overlapCircleAll(Vec2 centre, float radius,
                                                     uint32_t layerMask = DefaultRaycastLayers);
    // size: full width and height; angle: degrees, counter-clockwise.
    static Collider2D* overlapBox(Vec2 centre, Vec2 size, float angle, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> overlapBoxAll(Vec2 centre, Vec2 size, float angle,
                                                  uint32_t layerMask = DefaultRaycastLayers);
    // The same, filling `out` (cleared first) so that a caller can reuse it.
    static void overlapPointAll(Vec2 point, uint32_t layerMask, std::vector<Collider2D*>& out);
    static void overlapCircleAll(Vec2 centre, float radius, uint32_t layerMask, std::vector<Collider2D*>& out);
    static void overlapBoxAll(Vec2 centre, Vec2 size, float angle, uint32_t layerMask, std::vector<Collider2D*>& out);
    static void raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                           std::vector<RaycastHit2D>& out);

    // A ray in space against the plane's colliders: the cast along its
    // direction's xy from its origin's xy. A ray along z (an orthographic
    // camera's, from Camera::screenPointToRay) is the point test under its origin.
    static RaycastHit2D getRayIntersection(const Ray& ray, float distance = Infinity,
                                           uint32_t layerMask = DefaultRaycastLayers);
};

} // namespace engine
