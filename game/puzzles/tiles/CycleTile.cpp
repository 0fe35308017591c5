#include "game/puzzles/tiles/CycleTile.h"

#include <algorithm>

namespace game {

void CycleTile::Click() {
    if (piecesSprites.empty()) return;
    if (!shows(currentID)) currentID = pictures() - 1; // the next picture is the first
    SetPictureActive(currentID, false);
    if (++currentID >= pictures()) currentID = 0;
    SetPictureActive(currentID, true);
}

bool CycleTile::isIDGood() const {
    if (finalIDs.empty()) return currentID == finalID;
    return std::find(finalIDs.begin(), finalIDs.end(), currentID) != finalIDs.end();
}

bool CycleTile::canShowFirst() const {
    if (finalIDs.empty()) return shows(finalID);
    return std::any_of(finalIDs.begin(), finalIDs.end(), [this](int id) { return shows(id); });
}

void CycleTile::SetPictureActive(int id, bool active) {
    if (engine::GameObject* picture = piecesSprites[static_cast<size_t>(id)].get()) picture->setActive(active);
}

} // namespace game
