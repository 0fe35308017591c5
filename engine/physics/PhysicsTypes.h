#pragma once
// Registers the 2D collider types that data may name, with their fields
// (the shape fields are set through the colliders' setters):
//   Collider2D         (abstract) offset (Vec2), isTrigger (bool);
//                      properties layer, pieceCount
//   BoxCollider2D      size (Vec2)
//   CircleCollider2D   radius (float)
//   PolygonCollider2D  points (list of Vec2)
//   EdgeCollider2D     points (list of Vec2)
// Call once at start-up, before loading data; calling again is harmless.

namespace engine {

void registerPhysicsTypes();

} // namespace engine
