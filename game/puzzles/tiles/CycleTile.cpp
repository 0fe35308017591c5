#include "game/puzzles/tiles/CycleTile.h"

namespace game {

void CycleTile::Click() {
    if (piecesSprites.empty()) return;
    if (!shows(currentID)) currentID = pictures() - 1; // the next picture is the first
    SetPictureActive(currentID, false);
    if (++currentID >= pictures()) currentID = 0;
    SetPictureActive(currentID, true);
}

void CycleTile::SetPictureActive(int id, bool active) {
    if (engine::GameObject* picture = piecesSprites[static_cast<size_t>(id)].get()) picture->setActive(active);
}

} // namespace game
