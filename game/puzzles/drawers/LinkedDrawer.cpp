/*
 * Flips the state first, then sets both pictures from it. Passing false onward stops two drawers
 * linked to each other from calling back and forth forever.
 */
#include "game/puzzles/drawers/LinkedDrawer.h"

namespace game {

void LinkedDrawer::ToggleDrawer(bool firstCall) {
    opened = !opened;
    if (engine::GameObject* o = openDrawer.get()) o->setActive(opened);
    if (engine::GameObject* c = closedDrawer.get()) c->setActive(!opened);
    if (LinkedDrawer* other = otherDrawer.get(); firstCall && other) other->ToggleDrawer(false);
}

} // namespace game
