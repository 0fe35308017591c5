#pragma once
// Splits a polygon outline into convex pieces small enough for Box2D.
//
// The outline is a closed loop of points in either winding; it may be convex
// or concave. Repeated points and points on a straight line are dropped
// first. A convex outline of at most maxVertices points is one piece; a
// larger convex one is cut into a fan of pieces. A concave outline is cut
// into triangles by ear clipping, and neighbouring triangles are then merged
// back while the union stays convex and within maxVertices (Hertel and
// Mehlhorn). A self-intersecting outline has no exact answer: ear clipping
// still ends, with triangles that roughly follow the loop.
//
// Every piece is counter-clockwise, convex, has 3 to maxVertices points and a
// positive area. The result depends only on the input (deterministic).

#include "engine/math/Vector.h"

#include <vector>

namespace engine {

using ConvexPiece = std::vector<Vec2>;

std::vector<ConvexPiece> decomposeConvex(const std::vector<Vec2>& outline, int maxVertices = 8);

// Twice the signed area of a closed loop (positive when counter-clockwise).
float signedArea2(const std::vector<Vec2>& loop);

} // namespace engine
