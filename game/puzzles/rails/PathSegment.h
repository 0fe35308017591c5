#pragma once
// One rail of the knobs' network, between two point objects. Rails join only
// where they share the same point object; a rail with either end unset is
// left out of every search.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

struct PathSegment {
    engine::Handle<engine::GameObject> startPoint;
    engine::Handle<engine::GameObject> endPoint;

    PathSegment() = default;
    PathSegment(engine::GameObject* start, engine::GameObject* end) : startPoint(start), endPoint(end) {}

    bool usable() const { return startPoint.get() && endPoint.get(); }
    bool touches(const engine::GameObject* point) const {
        return point && (startPoint.get() == point || endPoint.get() == point);
    }
    // Whether this rail runs between `a` and `b`, either way round.
    bool joins(const engine::GameObject* a, const engine::GameObject* b) const {
        return (startPoint.get() == a && endPoint.get() == b) || (startPoint.get() == b && endPoint.get() == a);
    }
    bool operator==(const PathSegment&) const = default;
};

} // namespace game
