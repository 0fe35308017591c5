/*
 * Builds the convex polygons, circles and edges that make up one collider and answers point,
 * overlap, distance and ray questions about them. The add methods check their input and append a
 * piece only when it is usable, so the queries need not check the stored pieces again. Pieces are
 * already in world coordinates, which is why one shared identity transform serves each Box2D call.
 * The box in aabb does not follow the add methods: call computeAabb() after the last of them.
 */
#include "engine/physics/ColliderShapes.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {

const b2Transform& identity() {
    static const b2Transform xf = [] {
        b2Transform t;
        t.SetIdentity();
        return t;
    }();
    return xf;
}

// Twice the signed area of the triangle o, a, b; positive when the way o -> a -> b turns left. For
// (0,0), (1,0), (1,1) it is 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

} // namespace

void ColliderShapes::clear() {
    polygons.clear();
    circles.clear();
    edges.clear();
    aabb = b2AABB{};
}

bool ColliderShapes::addPolygon(const Vec2* points, int count) {
    if (count < 3 || count > 64) return false;
    std::vector<Vec2> pts(points, points + count);
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (Vec2 p : pts) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    float extent = std::max(maxX - minX, maxY - minY);
    if (!(extent > 1e-20f)) return false;
    // Cross products grow with the square of the size, so the tolerance does too: with an extent
    // of 10, a turn of up to 1e-5 counts as straight.
    const float flat = extent * extent * 1e-7f;

    // Convex hull, counter-clockwise (Andrew's monotone chain); points on a
    // straight edge are left out.
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= flat) --k;
        hull[k++] = pts[i];
    }
    // The way back builds the upper chain. The bound `lower` keeps the popping from eating into
    // the finished lower chain, whose last point starts this one.
    for (size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= flat) --k;
        hull[k++] = pts[i - 1];
    }
    hull.resize(k > 0 ? k - 1 : 0); // the last point repeats the first
    if (hull.size() < 3 || hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;

    float area2 = 0;
    Vec2 centroid{};
    for (size_t i = 0; i < hull.size(); ++i) {
        Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
        area2 += a.x * b.y - a.y * b.x;
        centroid += a;
    }
    if (!(area2 > extent * extent * 1e-6f)) return false;

    b2PolygonShape shape;
    shape.m_count = static_cast<int32>(hull.size());
    for (size_t i = 0; i < hull.size(); ++i) {
        Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
        Vec2 e = b - a;
        float len = e.length();
        if (!(len > 0)) return false;
        shape.m_vertices[i] = toB2(a);
        // On a counter-clockwise hull, the edge turned clockwise by 90 degrees points outward: the
        // bottom edge (0,0) -> (1,0) gives (0,-1).
        shape.m_normals[i] = b2Vec2(e.y / len, -e.x / len);
    }
    shape.m_centroid = toB2(centroid / static_cast<float>(hull.size()));
    shape.m_radius = 0;
    polygons.push_back(shape);
    return true;
}

bool ColliderShapes::addCircle(Vec2 centre, float radius) {
    // The negated comparison turns away NaN as well as zero and negative radii.
    if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return false;
    b2CircleShape shape;
    shape.m_p = toB2(centre);
    shape.m_radius = radius;
    circles.push_back(shape);
    return true;
}

bool ColliderShapes::addEdge(Vec2 a, Vec2 b) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return false;
    if (!((b - a).sqrLength() > 0)) return false;
    b2EdgeShape shape;
    shape.SetTwoSided(toB2(a), toB2(b));
    shape.m_radius = 0;
    edges.push_back(shape);
    return true;
}

void ColliderShapes::computeAabb() {
    bool first = true;
    forEach([&](const b2Shape& s) {
        b2AABB box;
        s.ComputeAABB(&box, identity(), 0);
        if (first) aabb = box;
        else aabb.Combine(box);
        first = false;
    });
    if (first) aabb = b2AABB{};
}

bool ColliderShapes::containsPoint(Vec2 p) const {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false; // Box2D would call NaN inside
    b2Vec2 q = toB2(p);
    for (const auto& s : polygons)
        if (s.TestPoint(identity(), q)) return true;
    for (const auto& s : circles)
        if (s.TestPoint(identity(), q)) return true;
    return false;
}

bool ColliderShapes::overlaps(const b2Shape& other) const {
    bool hit = false;
    forEach([&](const b2Shape& s) {
        // forEach cannot stop early, so the flag skips the remaining tests once one piece
        // overlaps.
        if (!hit && b2TestOverlap(&s, 0, &other, 0, identity(), identity())) hit = true;
    });
    return hit;
}

bool ColliderShapes::overlaps(const ColliderShapes& other) const {
    bool hit = false;
    other.forEach([&](const b2Shape& s) {
        if (!hit && overlaps(s)) hit = true;
    });
    return hit;
}

float ColliderShapes::distanceTo(Vec2 p) const {
    if (containsPoint(p)) return 0;
    b2Vec2 q = toB2(p);
    // Stays infinite when there are no pieces.
    float best = INFINITY;
    forEach([&](const b2Shape& s) {
        b2DistanceInput input;
        input.proxyA.Set(&s, 0);
        input.proxyB.Set(&q, 1, 0.0f);
        input.transformA = identity();
        input.transformB = identity();
        // Box2D describes a circle by its centre and a radius, so the radius has to count: a
        // circle of radius 1 at the origin and p = (3,0) give 3 - 1 = 2.
        input.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        best = std::min(best, output.distance);
    });
    return best;
}

bool ColliderShapes::raycast(Vec2 p1, Vec2 p2, float& fraction, Vec2& normal) const {
    b2RayCastInput input;
    input.p1 = toB2(p1);
    input.p2 = toB2(p2);
    input.maxFraction = 1;
    bool hit = false;
    forEach([&](const b2Shape& s) {
        b2RayCastOutput out;
        if (!s.RayCast(&out, input, identity(), 0)) return;
        // fraction is compared only after a first hit, so callers need not set it. Without a hit,
        // fraction and normal stay untouched; on a tie the earlier piece wins.
        if (!hit || out.fraction < fraction) {
            hit = true;
            fraction = out.fraction;
            normal = fromB2(out.normal);
        }
    });
    return hit;
}

} // namespace engine::physics_detail
