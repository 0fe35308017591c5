/*
 * Keeps a collider's world-space shapes in step with its fields and transform, building them
 * lazily. Setters only mark the shape dirty; refresh(), which the queries here call first, checks
 * the dirty flag and the transform stamps and has the subclass rebuild when needed. A new collider
 * is registered as pending until onEnable() binds it to its world's physics, and the destructor
 * takes it out of whichever of the two holds it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>

namespace engine {

using physics_detail::ColliderShapes;
using physics_detail::Placement;

namespace {
uint64_t g_nextSequence = 1;
} // namespace

Collider2D::Collider2D() : sequence_(g_nextSequence++), shapes_(std::make_unique<ColliderShapes>()) {
    PhysicsWorld2D::addPending(this);
}

Collider2D::~Collider2D() {
    if (physics_) physics_->unbind(this);
    else PhysicsWorld2D::removePending(this);
}

int Collider2D::layer() const { return gameObject() ? gameObject()->layer() : 0; }

bool Collider2D::beingDestroyed() const {
    if (dying_ || isDestroying()) return true;
    for (const GameObject* go = gameObject(); go; go = go->parent())
        if (go->isDestroying()) return true;
    return false;
}

bool Collider2D::participates() const { return isActiveAndEnabled() && !beingDestroyed(); }

void Collider2D::onEnable() {
    if (!physics_ && gameObject()) PhysicsWorld2D::of(gameObject()->world()).bind(this);
}

void Collider2D::onDestroy() {
    // Set first, so participates() is already false while colliderDestroying runs.
    dying_ = true;
    if (physics_) physics_->colliderDestroying(this);
}

Placement Collider2D::currentPlacement() const {
    // Transform::transformPoint of the origin and the two unit axes, in one
    // walk up the parent chain.
    Vec3 o{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0};
    // Carries three points up the chain and subtracts the origin at the end, which cancels the
    // translation. A lone unrotated transform at (5, 0) with scale 2 gives origin (5, 0), x at (7,
    // 0) and ex (2, 0).
    for (const Transform* t = &transform(); t; t = t->parent()) {
        Quat r = t->localRotation();
        Vec3 s = t->localScale(), p = t->localPosition();
        o = r * Vec3::scale(o, s) + p;
        x = r * Vec3::scale(x, s) + p;
        y = r * Vec3::scale(y, s) + p;
    }
    Placement out;
    out.origin = o.xy();
    out.ex = (x - o).xy();
    out.ey = (y - o).xy();
    out.z = o.z;
    return out;
}

void Collider2D::setOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    shapeChanged();
}

void Collider2D::shapeChanged() {
    // shapeDirty_ starts true, so setters called before the first build notify nobody; after that,
    // physics hears of the first change since each rebuild.
    if (shapeDirty_) return;
    shapeDirty_ = true;
    if (physics_) physics_->markDirty(this);
}

uint64_t Collider2D::chainVersion() const {
    uint64_t v = 0;
    for (const Transform* t = &transform(); t; t = t->parent()) v = std::max(v, t->version());
    return v;
}

bool Collider2D::refresh() {
    if (!gameObject()) return false;
    bool rebuild = !built_ || shapeDirty_;
    Placement p = placement_;
    uint64_t version = chainVersion();
    if (rebuild || version != placementVersion_) {
        p = currentPlacement();
        placementVersion_ = version;
        // A new stamp alone does not rebuild: an object moved and moved back keeps its shapes, and
        // the stored version spares the next call recomputing the placement.
        if (!(p == placement_)) rebuild = true;
    }
    if (!rebuild) return false;
    placement_ = p;
    built_ = true;
    shapeDirty_ = false;
    shapes_->clear();
    buildShapes(p, *shapes_);
    shapes_->computeAabb();
    if (physics_) physics_->shapeRebuilt(this);
    return true;
}

float Collider2D::worldZ() const { return placement_.z; }

Bounds Collider2D::bounds() const {
    const_cast<Collider2D*>(this)->refresh();
    if (shapes_->empty()) return Bounds{Vec3{placement_.origin.x, placement_.origin.y, placement_.z}, {}};
    Vec2 lo = physics_detail::fromB2(shapes_->aabb.lowerBound), hi = physics_detail::fromB2(shapes_->aabb.upperBound);
    // Corners at x 1 and 5 give centre 3 and half extent 2.
    return Bounds{Vec3{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, placement_.z},
                  Vec3{(hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f, 0}};
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    if (!participates()) return false;
    const_cast<Collider2D*>(this)->refresh();
    return shapes_->containsPoint(worldPoint);
}

int Collider2D::pieceCount() const {
    const_cast<Collider2D*>(this)->refresh();
    int n = 0;
    shapes_->forEach([&](const b2Shape&) { ++n; });
    return n;
}

} // namespace engine
