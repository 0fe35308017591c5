/*
 * Closes the note first, then lets the level flow go on.
 */
#include "game/ui/rating/Rate3Dialog.h"

#include "game/ui/UIManager.h"

namespace game {

void Rate3Dialog::CloseDialog() {
    if (!isOpen()) return;
    UIManager::Close(DialogIDs::Rate3Dialog);
    continueLevelFlow();
}

} // namespace game
