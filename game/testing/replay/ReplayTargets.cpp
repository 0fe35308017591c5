/*
 * Answers yes-or-no questions about what a replayed touch would meet, either from an object's
 * components or from a screen point. The object tests read the components afresh on each call and
 * keep no state, so an answer holds only until the hierarchy or a handler's enabled state changes.
 * The point tests depend on the current event system and on the resolver's camera, and give false
 * when the one they need is absent.
 */
#include "game/testing/replay/ReplayTargets.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "game/testing/resolution/CorvaneObjectResolver.h"

#include <optional>

namespace game::testing {

namespace {

// Disabled or inactive handlers are skipped before the test sees them, so a switched-off button
// does not count as a target.
template <class Test> bool anyHandler(const engine::GameObject& object, Test test) {
    for (const auto& c : object.components()) {
        auto* h = dynamic_cast<const engine::PointerHandler*>(c.get());
        if (h && c->isActiveAndEnabled() && test(*h)) return true;
    }
    return false;
}

} // namespace

bool ReplayTargets::IsPhysicsObject(const engine::GameObject& object) {
    return object.getComponent<engine::Collider2D>() != nullptr;
}

// A hover-only handler takes no press: a room object that has one is still
// pressed through the physics.
bool ReplayTargets::HasEventSystemHandler(const engine::GameObject& object) {
    const auto takesPresses = [](const engine::PointerHandler& h) { return !h.hoverOnly(); };
    for (const engine::GameObject* go = &object; go; go = go->parent())
        if (anyHandler(*go, takesPresses)) return true;
    return false;
}

bool ReplayTargets::HasUIDragHandlers(const engine::GameObject& object) {
    return anyHandler(object, [](const engine::PointerHandler& h) { return h.handlesDrag(); });
}

bool ReplayTargets::IsUnderCanvas(const engine::GameObject& object) {
    auto* rect = object.getComponent<engine::RectTransform>();
    // The object needs a RectTransform of its own: without one the answer is false, whatever its
    // parents hold.
    return rect && rect->canvas();
}

bool ReplayTargets::IsScreenSimTarget(const engine::GameObject* object) {
    return object && IsPhysicsObject(*object) && !HasEventSystemHandler(*object);
}

bool ReplayTargets::HitsCollider(engine::Vec2 screen) {
    std::optional<engine::Vec2> world = CorvaneObjectResolver::WorldPoint(screen);
    // The zero direction makes the ray a query at a single point. The optional is tested first, so
    // no raycast runs without a camera.
    return world && static_cast<bool>(engine::Physics2D::raycast(*world, {0, 0}));
}

bool ReplayTargets::HitsUi(engine::Vec2 screen) {
    engine::EventSystem* events = engine::EventSystem::current();
    return events && !events->raycastAll(screen).empty();
}

} // namespace game::testing
