#pragma once
// The 2D physics of one World: its colliders in a Box2D AABB tree, the
// queries over them and the trigger callbacks. There are no dynamics: every
// collider is a static shape that follows its object's transform.
//
// Each World gets its physics on first use (PhysicsWorld2D::of, or the first
// collider enabled in it). The physics of the current FrameLoop's world
// hooks itself into that loop's Physics phase, so triggers are evaluated at
// every fixed step (after fixedUpdate), and it lives as long as the loop.
// The physics of a World without a frame loop answers queries but steps only
// when step() is called. Game code normally goes through the static
// Physics2D facade (Physics2D.h), which uses the physics of the running
// engine's world. Main thread only, like the World.
//
// Shapes are brought up to date lazily, before each query and each step: a
// collider whose fields changed, or whose object's world placement changed
// (position, rotation, scale, parent), is rebuilt and moved in the tree.
// Colliders whose fields changed are listed as they change; when any
// transform changed since the last sync (Transform::changeCount), every
// collider compares the change stamps up its parent chain, and only those
// whose chain changed recompute their placement.
//
// Result order (never memory or tree order):
//   point and overlap queries: by distance from the query's centre to the
//     collider's shape (0 when the shape contains it), then by the object's
//     world z (lower first: nearer a camera looking along +z), then by
//     creation sequence
//   ray casts: by distance along the ray, then z, then creation sequence
//
// Triggers. At each fixed step every pair of colliders on different objects
// that both take part (enabled, active, not being destroyed), at least one a
// trigger, whose shapes overlap (touching counts) is compared with the
// previous step:
//   onTriggerEnter2D(other)  the first step a pair overlaps
//   onTriggerStay2D(other)   every later step it still overlaps
//   onTriggerExit2D(other)   the first step it no longer overlaps, or one of
//                            the two is disabled or its object deactivated;
//                            both sides get it
// A collider that is destroyed while in a pair delivers exit at once, from
// its onDestroy, to the survivor only (with `other` the collider being
// destroyed, still intact); the destroyed side gets nothing. A collider
// marked for destruction (World::destroy) stops taking part at once, so a
// step before it is gone delivers that exit, again to the survivor only.
// Each callback goes to every component of the collider's object (enabled or
// not), in component order, `other` being the other collider. Pairs are
// handled in order of (lower creation sequence, higher creation sequence)
// of their colliders, exits, stays and enters mixed in that one order; within
// a pair, the object of the older collider first. A side only gets stay and
// exit after its enter; when a callback disables, deactivates or destroys one
// of the pair, the deliveries of that pair that are still due in the step
// are skipped (a destroyed collider delivers its exits itself). The `other`
// of an exit is null only when a callback of that same exit destroyed it.
// Callbacks may create, move, disable and destroy colliders freely.

#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Collider2D;
class World;

class PhysicsWorld2D {
public:
    explicit PhysicsWorld2D(World& world);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The physics of a world, made on first use.
    static PhysicsWorld2D& of(World& world);
    // The physics of the running engine's world (World::current()); null
    // when there is no world.
    static PhysicsWorld2D* current();

    World& world() const { return *world_; }
    // Colliders that belong to this world (taking part or not).
    size_t colliderCount() const { return colliders_.size(); }
    // Whether this physics runs in a frame loop's Physics phase.
    bool hooked() const { return hooked_; }
    // Trigger pairs that have entered and not yet exited.
    size_t touchingPairCount() const { return touching_.size(); }

    // --- queries (rules in Physics2D.h) ---------------------------------------
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask);
    void raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, std::vector<RaycastHit2D>& out);
    Collider2D* overlapPoint(Vec2 point, uint32_t layerMask);
    void overlapPointAll(Vec2 point, uint32_t layerMask, std::vector<Collider2D*>& out);
    Collider2D* overlapCircle(Vec2 centre, float radius, uint32_t layerMask);
    void overlapCircleAll(Vec2 centre, float radius, uint32_t layerMask, std::vector<Collider2D*>& out);
    // size: full width and height; angle: degrees, counter-clockwise.
    Collider2D* overlapBox(Vec2 centre, Vec2 size, float angle, uint32_t layerMask);
    void overlapBoxAll(Vec2 centre, Vec2 size, float angle, uint32_t layerMask, std::vector<Collider2D*>& out);

    // Brings every collider's shape up to date (each query and step does).
    void sync();
    // One fixed step of trigger evaluation (the Physics hook calls it).
    void step();

private:
    friend class Collider2D;
    struct Tree;
    struct Found {
        Collider2D* collider;
        float distance;
        float z;
        uint64_t sequence;
    };
    using PairKey = std::pair<uint64_t, uint64_t>; // creation sequences, lower first
    struct TouchingPair {
        Handle<Collider2D> a, b; // a is the older collider
        bool inA = false, inB = false; // the side got enter and no exit yet
    };
    struct CurrentPair {
        PairKey key;
        Handle<Collider2D> a, b;
    };
    enum class TriggerCall { Enter, Stay, Exit };

    static void addPending(Collider2D* c);
    static void removePending(Collider2D* c);
    static void bindPending();
    void bind(Collider2D* c);
    void unbind(Collider2D* c);
    void shapeRebuilt(Collider2D* c);
    void markDirty(Collider2D* c);
    void updateBounds();
    void colliderDestroying(Collider2D* c);

    bool accepts(const Collider2D* c, uint32_t layerMask) const;
    template <class Test> void collect(float minX, float minY, float maxX, float maxY, uint32_t layerMask,
                                       Vec2 centre, Test&& test);
    void finish(std::vector<Collider2D*>& out);
    void rays(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, bool all,
              std::vector<RaycastHit2D>& out);
    void pointHits(Vec2 point, uint32_t layerMask, bool all, std::vector<RaycastHit2D>& out);
    void computeTriggerPairs(std::vector<CurrentPair>& out);
    void deliverPair(const PairKey& key);
    void deliver(Collider2D* self, const Handle<Collider2D>& other, TriggerCall call, const PairKey* pair);

    World* world_;
    std::unique_ptr<Tree> tree_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> dirty_; // fields changed since the last sync
    uint64_t syncedChangeCount_ = ~uint64_t{0};
    bool boundsDirty_ = true; // the box around all shapes (for unlimited rays) is stale
    bool hasBounds_ = false;
    Vec2 boundsMin_{}, boundsMax_{};
    bool hooked_ = false;

    std::map<PairKey, TouchingPair> touching_;
    uint64_t pairsRemoved_ = 0; // erasures from touching_ so far
    std::vector<Found> found_;                   // scratch of the queries
    std::vector<RaycastHit2D> hits_;             // scratch of the single-result queries
    std::vector<Collider2D*> single_;
};

} // namespace engine
