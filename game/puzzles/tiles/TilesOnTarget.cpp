/*
 * Watches a set of tiles and fires one reaction when all are right, after reporting at wake any
 * set that cannot get there.
 */
#include "game/puzzles/tiles/TilesOnTarget.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

namespace {
constexpr const char* kTag = "TilesOnTarget";
} // namespace

void TilesOnTarget::awake() { puzzle::reportUnsolvable(kTag, gameObject(), Unreachable()); }

std::string TilesOnTarget::Unreachable() const {
    if (pieces.empty()) return "it watches no pieces";
    for (size_t k = 0; k < pieces.size(); ++k) {
        const CycleTile* piece = pieces[k].get();
        if (!piece) return "piece " + std::to_string(k) + " is missing";
        // One reachable target is enough for a tile that lists several.
        if (!piece->canShowFirst())
            return "piece " + piece->gameObject()->name() + " can never show its target " + std::to_string(piece->finalID);
    }
    return {};
}

void TilesOnTarget::Check() {
    // An empty list never raises the reaction.
    if (raised_ || pieces.empty()) return;
    if (!puzzle::every(pieces, [](const CycleTile& piece) { return piece.isIDGood(); })) return;
    // Set before firing, so a reaction that leads back to Check cannot fire it twice.
    raised_ = true;
    puzzle::fire(reactionID);
}

} // namespace game
