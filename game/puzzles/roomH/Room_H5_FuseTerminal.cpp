/*
 * Switches the terminal's first child on or off, doing nothing without one.
 */
#include "game/puzzles/roomH/Room_H5_FuseTerminal.h"

#include "engine/core/GameObject.h"

namespace game {

void Room_H5_FuseTerminal::Highlight(bool on) {
    if (engine::GameObject* first = gameObject()->child(0)) first->setActive(on);
}

} // namespace game
