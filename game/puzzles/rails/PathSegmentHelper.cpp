/*
 * Turns a point's list of neighbours into rails of a controller, skipping unset neighbours.
 */
#include "game/puzzles/rails/PathSegmentHelper.h"

#include "game/puzzles/rails/KnobRailsMinigame.h"

#include <algorithm>

namespace game {

void PathSegmentHelper::SyncToController(KnobRailsMinigame* controller) const {
    if (!controller) return;
    engine::GameObject* self = gameObject();
    for (const engine::Handle<engine::GameObject>& h : connectedPoints) {
        engine::GameObject* other = h.get();
        if (!other) continue;
        std::vector<PathSegment>& rails = controller->pathSegments;
        // Looked up afresh for each neighbour, so a repeated entry or a second sync adds no
        // duplicate rail.
        if (std::none_of(rails.begin(), rails.end(), [&](const PathSegment& s) { return s.joins(self, other); }))
            rails.emplace_back(self, other);
    }
}

} // namespace game
