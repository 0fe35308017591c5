/*
 * Static front end for the physics queries: each call looks up the physics of the current world
 * and forwards its arguments. Without a current world a query finds nothing and gives an empty
 * hit, a null pointer or an empty list. The overloads that return a vector call the ones that fill
 * the caller's vector, so both give the same results in the same order.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// Asks the handle on each call, so a hit without a live collider gives null, and transform()
// passes that null on.
GameObject* RaycastHit2D::gameObject() const {
    Collider2D* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    GameObject* go = gameObject();
    return go ? &go->transform() : nullptr;
}

// The world's physics is looked up per call and not kept, because the current world can change
// between calls.
RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    PhysicsWorld2D* w = PhysicsWorld2D::current();
    return w ? w->raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> out;
    raycastAll(origin, direction, distance, layerMask, out);
    return out;
}

void Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                           std::vector<RaycastHit2D>& out) {
    // Cleared before the world is looked up, so that a reused vector does not keep old hits when
    // there is no world.
    out.clear();
    if (PhysicsWorld2D* w = PhysicsWorld2D::current()) w->raycastAll(origin, direction, distance, layerMask, out);
}

Collider2D* Physics2D::overlapPoint(Vec2 point, uint32_t layerMask) {
    PhysicsWorld2D* w = PhysicsWorld2D::current();
    return w ? w->overlapPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    overlapPointAll(point, layerMask, out);
    return out;
}

void Physics2D::overlapPointAll(Vec2 point, uint32_t layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    if (PhysicsWorld2D* w = PhysicsWorld2D::current()) w->overlapPointAll(point, layerMask, out);
}

Collider2D* Physics2D::overlapCircle(Vec2 centre, float radius, uint32_t layerMask) {
    PhysicsWorld2D* w = PhysicsWorld2D::current();
    return w ? w->overlapCircle(centre, radius, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 centre, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    overlapCircleAll(centre, radius, layerMask, out);
    return out;
}

void Physics2D::overlapCircleAll(Vec2 centre, float radius, uint32_t layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    if (PhysicsWorld2D* w = PhysicsWorld2D::current()) w->overlapCircleAll(centre, radius, layerMask, out);
}

Collider2D* Physics2D::overlapBox(Vec2 centre, Vec2 size, float angle, uint32_t layerMask) {
    PhysicsWorld2D* w = PhysicsWorld2D::current();
    return w ? w->overlapBox(centre, size, angle, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vec2 centre, Vec2 size, float angle, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    overlapBoxAll(centre, size, angle, layerMask, out);
    return out;
}

void Physics2D::overlapBoxAll(Vec2 centre, Vec2 size, float angle, uint32_t layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    if (PhysicsWorld2D* w = PhysicsWorld2D::current()) w->overlapBoxAll(centre, size, angle, layerMask, out);
}

RaycastHit2D Physics2D::getRayIntersection(const Ray& ray, float distance, uint32_t layerMask) {
    // Only the xy parts count, so `distance` is measured in the plane and not along the ray in
    // space. A direction of (0, 0, 1) becomes (0, 0), which the cast answers as a point test.
    return raycast(ray.origin.xy(), ray.direction.xy(), distance, layerMask);
}

} // namespace engine
