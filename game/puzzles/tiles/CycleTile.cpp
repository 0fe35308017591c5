/*
 * Steps a tile through its pictures by hiding the current one, changing the id and showing the new
 * one, and tells whether its targets are met or can be reached by clicks.
 */
#include "game/puzzles/tiles/CycleTile.h"

#include <algorithm>

namespace game {

void CycleTile::start() { SetLaser(); }

void CycleTile::SetLaser() {
    if (engine::GameObject* o = laser.get()) o->setActive(isIDGood());
}

void CycleTile::Click() {
    if (piecesSprites.empty()) return;
    if (twoState) {
        // A two-state tile on any other picture stays fixed.
        if (currentID != 0 && currentID != 1) return;
        SetPictureActive(currentID, false);
        currentID = 1 - currentID;
        SetPictureActive(currentID, true);
        return;
    }
    // With three pictures, id 7 becomes 2, and the step below wraps it to 0.
    if (!shows(currentID)) currentID = pictures() - 1; // the next picture is the first
    SetPictureActive(currentID, false);
    if (++currentID >= pictures()) currentID = 0;
    SetPictureActive(currentID, true);
}

// An ordinary tile cycles through all its pictures; a two-state tile reaches its current one, or
// the other of 0 and 1.
bool CycleTile::canReach(int id) const {
    if (!shows(id)) return false;
    if (!twoState || id == currentID) return true;
    return (currentID == 0 || currentID == 1) && (id == 0 || id == 1);
}

bool CycleTile::isIDGood() const {
    // A filled finalIDs replaces finalID altogether.
    if (finalIDs.empty()) return currentID == finalID;
    return std::find(finalIDs.begin(), finalIDs.end(), currentID) != finalIDs.end();
}

bool CycleTile::canShowFirst() const {
    if (finalIDs.empty()) return canReach(finalID);
    return std::any_of(finalIDs.begin(), finalIDs.end(), [this](int id) { return canReach(id); });
}

void CycleTile::SetPictureActive(int id, bool active) {
    if (!shows(id)) return;
    if (engine::GameObject* picture = piecesSprites[static_cast<size_t>(id)].get()) picture->setActive(active);
}

} // namespace game
