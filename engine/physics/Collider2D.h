#pragma once
// Base of the 2D colliders (box, circle, polygon, edge). A collider is a
// static shape for queries and triggers (no dynamics): its shape is given in
// the object's local space, moved by `offset`, and follows the object's world
// transform (position, rotation, scale, through the parent chain) each time
// it is queried or stepped. A collider moved or resized in a frame is seen by
// the next query.
//
// The shape's fields (offset, size, radius, points) are set through setters,
// which mark the shape for rebuilding; data sets them through the same
// setters (PhysicsTypes.h). Placement changes are found through the
// transforms' change stamps (Transform.h): when nothing moved a query
// rebuilds nothing and checks nothing; after a move each collider compares
// the stamps up its parent chain and only the moved ones are rebuilt.
//
// A collider takes part in queries and triggers only while it is enabled, its
// object is active in the hierarchy and neither it nor its object (nor an
// object above) is being destroyed.
//
// Each collider gets a creation sequence number when it is made; query
// results and trigger callbacks use it to break ties, so their order never
// depends on memory addresses or Box2D's tree.
//
// The trigger callbacks (Component::onTriggerEnter2D/Stay2D/Exit2D) are
// described in PhysicsWorld2D.h.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/physics/Placement.h"
#include "engine/math/Bounds.h"

#include <cstdint>
#include <memory>

namespace engine {

class PhysicsWorld2D;
namespace physics_detail {
struct ColliderShapes;
} // namespace physics_detail

class Collider2D : public Behaviour {
public:
    bool isTrigger = false;

    ~Collider2D() override;

    // Shape offset in the object's local space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // The object's layer (0-31).
    int layer() const;
    // Creation order of colliders; unique, increasing.
    uint64_t creationSequence() const { return sequence_; }
    // World-space box around the shape (z: the object's world z, no depth);
    // an empty box at the object's position when the shape is degenerate.
    Bounds bounds() const;
    // Whether the shape contains a world point; false while the collider
    // takes part in nothing (disabled, inactive, being destroyed) and for
    // edges (a line contains no point).
    bool overlapPoint(Vec2 worldPoint) const;
    // Whether it takes part in queries and triggers now.
    bool participates() const;
    // Number of Box2D shapes the collider is made of now (a concave polygon
    // is split into convex pieces, an edge chain into segments); 0 when the
    // shape is degenerate (no area, no length).
    int pieceCount() const;

    // The physics world this collider belongs to (null before it is first
    // enabled in an active object).
    PhysicsWorld2D* physicsWorld() const { return physics_; }

    // Colliders join their world's physics when enabled and deliver the
    // exits of a destroyed collider; subclasses cannot change that.
    void onEnable() final;
    void onDestroy() final;

protected:
    Collider2D();

    // Subclasses call it when a field of their shape changed.
    void shapeChanged();
    // Builds the world-space pieces from the fields (local point p lands at
    // placement.apply(offset() + p)).
    virtual void buildShapes(const physics_detail::Placement& placement, physics_detail::ColliderShapes& out) = 0;

private:
    friend class PhysicsWorld2D;

    // Rebuilds the shapes when a field or the object's world placement
    // changed; true when rebuilt.
    bool refresh();
    // The largest change stamp on the transform's parent chain.
    uint64_t chainVersion() const;
    physics_detail::Placement currentPlacement() const;
    // It, its object or an object above is marked for destruction, or its
    // onDestroy ran.
    bool beingDestroyed() const;
    const physics_detail::ColliderShapes& shapes() const { return *shapes_; }
    float worldZ() const;

    uint64_t sequence_;
    std::unique_ptr<physics_detail::ColliderShapes> shapes_;
    Vec2 offset_{};
    physics_detail::Placement placement_;
    uint64_t placementVersion_ = 0; // chainVersion() when placement_ was taken
    bool built_ = false;
    bool shapeDirty_ = true;        // a field changed since the last build
    bool dying_ = false; // onDestroy ran

    PhysicsWorld2D* physics_ = nullptr; // set while bound to a world's physics
    int physicsIndex_ = -1;             // slot in the world's collider list
    int proxyId_ = -1;                  // Box2D tree proxy; -1 without a shape
    int pendingIndex_ = -1;             // slot in the list of unbound colliders
};

} // namespace engine
