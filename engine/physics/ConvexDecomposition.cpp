#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Turn at b on the way a -> b -> c (positive: left, counter-clockwise).
float turn(Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - b); }

struct Tolerance {
    float length = 0; // points closer than this are one point
    float area = 0;   // |cross| below this is a straight line
};

Tolerance toleranceFor(const std::vector<Vec2>& pts) {
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (Vec2 p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    float extent = std::max({maxX - minX, maxY - minY, 1e-30f});
    return {extent * 1e-5f, extent * extent * 1e-7f};
}

// Drops repeated points and points on a straight line (also spikes that go
// out and straight back).
std::vector<Vec2> clean(std::vector<Vec2> pts, const Tolerance& tol) {
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3;) {
            size_t n = pts.size();
            Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
            if (Vec2::distance(prev, cur) <= tol.length || std::fabs(turn(prev, cur, next)) <= tol.area) {
                pts.erase(pts.begin() + static_cast<long>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    if (pts.size() < 3) pts.clear();
    return pts;
}

// Convex when every turn is a left turn and they add up to one full turn
// (a star also turns left everywhere, but twice around).
bool isConvexCcw(const std::vector<Vec2>& pts) {
    size_t n = pts.size();
    double total = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
        Vec2 e1 = b - a, e2 = c - b;
        float t = cross(e1, e2);
        if (t <= 0) return false;
        total += std::atan2(static_cast<double>(t), static_cast<double>(Vec2::dot(e1, e2)));
    }
    return std::fabs(total - 2 * std::numbers::pi) < 1e-3;
}

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float tolArea) {
    // Counter-clockwise triangle; points on an edge count as inside.
    return turn(a, b, p) >= -tolArea && turn(b, c, p) >= -tolArea && turn(c, a, p) >= -tolArea;
}

using Loop = std::vector<int>; // indices into the cleaned outline, counter-clockwise

std::vector<Loop> earClip(const std::vector<Vec2>& pts, const Tolerance& tol) {
    std::vector<Loop> triangles;
    std::vector<int> idx(pts.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    auto same = [&](int i, int j) { return Vec2::distance(pts[static_cast<size_t>(i)], pts[static_cast<size_t>(j)]) <= tol.length; };

    while (idx.size() > 3) {
        size_t m = idx.size();
        long chosen = -1;
        for (size_t k = 0; k < m && chosen < 0; ++k) {
            int a = idx[(k + m - 1) % m], b = idx[k], c = idx[(k + 1) % m];
            Vec2 pa = pts[static_cast<size_t>(a)], pb = pts[static_cast<size_t>(b)], pc = pts[static_cast<size_t>(c)];
            if (turn(pa, pb, pc) <= tol.area) continue; // reflex or flat: no ear
            bool empty = true;
            for (size_t q = 0; q < m && empty; ++q) {
                int v = idx[q];
                if (v == a || v == b || v == c || same(v, a) || same(v, b) || same(v, c)) continue;
                if (inTriangle(pts[static_cast<size_t>(v)], pa, pb, pc, tol.area)) empty = false;
            }
            if (empty) chosen = static_cast<long>(k);
        }
        if (chosen < 0) {
            // No true ear (self-intersecting outline): clip the sharpest left
            // turn, or drop a vertex when nothing turns left.
            float best = -INFINITY;
            for (size_t k = 0; k < m; ++k) {
                float t = turn(pts[static_cast<size_t>(idx[(k + m - 1) % m])], pts[static_cast<size_t>(idx[k])],
                               pts[static_cast<size_t>(idx[(k + 1) % m])]);
                if (t > best) {
                    best = t;
                    chosen = static_cast<long>(k);
                }
            }
            if (best <= tol.area) {
                idx.erase(idx.begin() + chosen);
                continue;
            }
        }
        size_t k = static_cast<size_t>(chosen);
        triangles.push_back({idx[(k + m - 1) % m], idx[k], idx[(k + 1) % m]});
        idx.erase(idx.begin() + chosen);
    }
    if (idx.size() == 3 &&
        turn(pts[static_cast<size_t>(idx[0])], pts[static_cast<size_t>(idx[1])], pts[static_cast<size_t>(idx[2])]) > tol.area)
        triangles.push_back(idx);
    return triangles;
}

// Number of real corners of a loop (straight-through points do not count);
// -1 when the loop is not convex.
int convexCorners(const Loop& loop, const std::vector<Vec2>& pts, const Tolerance& tol) {
    size_t n = loop.size();
    int corners = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = turn(pts[static_cast<size_t>(loop[(i + n - 1) % n])], pts[static_cast<size_t>(loop[i])],
                       pts[static_cast<size_t>(loop[(i + 1) % n])]);
        if (t < -tol.area) return -1;
        if (t > tol.area) ++corners;
    }
    return corners;
}

// Joins two loops along a shared edge (u -> v in p, v -> u in q).
bool mergeAlongSharedEdge(const Loop& p, const Loop& q, Loop& out) {
    size_t np = p.size(), nq = q.size();
    for (size_t i = 0; i < np; ++i) {
        int u = p[i], v = p[(i + 1) % np];
        for (size_t j = 0; j < nq; ++j) {
            if (q[j] != v || q[(j + 1) % nq] != u) continue;
            out.clear();
            // p from v around to u, then q's vertices strictly between u and v.
            for (size_t k = 0; k < np; ++k) out.push_back(p[(i + 1 + k) % np]);
            for (size_t k = 2; k < nq; ++k) out.push_back(q[(j + k) % nq]);
            return true;
        }
    }
    return false;
}

void mergePieces(std::vector<Loop>& pieces, const std::vector<Vec2>& pts, const Tolerance& tol, int maxVertices) {
    Loop merged;
    bool again = true;
    while (again) {
        again = false;
        for (size_t i = 0; i < pieces.size() && !again; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !again; ++j) {
                if (!mergeAlongSharedEdge(pieces[i], pieces[j], merged)) continue;
                int corners = convexCorners(merged, pts, tol);
                if (corners < 3 || corners > maxVertices) continue;
                pieces[i] = merged;
                pieces.erase(pieces.begin() + static_cast<long>(j));
                again = true;
            }
        }
    }
}

