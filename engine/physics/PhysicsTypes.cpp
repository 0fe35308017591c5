/*
 * Describes the 2D colliders to the type registry, so that data can set their fields by name.
 * Shape values go through accessor(), which wraps a getter and a setter into one field; the other
 * members are registered directly. Collider2D is registered before the four shape types that name
 * it as their base.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <string>
#include <vector>

namespace engine {

namespace {

// A field read and written through the collider's getter and setter, so that
// data marks the shape for rebuilding like code does.
template <class T, class V, class Getter, class Setter>
void accessor(TypeBuilder<T>& builder, std::string name, Getter get, Setter set) {
    builder.info().fields.push_back(FieldInfo{
        std::move(name),
        [get](const void* self, FieldContext& ctx) { return FieldCodec<V>::write((static_cast<const T*>(self)->*get)(), ctx); },
        [get, set](void* self, const Json& j, FieldContext& ctx) {
            // Starts from the current value and calls the setter only after a successful read, so
            // a failed read leaves the collider as it was.
            V value = (static_cast<T*>(self)->*get)();
            if (!FieldCodec<V>::read(j, value, ctx)) return false;
            (static_cast<T*>(self)->*set)(std::move(value));
            return true;
        }});
}

} // namespace

void registerPhysicsTypes() {
    TypeRegistry& reg = TypeRegistry::instance();
    auto collider = reg.addComponent<Collider2D, Behaviour>("Collider2D");
    accessor<Collider2D, Vec2>(collider, "offset", &Collider2D::offset, &Collider2D::setOffset);
    // isTrigger is not part of the shape: queries and trigger steps read it when they run, so it
    // needs no setter to mark anything for rebuilding.
    collider.field("isTrigger", &Collider2D::isTrigger)
        .property("layer", &Collider2D::layer)
        .property("pieceCount", &Collider2D::pieceCount);

    auto box = reg.addComponent<BoxCollider2D, Collider2D>("BoxCollider2D");
    accessor<BoxCollider2D, Vec2>(box, "size", &BoxCollider2D::size, &BoxCollider2D::setSize);
    auto circle = reg.addComponent<CircleCollider2D, Collider2D>("CircleCollider2D");
    accessor<CircleCollider2D, float>(circle, "radius", &CircleCollider2D::radius, &CircleCollider2D::setRadius);
    auto polygon = reg.addComponent<PolygonCollider2D, Collider2D>("PolygonCollider2D");
    accessor<PolygonCollider2D, std::vector<Vec2>>(polygon, "points", &PolygonCollider2D::points,
                                                   &PolygonCollider2D::setPoints);
    auto edge = reg.addComponent<EdgeCollider2D, Collider2D>("EdgeCollider2D");
    accessor<EdgeCollider2D, std::vector<Vec2>>(edge, "points", &EdgeCollider2D::points, &EdgeCollider2D::setPoints);
}

} // namespace engine
