/*
 * Keeps the colliders of one world in a Box2D tree of bounding boxes, answers ray and overlap
 * queries from it and sends trigger enter, stay and exit calls. New colliders wait in a pending
 * list until bind() hands them to a world's physics; sync() brings shapes and tree up to date and
 * has to run before the tree is read. Queries take candidates from the tree, filter them with
 * accepts(), test the real shapes and sort the finds. step() compares the pairs that overlap now
 * with those in touching_, a map that callbacks may change meanwhile.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/Physics2D.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>

namespace engine {

using physics_detail::ColliderShapes;
using physics_detail::fromB2;
using physics_detail::toB2;

// Holds one proxy for each bound collider that has a shape. A proxy's user data is the Collider2D
// pointer, which the tree callbacks cast back, so a proxy must go before its collider does.
struct PhysicsWorld2D::Tree {
    b2DynamicTree tree;
};

namespace {

// Which physics belongs to which world. Never destroyed, so that physics
// objects may still unregister during static destruction.
struct Registry {
    // weak tells of() whether the physics still lives. raw is for the destructor: weak has expired
    // by then, and only the plain pointer can show that the entry is its own.
    struct Entry {
        PhysicsWorld2D* raw = nullptr;
        std::weak_ptr<PhysicsWorld2D> weak;
        std::shared_ptr<PhysicsWorld2D> owned; // physics of a world without a frame loop
    };
    std::unordered_map<const World*, Entry> byWorld;
};

Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

// Colliders not yet bound to a world's physics (made, not yet enabled).
std::vector<Collider2D*>& pendingColliders() {
    static std::vector<Collider2D*>* list = new std::vector<Collider2D*>;
    return *list;
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Order of all results: nearer first, then smaller z, then the older collider. The creation
// sequence settles full ties, so the order does not depend on how the tree is laid out. Two finds
// at distance 0 with z -1 and z 2 come out as -1, 2.
bool lessFound(float ad, float az, uint64_t as, float bd, float bz, uint64_t bs) {
    if (ad != bd) return ad < bd;
    if (az != bz) return az < bz;
    return as < bs;
}

} // namespace

// --- the world's physics --------------------------------------------------------

PhysicsWorld2D::PhysicsWorld2D(World& world) : world_(&world), tree_(std::make_unique<Tree>()) {}

// Colliders may outlive the physics, so they are detached here. Their proxies need no separate
// removal, since the tree goes with this object.
PhysicsWorld2D::~PhysicsWorld2D() {
    for (Collider2D* c : colliders_) {
        c->physics_ = nullptr;
        c->physicsIndex_ = -1;
        c->proxyId_ = -1;
    }
    auto& map = registry().byWorld;
    auto it = map.find(world_);
    if (it != map.end() && it->second.raw == this) map.erase(it);
}

PhysicsWorld2D& PhysicsWorld2D::of(World& world) {
    auto& entry = registry().byWorld[&world];
    FrameLoop* loop = FrameLoop::current();
    bool loopWorld = loop && loop->hasWorld() && &loop->world() == &world;
    std::shared_ptr<PhysicsWorld2D> p = entry.weak.lock();
    if (p && !p->hooked_ && p->colliders_.empty()) {
        // Never used, or left by an earlier world at the same address.
        entry = {};
        // The entry is cleared before this last reference is dropped. The old object's destructor
        // then finds a null raw, not itself, and leaves in the map the entry that `entry` still
        // refers to.
        p.reset();
    }
    if (!p) {
        p = std::make_shared<PhysicsWorld2D>(world);
        entry.raw = p.get();
        entry.weak = p;
        entry.owned = p;
    }
    if (loopWorld && !p->hooked_) {
        // The loop's Physics hook owns the physics from now on.
        p->hooked_ = true;
        entry.owned.reset();
        // The hook's copy of p keeps the physics alive in place of entry.owned, and hooked_ makes
        // sure the hook is added once.
        loop->addHook(FramePhase::Physics, [p] { p->step(); });
    }
    return *p;
}

PhysicsWorld2D* PhysicsWorld2D::current() {
    World* w = World::current();
    return w ? &of(*w) : nullptr;
}

void PhysicsWorld2D::bindPending() {
    auto& pending = pendingColliders();
    if (pending.empty()) return;
    // Collected first, because bind() takes colliders out of the pending list and reorders it.
    // Colliders that have no game object yet stay pending.
    std::vector<Collider2D*> ready;
    for (Collider2D* c : pending)
        if (c->gameObject()) ready.push_back(c);
    for (Collider2D* c : ready) {
        if (c->physics_) continue;
        of(c->gameObject()->world()).bind(c);
    }
}

void PhysicsWorld2D::addPending(Collider2D* c) {
    auto& pending = pendingColliders();
    c->pendingIndex_ = static_cast<int>(pending.size());
    pending.push_back(c);
}

void PhysicsWorld2D::removePending(Collider2D* c) {
    if (c->pendingIndex_ < 0) return;
    auto& pending = pendingColliders();
    size_t i = static_cast<size_t>(c->pendingIndex_);
    // The last element fills the gap, so removal takes constant time: taking A out of [A, B, C]
    // leaves [C, B], with C's index now 0. When c is itself the last, these lines write c's own
    // index, so the reset to -1 has to come after them.
    pending[i] = pending.back();
    pending[i]->pendingIndex_ = static_cast<int>(i);
    pending.pop_back();
    c->pendingIndex_ = -1;
}

void PhysicsWorld2D::bind(Collider2D* c) {
    // Binding again to the same physics does nothing, which keeps a collider from being listed
    // twice.
    if (c->physics_ == this) return;
    removePending(c);
    c->physics_ = this;
    c->physicsIndex_ = static_cast<int>(colliders_.size());
    c->proxyId_ = -1;
    c->built_ = false; // built, with its tree proxy, at the next sync
    colliders_.push_back(c);
    c->shapeDirty_ = true;
    dirty_.push_back(c);
}

void PhysicsWorld2D::markDirty(Collider2D* c) { dirty_.push_back(c); }

void PhysicsWorld2D::unbind(Collider2D* c) {
    // markDirty() appends without looking for duplicates, so every entry for c has to go; one left
    // behind would be refreshed by the next sync().
    dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), c), dirty_.end());
    if (c->proxyId_ >= 0) tree_->tree.DestroyProxy(c->proxyId_);
    c->proxyId_ = -1;
    size_t i = static_cast<size_t>(c->physicsIndex_);
    colliders_[i] = colliders_.back();
    colliders_[i]->physicsIndex_ = static_cast<int>(i);
    colliders_.pop_back();
    c->physicsIndex_ = -1;
    c->physics_ = nullptr;
    boundsDirty_ = true;
    // Drops the collider's pairs without any exit call; colliderDestroying() is what delivers
    // those. Counting each removal tells a deliverPair() or deliver() in progress that its pair
    // may be gone.
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first.first == c->creationSequence() || it->first.second == c->creationSequence()) {
            it = touching_.erase(it);
            ++pairsRemoved_;
        } else {
            ++it;
        }
    }
}

// Brings the tree in line with the new shape: no pieces means no proxy, a first shape creates one,
// a later one moves it. A proxyId_ of -1 thus marks a collider that queries, bounds and trigger
// pairs pass over.
void PhysicsWorld2D::shapeRebuilt(Collider2D* c) {
    const ColliderShapes& s = c->shapes();
    boundsDirty_ = true;
    if (s.empty()) {
        if (c->proxyId_ >= 0) tree_->tree.DestroyProxy(c->proxyId_);
        c->proxyId_ = -1;
        return;
    }
    if (c->proxyId_ < 0) c->proxyId_ = tree_->tree.CreateProxy(s.aabb, c);
    else tree_->tree.MoveProxy(c->proxyId_, s.aabb, b2Vec2(0, 0));
}

// Binding comes first because it puts the new colliders on the dirty list. The sweep over all
// colliders runs only when some transform has changed: with 40 synced and a count of 43 all are
// refreshed, and a second query at 43 handles just the dirty list. The count is read before the
// sweep, so a change made during it is seen next time.
void PhysicsWorld2D::sync() {
    bindPending();
    for (Collider2D* c : dirty_) c->refresh();
    dirty_.clear();
    uint64_t changes = Transform::changeCount();
    if (changes != syncedChangeCount_) {
        for (Collider2D* c : colliders_) c->refresh(); // cheap unless its parent chain changed
        syncedChangeCount_ = changes;
    }
}

// Recomputes the box around all colliders with a proxy, and only when one was rebuilt or removed
// since the last time. Boxes spanning x 0 to 1 and 3 to 5 give 0 to 5. Ray casts use it to limit
// their length.
void PhysicsWorld2D::updateBounds() {
    if (!boundsDirty_) return;
    hasBounds_ = false;
    for (Collider2D* c : colliders_) {
        if (c->proxyId_ < 0) continue;
        const b2AABB& box = c->shapes().aabb;
        Vec2 lo = fromB2(box.lowerBound), hi = fromB2(box.upperBound);
        if (!hasBounds_) {
            boundsMin_ = lo;
            boundsMax_ = hi;
            hasBounds_ = true;
        } else {
            boundsMin_ = {std::min(boundsMin_.x, lo.x), std::min(boundsMin_.y, lo.y)};
            boundsMax_ = {std::max(boundsMax_.x, hi.x), std::max(boundsMax_.y, hi.y)};
        }
    }
    boundsDirty_ = false;
}

// --- queries -------------------------------------------------------------------

bool PhysicsWorld2D::accepts(const Collider2D* c, uint32_t layerMask) const {
    if (c->proxyId_ < 0 || !c->participates()) return false;
    int layer = c->layer();
    // The range is checked before the shift, because shifting a 32-bit value by a negative count
    // or by 32 and more is undefined. With mask 0b101, layers 0 and 2 pass and layer 1 does not.
    if (layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) return false;
    return Physics2D::queriesHitTriggers || !c->isTrigger;
}

// Gathers the accepted colliders whose tree box meets the given box and that
// pass `test` into found_, with their distance from `centre`.
template <class Test>
void PhysicsWorld2D::collect(float minX, float minY, float maxX, float maxY, uint32_t layerMask, Vec2 centre,
                             Test&& test) {
    found_.clear();
    struct Callback {
        PhysicsWorld2D* self;
        uint32_t mask;
        Vec2 centre;
        Test* test;
        bool QueryCallback(int32 proxyId) {
            auto* c = static_cast<Collider2D*>(self->tree_->tree.GetUserData(proxyId));
            // Box2D's tree stores enlarged boxes, so a reported proxy is only a candidate and the
            // exact test decides. Returning true keeps the query going in either case.
            if (!self->accepts(c, mask) || !(*test)(c->shapes())) return true;
            // The distance is 0 for a collider that contains the centre, so the finds of a point
            // query are in effect ordered by z and age.
            self->found_.push_back({c, c->shapes().distanceTo(centre), c->worldZ(), c->creationSequence()});
            return true;
        }
    } callback{this, layerMask, centre, &test};
    b2AABB box;
    box.lowerBound = b2Vec2(minX, minY);
    box.upperBound = b2Vec2(maxX, maxY);
    tree_->tree.Query(&callback, box);
    std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) {
        return lessFound(a.distance, a.z, a.sequence, b.distance, b.z, b.sequence);
    });
}

void PhysicsWorld2D::finish(std::vector<Collider2D*>& out) {
    out.clear();
    out.reserve(found_.size());
    for (const Found& f : found_) out.push_back(f.collider);
}

Collider2D* PhysicsWorld2D::overlapPoint(Vec2 point, uint32_t layerMask) {
    // single_ is a scratch list kept between calls to save allocations. The full query runs even
    // for one result, because the first is known only after sorting.
    overlapPointAll(point, layerMask, single_);
    return single_.empty() ? nullptr : single_.front();
}

void PhysicsWorld2D::overlapPointAll(Vec2 point, uint32_t layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    if (!finite(point)) return;
    sync();
    collect(point.x, point.y, point.x, point.y, layerMask, point,
            [point](const ColliderShapes& s) { return s.containsPoint(point); });
    finish(out);
}

Collider2D* PhysicsWorld2D::overlapCircle(Vec2 centre, float radius, uint32_t layerMask) {
    overlapCircleAll(centre, radius, layerMask, single_);
    return single_.empty() ? nullptr : single_.front();
}

void PhysicsWorld2D::overlapCircleAll(Vec2 centre, float radius, uint32_t layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    if (!finite(centre)) return;
    radius = std::fabs(radius);
    // False for 0 and for NaN, which both become a point query. A negative radius was made
    // positive above, so -2 searches like 2.
    if (!(radius > 0)) {
        overlapPointAll(centre, layerMask, out);
        return;
    }
    sync();
    b2CircleShape circle;
    circle.m_p = toB2(centre);
    circle.m_radius = radius;
    collect(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, layerMask, centre,
            [&circle](const ColliderShapes& s) { return s.overlaps(circle); });
    finish(out);
}

Collider2D* PhysicsWorld2D::overlapBox(Vec2 centre, Vec2 size, float angle, uint32_t layerMask) {
    overlapBoxAll(centre, size, angle, layerMask, single_);
    return single_.empty() ? nullptr : single_.front();
}

void PhysicsWorld2D::overlapBoxAll(Vec2 centre, Vec2 size, float angle, uint32_t layerMask,
                                   std::vector<Collider2D*>& out) {
    out.clear();
    if (!finite(centre) || !std::isfinite(angle)) return;
    float rad = angle * std::numbers::pi_v<float> / 180.0f;
    // ax and ay are the half-width and half-height vectors after rotation. Size (4, 2) at 90
    // degrees gives about ax = (0, 2) and ay = (-1, 0), hence the corners (1,-2), (1,2), (-1,2),
    // (-1,-2) around the centre. Negative sizes count by their absolute value.
    Vec2 ax{std::cos(rad) * std::fabs(size.x) * 0.5f, std::sin(rad) * std::fabs(size.x) * 0.5f};
    Vec2 ay{-std::sin(rad) * std::fabs(size.y) * 0.5f, std::cos(rad) * std::fabs(size.y) * 0.5f};
    Vec2 corners[4] = {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay};
    ColliderShapes query;
    if (!query.addPolygon(corners, 4)) {
        // A box without area is a line, or a point.
        Vec2 half = (ax + ay).sqrLength() > 0 ? (ax.sqrLength() >= ay.sqrLength() ? ax : ay) : Vec2{};
        // The longer half axis becomes the line: size (4, 0) at angle 0 gives an edge from 2 left
        // to 2 right of the centre. With both sizes 0 the edge is refused as well, and the query
        // falls back to the point.
        if (!query.addEdge(centre - half, centre + half)) {
            overlapPointAll(centre, layerMask, out);
            return;
        }
    }
    query.computeAabb();
    sync();
    collect(query.aabb.lowerBound.x, query.aabb.lowerBound.y, query.aabb.upperBound.x, query.aabb.upperBound.y,
            layerMask, centre, [&query](const ColliderShapes& s) { return s.overlaps(query); });
    finish(out);
}

void PhysicsWorld2D::pointHits(Vec2 point, uint32_t layerMask, bool all, std::vector<RaycastHit2D>& out) {
    overlapPointAll(point, layerMask, single_);
    out.clear();
    // single_ is already in point-query order, so a single cast can stop after the first.
    for (Collider2D* c : single_) {
        out.push_back(RaycastHit2D{Handle<Collider2D>(c), point, {}, 0, 0});
        if (!all) break;
    }
}

RaycastHit2D PhysicsWorld2D::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    rays(origin, direction, distance, layerMask, false, hits_);
    return hits_.empty() ? RaycastHit2D{} : hits_.front();
}

void PhysicsWorld2D::raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                std::vector<RaycastHit2D>& out) {
    rays(origin, direction, distance, layerMask, true, out);
}

void PhysicsWorld2D::rays(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, bool all,
                          std::vector<RaycastHit2D>& out) {
    out.clear();
    if (!finite(origin)) return;
    float dirLength = direction.length();
    // Checked before the division by dirLength below. The limit of 1e-12 also catches directions
    // too short to normalise well, and a NaN length fails the comparison.
    if (std::isnan(distance) || !(distance > 0) || !(dirLength > 1e-12f) || !std::isfinite(dirLength)) {
        pointHits(origin, layerMask, all, out);
        return;
    }
    sync();
    // Has to follow sync(), which may rebuild shapes and so make the bounds out of date.
    updateBounds();
    if (!hasBounds_) return;
    Vec2 dir = direction / dirLength;

    // Nothing lies beyond the colliders' bounds: an unlimited (or very long)
    // ray stops a little past the farthest corner.
    float reach = 0;
    // Projects each corner on the ray. From (0,0) along (1,0) with bounds (2,-1) to (10,1), reach
    // is 10 and an unlimited ray gets length 11. This keeps the end point finite. When all corners
    // lie behind the origin, reach stays 0 and the length is at most 1.
    for (Vec2 corner : {boundsMin_, boundsMax_, Vec2{boundsMin_.x, boundsMax_.y}, Vec2{boundsMax_.x, boundsMin_.y}})
        reach = std::max(reach, Vec2::dot(corner - origin, dir));
    float length = std::min(distance, reach + 1.0f);
    Vec2 end = origin + dir * length;

    struct Hit {
        Collider2D* collider;
        float fraction;
        Vec2 normal;
        float z;
        uint64_t sequence;
    };
    std::vector<Hit> hits;
    struct Callback {
        PhysicsWorld2D* self;
        uint32_t mask;
        Vec2 origin, end, dir;
        bool all;
        std::vector<Hit>* hits;
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            auto* c = static_cast<Collider2D*>(self->tree_->tree.GetUserData(proxyId));
            if (!self->accepts(c, mask)) return input.maxFraction;
            const ColliderShapes& s = c->shapes();
            float fraction = 0;
            Vec2 normal;
            // Tested first, since a piece is not hit from inside. With queriesStartInColliders off
            // the whole collider is left out, even if another of its pieces lies ahead on the ray.
            if (s.containsPoint(origin)) {
                if (!Physics2D::queriesStartInColliders) return input.maxFraction;
                normal = -dir;
            } else if (!s.raycast(origin, end, fraction, normal)) {
                return input.maxFraction;
            }
            hits->push_back({c, fraction, normal, c->worldZ(), c->creationSequence()});
            // A single cast clips the ray to the nearest hit so far, but never
            // to 0 (that would end the cast before ties at the origin are seen).
            if (all) return input.maxFraction;
            // The returned value becomes the new ray limit. s.raycast() tests the full segment and
            // may report a hit beyond the present limit; the inner min keeps that from lengthening
            // the ray again: a hit at 0.2 with a limit of 0.1 returns 0.1.
            return std::max(std::min(fraction, input.maxFraction), std::numeric_limits<float>::min());
        }
    } callback{this, layerMask, origin, end, dir, all, &hits};
    b2RayCastInput input;
    input.p1 = toB2(origin);
    input.p2 = toB2(end);
    input.maxFraction = 1;
    tree_->tree.RayCast(&callback, input);

    // The tree visits proxies in no useful order, so even a single cast has to sort before it
    // keeps the first.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return lessFound(a.fraction, a.z, a.sequence, b.fraction, b.z, b.sequence);
    });
    if (!all && hits.size() > 1) hits.resize(1);
    for (const Hit& h : hits) {
        // The hit's fraction refers to the shortened ray, the reported one to the caller's
        // distance: 0.5 of length 11 is d = 5.5, and with distance 22 the result says 0.25. An
        // unlimited ray reports 0.
        float d = h.fraction * length;
        out.push_back(RaycastHit2D{Handle<Collider2D>(h.collider), origin + dir * d, h.normal, d,
                                   std::isfinite(distance) ? d / distance : 0.0f});
    }
}

// --- triggers --------------------------------------------------------------------

void PhysicsWorld2D::computeTriggerPairs(std::vector<CurrentPair>& out) {
    out.clear();
    struct Callback {
        PhysicsWorld2D* self;
        Collider2D* trigger;
        std::vector<CurrentPair>* out;
        bool QueryCallback(int32 proxyId) {
            auto* o = static_cast<Collider2D*>(self->tree_->tree.GetUserData(proxyId));
            // Colliders on one game object do not trigger each other.
            if (o == trigger || o->proxyId_ < 0 || o->gameObject() == trigger->gameObject()) return true;
            // Two triggers meet once: from the older one.
            if (o->isTrigger && o->creationSequence() < trigger->creationSequence()) return true;
            if (!o->participates() || !trigger->shapes().overlaps(o->shapes())) return true;
            // The older collider is put first whichever of the two is the trigger, so a pair has
            // the same key in each step: a trigger with sequence 9 that meets a collider with
            // sequence 4 gives {4, 9}.
            Collider2D* older = o->creationSequence() < trigger->creationSequence() ? o : trigger;
            Collider2D* younger = older == o ? trigger : o;
            out->push_back({{older->creationSequence(), younger->creationSequence()}, older, younger});
            return true;
        }
    };
    for (Collider2D* c : colliders_) {
        if (!c->isTrigger || c->proxyId_ < 0 || !c->participates()) continue;
        Callback callback{this, c, &out};
        tree_->tree.Query(&callback, c->shapes().aabb);
    }
    // step() searches this list with lower_bound, which needs it sorted by key.
    std::sort(out.begin(), out.end(), [](const CurrentPair& x, const CurrentPair& y) { return x.key < y.key; });
}

// Works on the union of the pairs touching before and those overlapping now. A key found only in
// touching_ gets exits, a new one is entered in the map and gets enters, and one in both gets
// stays. `current` is a snapshot from the start of the step, while touching_ is live.
void PhysicsWorld2D::step() {
    sync();
    std::vector<CurrentPair> current;
    computeTriggerPairs(current);
    auto findCurrent = [&current](const PairKey& key) -> const CurrentPair* {
        auto it = std::lower_bound(current.begin(), current.end(), key,
                                   [](const CurrentPair& p, const PairKey& k) { return p.key < k; });
        return it != current.end() && it->key == key ? &*it : nullptr;
    };

    // Every pair that is due a call this step, in one order.
    std::vector<PairKey> keys;
    keys.reserve(touching_.size() + current.size());
    for (const auto& entry : touching_) keys.push_back(entry.first);
    for (const CurrentPair& p : current) keys.push_back(p.key);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    // Callbacks may add, remove and change pairs: each key is looked up anew.
    for (const PairKey& key : keys) {
        const CurrentPair* now = findCurrent(key);
        auto it = touching_.find(key);
        if (!now) {
            if (it == touching_.end()) continue; // ended already (a destroyed collider delivered its exits)
            // Copied and erased before any callback runs, so that a collider destroyed in a
            // callback cannot deliver the same exit again. A side hears the exit only if it had
            // its enter.
            TouchingPair ended = it->second;
            touching_.erase(it);
            ++pairsRemoved_;
            if (ended.inA)
                if (Collider2D* a = ended.a.get(); a && !a->beingDestroyed()) deliver(a, ended.b, TriggerCall::Exit, nullptr);
            if (ended.inB)
                if (Collider2D* b = ended.b.get(); b && !b->beingDestroyed()) deliver(b, ended.a, TriggerCall::Exit, nullptr);
            continue;
        }
        if (it == touching_.end()) {
            TouchingPair pair;
            pair.a = now->a;
            pair.b = now->b;
            touching_.emplace(key, pair);
        }
        deliverPair(key);
    }
}

void PhysicsWorld2D::deliverPair(const PairKey& key) {
    // The map's entries may come and go in callbacks; this one's iterator
    // stays valid unless pairs were removed (it could be one of them).
    auto it = touching_.find(key);
    uint64_t seen = pairsRemoved_;
    for (int side = 0; side < 2; ++side) {
        if (pairsRemoved_ != seen) {
            it = touching_.find(key);
            seen = pairsRemoved_;
        }
        if (it == touching_.end()) return;
        TouchingPair& pair = it->second;
        Collider2D* a = pair.a.get();
        Collider2D* b = pair.b.get();
        // Leaves the loop and does not return, so that the clean-up below still runs. If an
        // earlier callback disabled one of the colliders, a new pair that neither side has entered
        // is dropped and later causes no exit.
        if (!a || !b || !a->participates() || !b->participates()) break;
        // Each side has its own flag, set before the call: if the callback destroys the other
        // collider, colliderDestroying() must already see this side as entered to send its exit.
        bool& in = side == 0 ? pair.inA : pair.inB;
        TriggerCall call = in ? TriggerCall::Stay : TriggerCall::Enter;
        in = true;
        // A copy, because the callback may erase the map entry that `pair` refers to.
        Handle<Collider2D> other = side == 0 ? pair.b : pair.a;
        deliver(side == 0 ? a : b, other, call, &key);
    }
    if (pairsRemoved_ != seen) it = touching_.find(key);
    if (it != touching_.end() && !it->second.inA && !it->second.inB) {
        touching_.erase(it);
        ++pairsRemoved_;
    }
}

void PhysicsWorld2D::deliver(Collider2D* self, const Handle<Collider2D>& other, TriggerCall call,
                             const PairKey* pair) {
    GameObject* go = self->gameObject();
    if (!go) return;
    // Callbacks may add or destroy components, so the list is copied as handles first. Components
    // added meanwhile are not called this time, and destroyed ones are skipped.
    std::vector<Handle<Component>> targets;
    targets.reserve(go->components().size());
    for (const auto& c : go->components()) targets.emplace_back(c.get());
    uint64_t removed = pairsRemoved_;
    for (const Handle<Component>& h : targets) {
        Component* c = h.get();
        if (!c) continue;
        Collider2D* o = other.get();
        // An exit goes on even when the other collider is gone, and then passes null. Exits also
        // come with a null `pair`, so it may be read only inside this branch.
        if (call != TriggerCall::Exit) {
            // A callback ended the pair (a destroyed collider delivered its exit).
            if (!o || (pairsRemoved_ != removed && touching_.find(*pair) == touching_.end())) return;
        }
        switch (call) {
        case TriggerCall::Enter: c->onTriggerEnter2D(o); break;
        case TriggerCall::Stay: c->onTriggerStay2D(o); break;
        case TriggerCall::Exit: c->onTriggerExit2D(o); break;
        }
    }
}

// Sends the exits for a collider about to go, to the surviving side only. It has to run before
// unbind(), which drops the pairs silently. Keys are gathered first because the callbacks may
// change touching_, and each is looked up again before use.
void PhysicsWorld2D::colliderDestroying(Collider2D* c) {
    uint64_t seq = c->creationSequence();
    std::vector<PairKey> keys;
    for (const auto& [key, pair] : touching_)
        if (key.first == seq || key.second == seq) keys.push_back(key);
    for (const PairKey& key : keys) {
        auto it = touching_.find(key);
        if (it == touching_.end()) continue;
        TouchingPair ended = it->second;
        touching_.erase(it);
        ++pairsRemoved_;
        // For key {4, 9}, destroying the collider with sequence 9 leaves side a, the older one,
        // and inA tells whether it had its enter.
        bool survivorIsA = key.second == seq;
        bool entered = survivorIsA ? ended.inA : ended.inB;
        Collider2D* survivor = (survivorIsA ? ended.a : ended.b).get();
        if (entered && survivor && !survivor->beingDestroyed())
            deliver(survivor, Handle<Collider2D>(c), TriggerCall::Exit, nullptr);
    }
}

} // namespace engine