ConvexPiece toPiece(const Loop& loop, const std::vector<Vec2>& pts, const Tolerance& tol) {
    ConvexPiece out;
    size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[static_cast<size_t>(loop[(i + n - 1) % n])], b = pts[static_cast<size_t>(loop[i])],
             c = pts[static_cast<size_t>(loop[(i + 1) % n])];
        if (turn(a, b, c) > tol.area) out.push_back(b);
    }
    return out;
}

} // namespace

float signedArea2(const std::vector<Vec2>& loop) {
    float a = 0;
    for (size_t i = 0, n = loop.size(); i < n; ++i) a += cross(loop[i], loop[(i + 1) % n]);
    return a;
}

std::vector<ConvexPiece> decomposeConvex(const std::vector<Vec2>& outline, int maxVertices) {
    maxVertices = std::max(maxVertices, 3);
    if (outline.size() < 3) return {};
    Tolerance tol = toleranceFor(outline);
    std::vector<Vec2> pts = clean(outline, tol);
    if (pts.size() < 3) return {};
    float area2 = signedArea2(pts);
    if (std::fabs(area2) <= tol.area) return {};
    if (area2 < 0) std::reverse(pts.begin(), pts.end());

    std::vector<ConvexPiece> out;
    if (isConvexCcw(pts)) {
        size_t n = pts.size();
        if (n <= static_cast<size_t>(maxVertices)) return {pts};
        // A fan from the first point, each piece sharing an edge with the next.
        for (size_t i = 1; i < n - 1;) {
            size_t end = std::min(i + static_cast<size_t>(maxVertices) - 2, n - 1);
            ConvexPiece piece{pts[0]};
            for (size_t k = i; k <= end; ++k) piece.push_back(pts[k]);
            out.push_back(std::move(piece));
            i = end;
        }
        return out;
    }

    std::vector<Loop> pieces = earClip(pts, tol);
    mergePieces(pieces, pts, tol, maxVertices);
    for (const Loop& loop : pieces) {
        ConvexPiece piece = toPiece(loop, pts, tol);
        if (piece.size() >= 3) out.push_back(std::move(piece));
    }
    return out;
}

} // namespace engine
