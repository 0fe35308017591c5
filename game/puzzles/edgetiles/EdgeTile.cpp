/*
 * Compares each edge with the neighbour's touching edge; a null neighbour counts as a match, so
 * tiles at the border can pass.
 */
#include "game/puzzles/edgetiles/EdgeTile.h"

namespace game {

bool EdgeTile::CheckLights(const EdgeTile* up, const EdgeTile* down, const EdgeTile* left, const EdgeTile* right) const {
    return (!up || up->downColor == upColor) && (!down || down->upColor == downColor) &&
           (!left || left->rightColor == leftColor) && (!right || right->leftColor == rightColor);
}

} // namespace game
