/*
 * Switches the piece's mask object on or off; a piece without one is left alone.
 */
#include "game/puzzles/roomJ/Room_J4_PianoRotatePiece.h"

#include "engine/core/GameObject.h"

namespace game {

void Room_J4_PianoRotatePiece::SwitchLightMask(bool on) {
    if (engine::GameObject* mask = lightMask.get()) mask->setActive(on);
}

} // namespace game
