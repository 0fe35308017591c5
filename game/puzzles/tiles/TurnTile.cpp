/*
 * Steps a tile through its states, shows the picture of the current one and tests it against
 * goodIDs. Advance changes only the number, so the caller must turn the object and call
 * ShowPicture.
 */
#include "game/puzzles/tiles/TurnTile.h"

#include <algorithm>

namespace game {

void TurnTile::Advance() { currentID = currentID + 1 >= states() ? 0 : currentID + 1; }

void TurnTile::ShowPicture() {
    for (size_t k = 0; k < pictures.size(); ++k)
        if (engine::GameObject* o = pictures[k].get()) o->setActive(static_cast<int>(k) == currentID);
}

// With four states and goodIDs {0}, a symmetrical tile in state 2 is right too, since (2 + 2) % 4
// = 0.
bool TurnTile::isOnPos() const {
    auto good = [this](int id) { return std::find(goodIDs.begin(), goodIDs.end(), id) != goodIDs.end(); };
    return good(currentID) || (symmetrical && good((currentID + 2) % states()));
}

std::string TurnTile::Unreachable() const {
    if (goodIDs.empty()) return "no state of it is right (goodIDs is empty)";
    if (std::none_of(goodIDs.begin(), goodIDs.end(), [this](int id) { return id >= 0 && id < states(); }))
        return "its right states lie outside its " + std::to_string(states()) + " states";
    return {};
}

} // namespace game
