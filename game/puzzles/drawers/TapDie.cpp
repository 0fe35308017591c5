/*
 * Steps the value, then sets each face on or off to match: with six faces, 6 becomes 7 and wraps
 * to 1.
 */
#include "game/puzzles/drawers/TapDie.h"

namespace game {

void TapDie::SetDiceValue() {
    if (++diceValue > faces()) diceValue = 1;
    for (int i = 0; i < faces(); ++i)
        if (engine::GameObject* face = diceSprites[static_cast<size_t>(i)].get()) face->setActive(diceValue == i + 1);
}

} // namespace game
