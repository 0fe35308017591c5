/*
 * Forwards a button click on a page area to the diary found among its parents.
 */
#include "game/story/diary/DiaryPageClick.h"

#include "engine/core/GameObject.h"
#include "game/story/diary/DiaryController.h"

namespace game {

void DiaryPageClick::Click() {
    if (DiaryController* diary = gameObject()->getComponentInParent<DiaryController>()) diary->TurnPage(left);
}

} // namespace game
