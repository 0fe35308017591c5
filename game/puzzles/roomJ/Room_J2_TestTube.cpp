/*
 * Finds the tube's sprite renderer at start and sets its sorting order on request, searching again
 * while the handle is empty.
 */
#include "game/puzzles/roomJ/Room_J2_TestTube.h"

#include "engine/core/GameObject.h"

namespace game {

void Room_J2_TestTube::start() { mySpriteRenderer_ = gameObject()->getComponentInChildren<engine::SpriteRenderer>(true); }

void Room_J2_TestTube::SetMySpriteRendererOrder(int index) {
    if (!mySpriteRenderer_.get()) start();
    if (engine::SpriteRenderer* r = mySpriteRenderer_.get()) r->sortingOrder = index;
}

} // namespace game
